/*
 * Checks the small items that surround a shape on the canvas: pixmaps, the add and close buttons,
 * draggable point buttons and path outlines. No engine takes part. A fake group with a fixed
 * rectangle counts Open and Close, a helper records what a point button reports, and Panels emits
 * the signals for drag mode and rendering. Buttons are placed relative to the group and then
 * clicked through their embedded QToolButton, while mouse events are handed straight to the point
 * button's handlers.
 */
#include "ConnectorPeers.h"

#include <VarnelDrawingTools/SceneItems/AddItem.h>
#include <VarnelDrawingTools/SceneItems/CloseItem.h>
#include <VarnelDrawingTools/SceneItems/ICallBackHelper.h>
#include <VarnelDrawingTools/SceneItems/IPositionable.h>
#include <VarnelDrawingTools/SceneItems/PathItem.h>
#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelDrawingTools/SceneItems/PointButtonItem.h>

#include <VarnelUtil/DrawingTools/IClosable.h>
#include <VarnelUtil/DrawingTools/IOpenable.h>

#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

// A group of a fixed rectangle, as a shape group's is its shape's, that counts opening and closing.
class Group : public QGraphicsItemGroup, public IClosable, public IOpenable
{
public:
    explicit Group(const QRectF& rect) : rect_(rect) {}
    // QGraphicsItemGroup would otherwise grow its rectangle with each child added. The fixed one
    // keeps the expected positions independent of the buttons placed in the group.
    QRectF boundingRect() const override { return rect_; }
    void Close() override { ++closes; }
    void Open() override { ++opens; }
    QGraphicsItemGroup* GetGraphicsGroup() override { return this; }
    const QGraphicsItemGroup* GetGraphicsGroup() const override { return this; }
    QGraphicsItem* GetGraphics() override { return this; }
    const QGraphicsItem* GetGraphics() const override { return this; }

    int closes = 0;
    int opens = 0;

private:
    QRectF rect_;
};

class SceneItemsTest : public ::testing::Test
{
protected:
    // addItem gives the scene ownership, but the group is a member of the fixture, so the
    // destructor takes it out again while it is still whole. Close buttons put into the group
    // become its children and are deleted with it.
    SceneItemsTest() : view(&scene) { scene.addItem(&group); }
    ~SceneItemsTest() override { scene.removeItem(&group); }

    QGraphicsScene scene{0, 0, 400, 300};
    QGraphicsView view;
    Group group{QRectF(40, 30, 100, 60)};
};

// The role queries return null for a role the item lacks. None of the three is a shape or a group;
// the close button alone can be positioned, and the add button alone adjusts its geometry.
TEST_F(SceneItemsTest, EachItemAnswersOnlyTheRolesItHas)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<ISceneItem> item;
        bool positionable;
        bool adjustable;
    };
    // Serves just as an address that GetGroupItem must hand back; nothing is drawn with it.
    PixmapItem ownerItem(nullptr, QPixmap());
    ISceneItem* owner = &ownerItem;
    Case cases[] = {
        {"pixmap", std::make_unique<PixmapItem>(nullptr, QPixmap(4, 4)), false, false},
        {"add button", std::make_unique<AddItem>(owner, &group, view, "AddItemButton"), false, true},
        {"close button", std::make_unique<CloseItem>(owner, &group, Positionable::Initializer{}, "CloseItemButton"),
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ISceneItem& item = *c.item;
        EXPECT_EQ(item.ToShapeItem(), nullptr);
        EXPECT_EQ(item.ToShapeGroup(), nullptr);
        EXPECT_EQ(item.ToPositionable() != nullptr, c.positionable);
        EXPECT_EQ(item.ToAdjustableGeometry() != nullptr, c.adjustable);
        // Asserted, because the next line dereferences the result.
        ASSERT_NE(c.item->ToGraphicsItem(), nullptr);
        EXPECT_NE(c.item->ToGraphicsItem()->GetGraphics(), nullptr);
        // The pixmap was built without an owner and must answer null; the two buttons must return
        // the owner they were given.
        EXPECT_EQ(item.GetGroupItem(), std::string(c.name) == "pixmap" ? nullptr : owner);
    }
}

