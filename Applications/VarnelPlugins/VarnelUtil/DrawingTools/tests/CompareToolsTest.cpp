// The before-and-after tools: what they show in place of the workspace, how they lay the two
// pictures out, which history effects reach the unedited picture, and how they put the scene back.
#include "Fakes.h"
#include <VarnelUtil/DrawingTools/CanvasItem.h>
#include <VarnelUtil/DrawingTools/DrawingToolCompareImages.h>
#include <VarnelUtil/DrawingTools/DrawingToolOriginalImage.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IEffectSettings.h>

#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <Paramstore/SettingsResizer.h>

#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QContextMenuEvent>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Zantro::Varnel::Test {
namespace {

// Fills the whole picture with one grey, so frames made here differ in nothing but size, and the
// tests recognise a picture by its dimensions.
boost::intrusive_ptr<Proc::IDataVideo> MakeFrame(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::gray);
    return Util::ImageUtils::ImageToFrame(image);
}

// Stands for the workspace scene and the compare button on the connector.
class Listener : public QObject
{
    Q_OBJECT

public:
    // Registration happens in the constructor, so a Listener has to exist before a tool is created
    // or the tool's first mode change would be missed.
    Listener()
    {
        Util::ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::SCENE_BACKGROUND_MODE_CHANGED, this,
                                                 &Listener::onSceneBgModeChanged);
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::COMPARE_TOOL_ERROR_CREATE, this,
                                                 &Listener::onCompareToolError);
    }

    // Modes in order of arrival. The tests compare the whole list, so a repeated or extra
    // notification fails them as much as a missing one.
    std::vector<int> modes;
    int errors = 0;

public slots:
    void onSceneBgModeChanged(SceneBackgroundMode mode) { modes.push_back(mode); }
    void onCompareToolError() { ++errors; }
};

// Each test gets a fresh fixture: a 300x200 scene with one shown and one hidden item, an unedited
// picture of 100x40 and a current one of 120x80. As all these sizes differ, a size alone tells
// which picture or which scene rectangle is in force.
class CompareToolsTest : public ::testing::Test
{
public:
    CompareToolsTest()
    {
        drawer->frameInfo = Conf::FrameInfo(300, 200);
        drawer->originalImage = MakeFrame(100, 40);
        drawer->currentImage = MakeFrame(120, 80);
        scene->setSceneRect(0, 0, 300, 200);
        visibleItem = scene->addRect(0, 0, 10, 10);
        hiddenItem = scene->addRect(0, 0, 10, 10);
        hiddenItem->hide();
        view.resize(640, 480);
        view.show();
    }
    // Deleting through the QPointer does nothing when a test has already destroyed the scene,
    // because the pointer is null by then. Items still in the scene go with it.
    ~CompareToolsTest() override { delete scene; }

    // Adds one history entry holding one effect. The default frame info equals the unedited
    // picture's 100x40, so a step leaves the size alone unless the caller says otherwise.
    void AddStep(const Proc::SettingsBase& effect, Conf::FrameInfo info = Conf::FrameInfo(100, 40))
    {
        FakeDrawer::Step step;
        step.info = info;
        step.settings.Effects().push_back(PictureCore::IEffectSettings::CreateEffectSettings(effect));
        drawer->history.push_back(step);
    }

    // The class ids the unedited picture was processed with; empty when it was shown as it is.
    std::vector<std::string> AppliedGeometry() const
    {
        std::vector<std::string> ids;
        // Looks at the last ProcessFrame call. No call at all and a call without effects both give
        // an empty list, so a caller can't tell these two apart.
        if (!drawer->processed.empty())
            for (const auto& effect : drawer->processed.back().EffectsConst())
                ids.push_back(effect->GetClassId());
        return ids;
    }

    // Finds visible items of type T or a class derived from it. The order is the stacking order
    // from bottom to top, which says nothing about left and right, so callers work out the sides
    // themselves.
    template <class T>
    std::vector<T*> ShownItems() const
    {
        std::vector<T*> found;
        for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
            if (auto* typed = dynamic_cast<T*>(item); typed && item->isVisible())
                found.push_back(typed);
        return found;
    }

