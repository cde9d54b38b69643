#include "DrawingToolsTestSupport.h"
#include "ItemBoundsProvider.h"

#include <VarnelDrawingTools/SceneItems/PixmapGroupItemBase.h>
#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelDrawingTools/SceneItems/ResizeRotate.h>
#include <VarnelDrawingTools/SceneItems/ResizerRotaterType.h>
#include <VarnelDrawingTools/SceneItems/SceneItemType.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/TextInfo.h>

#include <VarnelUtil/Utils/Metrics.h>

#include <QAction>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace Zantro::Varnel::VarnelDrawingTools::Test {

namespace {

// A pasted picture of 100 x 50 at the image centre.
class TestPixmapGroup : public PixmapGroupItemBase
{
public:
    TestPixmapGroup(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer)
        : PixmapGroupItemBase(view, drawer, nullptr), picture(new PixmapItem(this, QPixmap(100, 50))), provider(picture)
    {
        AddItem(SceneItemShape, picture);
        SetShapeProvider(&provider);
        SetInfoBase(&info);
        SetInfoScale(&scale);
        SetScaleImpl(scale);
    }

    void SetShapeInfo(const PictureCore::ShapeInfoBase& other) override { info.Assign(other); }
    PictureCore::ShapeInfoBase* GetShapeInfo() override { return &info; }
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override { return &info; }

    using PixmapGroupItemBase::GetResetSizeAction;
    using PixmapGroupItemBase::ResetSize;
    using PixmapGroupItemBase::SetScaleImpl;

    PixmapItem* picture;
    ItemBoundsProvider provider;
    PictureCore::TextInfo info;
    PictureCore::ScaleType scale;
};

class PixmapGroupTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        group = new TestPixmapGroup(view, *core);
        scene.addItem(group);
    }
    void TearDown() override { delete group; }

    void SetAngle(double angle)
    {
        PictureCore::PositionType position = group->info.GetPosition();
        position.angle = angle;
        group->info.SetPosition(position);
        group->RotateGroup(angle);
    }

    TestPixmapGroup* group = nullptr;
};

} // namespace

TEST_F(PixmapGroupTest, RotationWrapsAtHalfATurn)
{
    const struct
    {
        double start, delta, expected;
    } cases[] = {{175, 10, -175}, {180, 0, 180}, {-175, -10, 175}, {10, 20, 30}};
    for (const auto& c : cases) {
        SetAngle(c.start);
        group->Rotate(c.delta);
        EXPECT_DOUBLE_EQ(group->info.GetPosition().angle, c.expected) << c.start << " " << c.delta;
        EXPECT_DOUBLE_EQ(group->rotation(), c.expected);
    }
}

TEST_F(PixmapGroupTest, SideResizeKeepsTheOppositeSideAndIsCapped)
{
    const QRectF before = group->sceneBoundingRect();
    EXPECT_NEAR(before.center().x(), size.width() * 0.5, 0.5);
    // The right side dragged 50 units to the left: width 50, the left side stays.
    // The reference a right-side handle passes: half the new width.
    group->Resize(QSizeF(-50, 0), QPointF(25, 25));
    const QRectF after = group->sceneBoundingRect();
    EXPECT_NEAR(after.width(), 50, 1e-6);
    EXPECT_NEAR(after.left(), before.left(), 1e-6);
    EXPECT_TRUE(group->GetResetSizeAction()->isEnabled());

    group->Resize(QSizeF(8500, 0), QPointF(75, 25));
    EXPECT_NEAR(group->boundingRect().width(), 8000, 1e-6);
    // At the cap it grows no further, but shrinks.
    group->Resize(10.0, QPointF());
    EXPECT_NEAR(group->boundingRect().width(), 8000, 1e-6);
    group->Resize(-100.0, group->GetRotationPoint(ResizerRotaterResize, QPointF(1, 1)));
    EXPECT_LT(group->boundingRect().width(), 8000);
}

TEST_F(PixmapGroupTest, ResetSizeRestoresTheScaleAndKeepsTheCentre)
{
    SetAngle(30);
    group->Resize(QSizeF(60, 20), QPointF(75, 40));
    const PictureCore::PositionType moved = group->info.GetPosition();
    group->ResetSize();
    EXPECT_EQ(group->scale, PictureCore::ScaleType{});
    EXPECT_FALSE(group->GetResetSizeAction()->isEnabled());
    EXPECT_DOUBLE_EQ(group->info.GetPosition().x, moved.x);
    EXPECT_DOUBLE_EQ(group->info.GetPosition().y, moved.y);
    EXPECT_DOUBLE_EQ(group->rotation(), 30);
    EXPECT_NEAR(group->boundingRect().width(), 100, 1e-6);
}

// Drags on the handles as the view delivers them: the turn snaps to 45 degrees and the corner
// resize to the original size, and the magnet then swallows moves until its hold ends.
class HandleDragTest : public PixmapGroupTest
{
protected:
    void SetUp() override
    {
        PixmapGroupTest::SetUp();
        group->SetEnabled(true);
        ASSERT_TRUE(group->IsEnabled());
    }

    QGraphicsItem* Handle(SceneItemType type, std::size_t index) const
    {
        return group->GetItems(type).at(index)->ToGraphicsItem()->GetGraphics();
    }

    void Move(const QPointF& point) { Send(view, QEvent::MouseMove, point, Qt::LeftButton); }