TEST_F(SceneItemsTest, TheAddButtonCoversTheGroupAtTheViewsScaleFromThePositionSet)
{
    AddItem add(nullptr, &group, view, "AddItemButton");
    // Construction already takes the group's size, 100 x 60, but leaves the button at the scene's
    // origin.
    EXPECT_EQ(add.geometry(), QRectF(0, 0, 100, 60));
    add.SetPos({40, 30});
    EXPECT_EQ(add.geometry().topLeft(), QPointF(0, 0)) << "SetPos alone moves nothing";
    view.scale(2.0, 2.0);
    // Now the stored position and the view's scale both take effect: the corner goes to (40, 30)
    // and the size doubles to 200 x 120, while the position itself is not scaled.
    add.AdjustGeometryToGroup();
    EXPECT_EQ(add.geometry(), QRectF(40, 30, 200, 120));

    auto* button = qobject_cast<QToolButton*>(add.widget());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "AddItemButton");
    button->click();
    button->click();
    // Each click opens the group once; the button stays usable after the first.
    EXPECT_EQ(group.opens, 2);
}

TEST_F(SceneItemsTest, TheCloseButtonSitsByItsRecipeAndStaysUprightWithItsCornerOnTheGroupsCorner)
{
    // The factors of -1 shift the button left by its own width and up by its own height, so its
    // bottom-right corner meets the group's top-left at (40, 30). The origins of 1 put the turning
    // point on that same corner.
    Positionable::Initializer recipe;
    recipe.itemWidthToX = -1;
    recipe.itemHeightToY = -1;
    recipe.originX = 1;
    recipe.originY = 1;
    auto* close = new CloseItem(nullptr, &group, recipe, "CloseItemButton");
    // Added first, since addToGroup keeps an item's place in the scene while reparenting it;
    // SetPosition then works in the group's coordinates.
    group.addToGroup(close);
    close->SetPosition();
    const QRectF bounds = QRectF(40, 30, 100, 60);
    const QPointF size(close->boundingRect().width(), close->boundingRect().height());
    EXPECT_EQ(close->pos(), bounds.topLeft() - size);

    group.setTransformOriginPoint(bounds.center());
    // A quarter turn about the centre (90, 60) carries the group's corner from (40, 30) to (120,
    // 10). The button's anchor has to follow it there.
    group.setRotation(90);
    close->CancelRotation();
    const QTransform toScene = close->sceneTransform();
    // Upright on screen, its anchor (bottom-right) on the group's turned top-left corner.
    EXPECT_NEAR(toScene.m12(), 0.0, 1e-9);
    // m12 alone would also be 0 after a half turn; m11 equal to 1 excludes that, and any scaling
    // too.
    EXPECT_NEAR(toScene.m11(), 1.0, 1e-9);
    const QPointF anchor = toScene.map(size);
    const QPointF corner = group.sceneTransform().map(bounds.topLeft());
    EXPECT_NEAR(anchor.x(), corner.x(), 1e-6);
    EXPECT_NEAR(anchor.y(), corner.y(), 1e-6);

    qobject_cast<QToolButton*>(close->widget())->click();
    EXPECT_EQ(group.closes, 1);
}

TEST_F(SceneItemsTest, AllZeroRecipePlacesAtTheGroupsTopLeftTurningAboutTheItemsOwnCorner)
{
    auto* close = new CloseItem(nullptr, &group, Positionable::Initializer{}, "CloseItemButton");
    group.addToGroup(close);
    close->SetPosition();
    // With zero factors the button's size plays no part in its position.
    EXPECT_EQ(close->pos(), QPointF(40, 30));
    EXPECT_EQ(close->transformOriginPoint(), QPointF(0, 0));
}

// Records what a point button reports.
class Helper : public ICallBackHelper
{
public:
    // Sums the deltas, so that a whole drag can be checked against its end points.
    void mouseMoveEvent(const QPointF& delta, PointButtonItem*) override { moved += delta; }
    void mousePressEvent(PointButtonItem*) override { ++presses; }
    void mouseReleaseEvent(PointButtonItem*) override { ++releases; }
    void handleContextMenu(const QPointF&, PointButtonItem*) override { ++menus; }

    QPointF moved;
    int presses = 0;
    int releases = 0;
    int menus = 0;
};

// A left-button scene mouse event at `at`, the previous position `last`.
std::unique_ptr<QGraphicsSceneMouseEvent> SceneMouse(QEvent::Type type, const QPointF& at, const QPointF& last)
{
    auto event = std::make_unique<QGraphicsSceneMouseEvent>(type);
    event->setButton(Qt::LeftButton);
    // A release reports no button held, as Qt does for the last button let go.
    event->setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event->setScenePos(at);
    event->setLastScenePos(last);
    return event;
}

// Reaches the protected event handlers the scene calls.
class OpenPointButton : public PointButtonItem
{
public:
    using PointButtonItem::mouseMoveEvent;
    using PointButtonItem::mousePressEvent;
    using PointButtonItem::mouseReleaseEvent;
    using PointButtonItem::PointButtonItem;
};