    // Declared ahead of the scene and the view, and so registered before a test body can create a
    // tool.
    Listener listener;
    boost::intrusive_ptr<FakeDrawer> drawer{new FakeDrawer};
    // Must stay above the view, whose initializer reads it. The QPointer turns null when a test
    // deletes the scene.
    QPointer<QGraphicsScene> scene = new QGraphicsScene;
    QGraphicsView view{scene.data()};
    // The scene owns both rectangles; these raw pointers dangle once the scene or the item is
    // deleted.
    QGraphicsRectItem* visibleItem;
    QGraphicsRectItem* hiddenItem;
};

TEST_F(CompareToolsTest, OriginalImageReplacesTheWorkspaceUntilItGoes)
{
    {
        // The tool lives until the inner block ends, so the checks inside see the comparison and
        // those after it see what its destruction puts back.
        const auto tool = DrawingToolOriginalImage::Create(view, drawer);
        EXPECT_FALSE(visibleItem->isVisible());
        const auto canvases = ShownItems<CanvasItem>();
        ASSERT_EQ(canvases.size(), 1u);
        EXPECT_EQ(canvases.front()->pixmap().size(), QSize(100, 40));
        EXPECT_EQ(scene->sceneRect(), QRectF(0, 0, 100, 40));
        EXPECT_EQ(listener.modes, std::vector<int>{TopItemBackground});
    }
    EXPECT_TRUE(visibleItem->isVisible());
    EXPECT_FALSE(hiddenItem->isVisible()) << "what was hidden stays hidden";
    EXPECT_TRUE(ShownItems<CanvasItem>().empty());
    EXPECT_EQ(scene->sceneRect(), QRectF(0, 0, 300, 200));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // the one-element lists elsewhere don't need them.
    EXPECT_EQ((listener.modes), (std::vector<int>{TopItemBackground, CanvasBackground}));
}

TEST_F(CompareToolsTest, SideBySideCentresThePicturesAndSpansTheSeparator)
{
    const auto tool = DrawingToolCompareImages::Create(view, drawer);
    EXPECT_EQ(listener.errors, 0);
    EXPECT_EQ(listener.modes, std::vector<int>{FullViewBackground});
    const auto canvases = ShownItems<CanvasItem>();
    ASSERT_EQ(canvases.size(), 2u);
    // The unedited picture is known by its width of 100, the current one being 120 wide. The
    // checks below then require it to be on the left.
    const CanvasItem* left = canvases[0]->pixmap().width() == 100 ? canvases[0] : canvases[1];
    const CanvasItem* right = left == canvases[0] ? canvases[1] : canvases[0];
    // The pictures are 40 and 80 high, so the shorter one starts at (80 - 40) / 2 = 20.
    EXPECT_EQ(left->pos().y(), 20.0) << "centred against the taller picture";
    EXPECT_EQ(right->pos().y(), 0.0);
    // Strictly greater than the left picture's far edge, which leaves a gap for the separator.
    EXPECT_GT(right->scenePos().x(), left->scenePos().x() + 100);

    const auto separators = ShownItems<QGraphicsLineItem>();
    ASSERT_EQ(separators.size(), 1u);
    EXPECT_EQ(separators.front()->pen().color(), QColor("#E54A2F"));
    // The viewport's area in scene coordinates. The separator has to reach its top and bottom
    // edges, not merely those of the pictures.
    const QRectF visible = view.mapToScene(view.rect()).boundingRect();
    EXPECT_EQ(separators.front()->line().y1(), visible.top());
    EXPECT_EQ(separators.front()->line().y2(), visible.bottom());

    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5));
    EXPECT_TRUE(tool->HandleContextMenuEvent(&menu));
}