    // Runs the window's loop until a hold started now would end: due timers fire in the order of
    // their deadlines, so the magnet's own, started earlier, has run by then however late the
    // loop gets to them. Only the timers run: the offscreen platform answers the magnet's cursor
    // jumps with button-less moves, which would end the drag that the test holds without a real
    // button.
    static void OutlastMagnet()
    {
        QEventLoop loop;
        QTimer::singleShot(Magnet::HOLD_MS, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    double Angle() const { return group->info.GetPosition().angle; }
};

TEST_F(HandleDragTest, TurningSnapsToFortyFiveDegreesAndTheMagnetHolds)
{
    const QPointF pivot = group->GetRotationPoint(ResizerRotaterRotate, {});
    // The upper part of the handle: its lower part may lie under the top side's resizer.
    const QRectF handle = Handle(SceneItemPixmapRotate, 0)->sceneBoundingRect();
    const QPointF start(handle.center().x(), handle.top() + 4);
    const QPointF arm = start - pivot;
    const double radius = std::hypot(arm.x(), arm.y());
    const double startAngle = std::atan2(arm.y(), arm.x());
    // The pointer on the circle through the press, turned by `degrees` (clockwise on screen).
    const auto turned = [&](double degrees) {
        const double a = startAngle + degrees * M_PI / 180;
        return pivot + radius * QPointF(std::cos(a), std::sin(a));
    };
    Send(view, QEvent::MouseButtonPress, start, Qt::LeftButton);
    const struct
    {
        double pointer;
        double expected;
        double tolerance;
        bool outlastMagnet;
    } steps[] = {
        // The view maps the pointer to whole pixels: a turn without snap is within 1.5 degrees.
        {40, 40, 1.5, false},  // far from a mark: no snap
        {43, 45, 1e-9, false}, // within 4.5 degrees of the mark it was approaching
        {60, 45, 1e-9, false}, // the magnet holds the snapped turn
        {60, 60, 1.5, true},   // after the hold the handle follows again
        {75, 75, 1.5, false},  // leaving a mark never snaps back to it
    };
    for (const auto& step : steps) {
        if (step.outlastMagnet)
            OutlastMagnet();
        Move(turned(step.pointer));
        EXPECT_NEAR(Angle(), step.expected, step.tolerance) << step.pointer;
        EXPECT_NEAR(group->rotation(), step.expected, step.tolerance) << step.pointer;
    }
    Send(view, QEvent::MouseButtonRelease, turned(75), Qt::NoButton);
}

TEST_F(HandleDragTest, CornerResizeSnapsToTheOriginalSizeAndTheMagnetHolds)
{
    group->scale = {0.8, 0.8};
    group->SetScaleImpl(group->scale);
    ASSERT_NEAR(group->boundingRect().width(), 80, 1e-9);
    // The bottom-right corner, pulled away from the top-left one along the diagonal.
    const QPointF start = Handle(SceneItemCornerResizers, 3)->sceneBoundingRect().center();
    const QPointF pivot = group->GetRotationPoint(ResizerRotaterResize, {1, 1});
    const QPointF diagonal = start - pivot;
    const QPointF unit = diagonal / std::hypot(diagonal.x(), diagonal.y());
    Send(view, QEvent::MouseButtonPress, start, Qt::LeftButton);
    const struct
    {
        double pointer;
        double width;
        double tolerance;
        bool outlastMagnet;
    } steps[] = {
        // Following the pointer, the width is 80 + 0.894 (the diagonal's cosine) per unit pulled,
        // within the pixel the view rounds the pointer to.
        {-6, 80 - 6 * 0.894, 1.0, false}, // away from the original size: no snap
        {1, 100, 1e-6, false},            // within 20 pixels of it and closing in: the rest at once
        {10, 100, 1e-6, false},           // held by the magnet
        {30, 80 + 30 * 0.894, 1.0, true}, // then the corner follows again
    };
    for (const auto& step : steps) {
        if (step.outlastMagnet)
            OutlastMagnet();
        Move(start + step.pointer * unit);
        EXPECT_NEAR(group->boundingRect().width(), step.width, step.tolerance) << step.pointer;
    }
    EXPECT_NEAR(group->scale.x, group->scale.y, 1e-12);
    Send(view, QEvent::MouseButtonRelease, start + 30 * unit, Qt::NoButton);
}

// Every handle kind a shape shares: a click in place leaves the history alone, a drag commits once.
TEST_F(HandleDragTest, AHandleClickedInPlaceAddsNoUndoStepAndADragAddsOne)
{
    const struct
    {
        SceneItemType type;
        std::size_t index;
        QPointF drag;
    } handles[] = {
        {SceneItemPixmapRotate, 0, {30, 0}},
        {SceneItemCornerResizers, 3, {12, 12}},
        {SceneItemBorderResizers, 0, {-12, 0}},
        {SceneItemBorderResizers, 3, {0, 12}},
    };
    for (const auto& h : handles) {
        const QRectF box = Handle(h.type, h.index)->sceneBoundingRect();
        const QPointF at(box.center().x(), h.type == SceneItemPixmapRotate ? box.top() + 4 : box.center().y());
        const int start = core->GetHistoryPosition();
        Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
        EXPECT_EQ(core->GetHistoryPosition(), start) << h.type << "/" << h.index << ": a click adds no step";

        Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Move(at + h.drag / 2);
        Move(at + h.drag);
        Send(view, QEvent::MouseButtonRelease, at + h.drag, Qt::NoButton);
        EXPECT_EQ(core->GetHistoryPosition(), start + 1) << h.type << "/" << h.index << ": a drag adds one";
        OutlastMagnet();
    }
}

} // namespace Zantro::Varnel::VarnelDrawingTools::Test