// The three moves report (3, 1), (7, -7) and (5, 21), which add up to (15, 15), the distance from
// the first to the last point. A lost or doubled delta would break the sum.
TEST_F(SceneItemsTest, APointButtonReportsOnePressTheDragsDeltasAndTheRelease)
{
    Helper helper;
    OpenPointButton button(&helper);
    const QPointF path[] = {{10, 10}, {13, 11}, {20, 4}, {25, 25}};
    auto press = SceneMouse(QEvent::GraphicsSceneMousePress, path[0], path[0]);
    button.mousePressEvent(press.get());
    // The button remembers that it is pressed, so a repeated press is not reported until a release
    // has come.
    button.mousePressEvent(press.get());
    EXPECT_EQ(helper.presses, 1) << "a second press without release";
    for (int i = 1; i < 4; ++i) {
        auto move = SceneMouse(QEvent::GraphicsSceneMouseMove, path[i], path[i - 1]);
        button.mouseMoveEvent(move.get());
    }
    EXPECT_EQ(helper.moved, path[3] - path[0]);
    auto release = SceneMouse(QEvent::GraphicsSceneMouseRelease, path[3], path[3]);
    button.mouseReleaseEvent(release.get());
    EXPECT_EQ(helper.releases, 1);

    // A point button may be built without a helper; its handlers must then run without calling
    // one.
    OpenPointButton alone;
    alone.mousePressEvent(press.get());
    alone.mouseReleaseEvent(release.get());
}

TEST_F(SceneItemsTest, PointButtonsStepAsideInDragModeAndStyleTheirThreeStates)
{
    Panels panels;
    auto* before = new PointButtonItem;
    scene.addItem(before);
    // The largest possible z keeps the point above the other items, where the mouse can reach it.
    EXPECT_EQ(before->zValue(), std::numeric_limits<double>::max());
    // With no accepted buttons and no hover, mouse input passes the item by and reaches the
    // dragging view.
    emit panels.dragModeActivated(true);
    EXPECT_EQ(before->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_FALSE(before->acceptHoverEvents());
    EXPECT_EQ(before->cursor().shape(), Qt::OpenHandCursor);

    // This item is created after the signal was sent, so it has to learn the state from the view
    // when it joins the scene.
    view.setDragMode(QGraphicsView::ScrollHandDrag);
    auto* later = new PointButtonItem;
    scene.addItem(later);
    EXPECT_EQ(later->acceptedMouseButtons(), Qt::NoButton) << "added while the view drags";

    // The view itself is still in ScrollHandDrag here: the signal decides for items already in the
    // scene.
    emit panels.dragModeActivated(false);
    for (PointButtonItem* item : {before, later}) {
        EXPECT_EQ(item->acceptedMouseButtons(), Qt::LeftButton);
        EXPECT_TRUE(item->acceptHoverEvents());
        EXPECT_EQ(item->cursor().shape(), Qt::ArrowCursor);
    }

    for (auto [state, name] : {std::pair{PointButtonItem::NORMAL, "NORMAL"},
                               {PointButtonItem::CUSTOM, "CUSTOM"},
                               {PointButtonItem::SELECTED, "SELECTED"}}) {
        before->SetStyleState(state);
        EXPECT_EQ(before->widget()->property("SubStyle").toString(), name);
    }
    try {
        // 7 is none of the three states, so the call must throw and not pick a style silently.
        before->SetStyleState(static_cast<PointButtonItem::StyleState>(7));
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        // rfind with start 0 tests for a prefix; further text may follow the line break.
        EXPECT_EQ(std::string(error.what()).rfind("Invalid StyleState7\n", 0), 0u) << error.what();
    }
    // SELECTED was the last valid state set in the loop; the rejected call must not have touched
    // it.
    EXPECT_EQ(before->widget()->property("SubStyle").toString(), "SELECTED");
}

// Before hiding, the items have to note whether they were visible. Showing them all at the end of
// rendering would reveal the one that was hidden beforehand.
TEST_F(SceneItemsTest, AuxiliaryItemsHideWhileTheEngineRendersAndComeBackOnlyIfTheyWereShown)
{
    Panels panels;
    auto* shown = new PathItem(view, false);
    auto* hidden = new PathItem(view, false);
    scene.addItem(shown);
    scene.addItem(hidden);
    hidden->hide();
    emit panels.renderingStarted(true);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    emit panels.renderingStarted(false);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    // An unmatched end must neither hide the shown item nor act on a state remembered from the
    // previous rendering.
    emit panels.renderingStarted(false);
    EXPECT_TRUE(shown->isVisible()) << "an end without a start";
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