TEST_F(CompareToolsTest, SideBySideLaysLargePicturesOutByTheirFullSize)
{
    // Large enough that the canvases make their pixmaps in the background.
    drawer->originalImage = MakeFrame(3000, 2000);
    drawer->currentImage = MakeFrame(3000, 2000);
    const auto tool = DrawingToolCompareImages::Create(view, drawer);
    const auto canvases = ShownItems<CanvasItem>();
    ASSERT_EQ(canvases.size(), 2u);
    // Bounding rectangles are compared here instead of pixmap sizes, since the layout must be
    // right even while a pixmap is still being made.
    const QRectF first = canvases[0]->sceneBoundingRect();
    const QRectF second = canvases[1]->sceneBoundingRect();
    // Both pictures have the same size, so width can't identify them as in the smaller case; the x
    // position decides.
    const QRectF& left = first.x() < second.x() ? first : second;
    const QRectF& right = first.x() < second.x() ? second : first;
    EXPECT_EQ(left.size(), QSizeF(3000, 2000));
    EXPECT_EQ(right.size(), QSizeF(3000, 2000));
    const auto separators = ShownItems<QGraphicsLineItem>();
    ASSERT_EQ(separators.size(), 1u);
    const double separator = separators.front()->scenePos().x();
    EXPECT_GT(separator, left.right()) << "the separator lies between the pictures";
    EXPECT_LT(separator, right.left());
    // Two widths of 3000 make 6000, the least that can hold both pictures side by side.
    EXPECT_GE(scene->sceneRect().width(), 6000.0);
}

TEST_F(CompareToolsTest, SideBySideWithoutAPictureReportsAnErrorAndShowsNothing)
{
    // Takes away one picture at a time, first the current and then the unedited one, so each of
    // the two missing inputs must be detected by itself. One report per pass gives the two errors
    // expected at the end.
    for (const bool emptyCurrent : {true, false}) {
        drawer->currentImage = emptyCurrent ? nullptr : MakeFrame(10, 10);
        drawer->originalImage = emptyCurrent ? MakeFrame(10, 10) : nullptr;
        const auto tool = DrawingToolCompareImages::Create(view, drawer);
        // Checked while the result of Create is still held, so the item is visible without any
        // help from a tool's destruction.
        EXPECT_TRUE(visibleItem->isVisible());
        EXPECT_TRUE(ShownItems<CanvasItem>().empty());
    }
    EXPECT_EQ(listener.errors, 2);
}

TEST_F(CompareToolsTest, SideBySideInAnEmptyViewportStillLaysOut)
{
    view.hide();
    view.resize(0, 0);
    const auto tool = DrawingToolCompareImages::Create(view, drawer);
    const QRectF rect = scene->sceneRect();
    // The pictures are 100 and 120 wide, hence more than 220 with the gap. The finiteness check is
    // needed because an infinite width, as a division by the empty viewport's size could give,
    // would pass the comparison.
    EXPECT_TRUE(std::isfinite(rect.width()) && rect.width() > 220.0) << rect.width();
}

TEST_F(CompareToolsTest, HistoryGeometryReachesTheUneditedPicture)
{
    using Transpose = Proc::SettingsEffectTranspose;
    // Each row fills the history through the fixture it is handed, then names the class ids that
    // must reach ProcessFrame, in order. An empty list means that the picture is shown without
    // geometry changes.
    const struct
    {
        const char* name;
        std::function<void(CompareToolsTest&)> history;
        std::vector<std::string> expected;
    } cases[] = {
        {"no history", [](CompareToolsTest&) {}, {}},
        {"a transpose, then a resize, then a flip",
         [](CompareToolsTest& t) {
             // The sizes follow the steps: 100x40 turned by 90 degrees is 40x100, and the resize
             // halves it to 20x50. The resize itself is missing from the expected ids; the
             // transpose and the flip remain.
             t.AddStep(Transpose(Transpose::ROTATION_90), Conf::FrameInfo(40, 100));
             t.AddStep(Proc::SettingsResizer(), Conf::FrameInfo(20, 50));
             t.AddStep(Proc::SettingsEffectFlip(true, false), Conf::FrameInfo(20, 50));
         },
         {Transpose::CLASS_ID, Proc::SettingsEffectFlip::CLASS_ID}},
        {"ends with a reset of everything",
         [](CompareToolsTest& t) {
             t.AddStep(Transpose(Transpose::ROTATION_90));
             // A step that has a frame index but no effects counts as a reset, so the transpose
             // before it must not be applied.
             FakeDrawer::Step reset;
             reset.info = Conf::FrameInfo(100, 40);
             reset.settings.SetFrameIndex(0);
             t.drawer->history.push_back(reset);
         },
         {}},
        {"two flips merge into one",
         [](CompareToolsTest& t) {
             t.AddStep(Proc::SettingsEffectFlip(true, false));
             t.AddStep(Proc::SettingsEffectFlip(false, true));
         },
         {Proc::SettingsEffectFlip::CLASS_ID}},
        {"other effects are left out", [](CompareToolsTest& t) { t.AddStep(Proc::SettingsEffectBlur()); }, {}},
        {"undone steps are left out",
         [](CompareToolsTest& t) {
             t.AddStep(Proc::SettingsEffectFlip(true, false));
             t.AddStep(Transpose(Transpose::ROTATION_90));
             // Position 1 of 2 stands after the flip, with the transpose undone.
             t.drawer->historyPosition = 1;
         },
         {Proc::SettingsEffectFlip::CLASS_ID}},
    };
    for (const auto& c : cases) {
        // The rows share one drawer, so its history, position and record of processed settings are
        // cleared before each of them.
        drawer->history.clear();
        drawer->historyPosition = -1;
        drawer->processed.clear();
        c.history(*this);
        // The returned tool is a temporary that is gone at the end of this statement; the settings
        // it processed stay recorded in the drawer.
        DrawingToolOriginalImage::Create(view, drawer);
        EXPECT_EQ(AppliedGeometry(), c.expected) << c.name;
    }

    // The merged flip carries both directions.
    ASSERT_FALSE(drawer->processed.empty());
    drawer->history.clear();
    drawer->historyPosition = -1;
    drawer->processed.clear();
    AddStep(Proc::SettingsEffectFlip(true, false));
    AddStep(Proc::SettingsEffectFlip(false, true));
    DrawingToolOriginalImage::Create(view, drawer);
    const PictureCore::EffectSettingsConstList applied = drawer->processed.back().EffectsConst();
    ASSERT_EQ(applied.size(), 1u);
    // A cast to a reference throws on a wrong type, which fails the test instead of leaving a null
    // to check.
    const auto& flip = dynamic_cast<const Proc::SettingsEffectFlip&>(applied.front()->GetSettings());
    EXPECT_TRUE(flip.GetHorizontalFlip());
    EXPECT_TRUE(flip.GetVerticalFlip());
}

TEST_F(CompareToolsTest, ResetOfTheWorkspaceForgetsTheHiddenItems)
{
    auto tool = DrawingToolOriginalImage::Create(view, drawer);
    // After this call the tool no longer knows which items it hid, so destroying it must leave the
    // rectangle hidden.
    tool->HandleResetWorkspaceController();
    tool.reset();
    EXPECT_FALSE(visibleItem->isVisible());
}

TEST_F(CompareToolsTest, ItemsDeletedDuringTheComparisonAreNotTouched)
{
    auto tool = DrawingToolCompareImages::Create(view, drawer);
    // The item was hidden by the tool and is deleted while the tool is alive. Restoring it from a
    // stale pointer would touch freed memory on the reset below.
    delete visibleItem;
    tool.reset();
    EXPECT_FALSE(hiddenItem->isVisible());
}

TEST_F(CompareToolsTest, SceneDestroyedFirst)
{
    auto tool = DrawingToolCompareImages::Create(view, drawer);
    // With the scene gone first, the tool's destruction must neither use it nor announce a
    // background mode, so the mode set at creation stays the sole entry.
    delete scene;
    tool.reset();
    EXPECT_EQ(listener.modes, std::vector<int>{FullViewBackground}) << "nothing to put back";
}

} // namespace
} // namespace Zantro::Varnel::Test

#include "CompareToolsTest.moc"
