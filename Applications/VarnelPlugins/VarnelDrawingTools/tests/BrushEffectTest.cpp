/*
 * Drives the effect brush tool with synthetic mouse events and panel signals against a real
 * drawing core. The tests compare the preview signals, the mask, the image and the history before
 * and after each action. One further test checks the connector ids against their names.
 */
#include "ConnectorPeers.h"
#include "DrawingToolsTestSupport.h"

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrushEffect.h>

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/SettingsPainterSel.h>

#include <Paramstore/SettingsEffectColorBalance.h>

#include <TestSupport/WaitUntil.h>

#include <opencv2/imgproc.hpp>

#include <functional>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

using Pairs = std::vector<std::pair<bool, bool>>;

// Makes the brush tool constructible for the tests and counts cursor updates.
class TestAreaBrush : public DrawingToolBaseBrushEffect
{
public:
    TestAreaBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
        : DrawingToolBaseBrushEffect(view, drawer, "AdjustBrush")
    {}
    void updateCursor() override { ++cursorUpdates; }
    int cursorUpdates = 0;
};

class BrushEffectTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        PictureCore::SettingsBrush brush;
        brush.SetSize(60);
        // No smoothing and an opaque brush, so that strokes leave a plain mask.
        brush.SetSmooth(0);
        brush.SetIndex(PictureCore::IPictureCoreBrush::INDEX_OPAQUE);
        core->SetBrushSettings(brush);
        core->SetPainter(PictureCore::SettingsPainterSelBrush::Create());
        tool = new TestAreaBrush(view, core);
        core->RegisterDrawerEventHandler(tool.get());
    }
    void TearDown() override
    {
        // The tool may be gone already, as one test destroys it itself.
        if (tool)
            core->UnregisterDrawerEventHandler(tool.get());
        tool.reset();
    }

    // Presses at the first point, moves through all of them, the first included, and releases at
    // the last. The list must not be empty. A failed ASSERT here ends only this helper, not the
    // calling test.
    void Stroke(const std::vector<QPointF>& points)
    {
        QMouseEvent press = Mouse(QEvent::MouseButtonPress, points.front());
        ASSERT_TRUE(tool->HandleMousePressEvent(&press));
        for (const QPointF& p : points) {
            QMouseEvent move = Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            ASSERT_TRUE(tool->HandleMouseMoveEvent(&move));
        }
        QMouseEvent release = Mouse(QEvent::MouseButtonRelease, points.back(), Qt::LeftButton, Qt::NoButton);
        ASSERT_TRUE(tool->HandleMouseReleaseEvent(&release));
    }
    // Moves with no button held and returns whether the tool consumed the event.
    bool Hover(const QPointF& p)
    {
        QMouseEvent move = Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        return tool->HandleMouseMoveEvent(&move);
    }

    // Declared before the tool, so it is destroyed after it and can still record what the tool
    // signals on its way out.
    Panels panels;
    boost::intrusive_ptr<TestAreaBrush> tool;
};

TEST_F(BrushEffectTest, TheMaskPreviewIsSignalledOnlyWhenItChangesAndNeverDuringAStroke)
{
    struct Step
    {
        const char* name;
        std::function<void()> action;
        // The signals this step alone must add, in order; an empty list means silence.
        Pairs signalled;
    };
    // The steps share one tool and build on each other, so their order matters. The first does
    // nothing and checks what construction already signalled in SetUp.
    const Step steps[] = {
        {"construction (in SetUp)", [] {}, {{false, false}}},
        {"hover",
         [&] {
             EXPECT_FALSE(Hover({50, 50}));
         },
         {{true, true}}},
        {"hover again",
         [&] {
             EXPECT_FALSE(Hover({60, 50}));
         },
         {}},
        {"leave", [&] { EXPECT_FALSE(tool->HandleLeaveEvent(nullptr)); }, {{false, true}}},
        {"stroke, with a leave in it",
         [&] {
             QMouseEvent press = Mouse(QEvent::MouseButtonPress, {100, 100});
             ASSERT_TRUE(tool->HandleMousePressEvent(&press));
             EXPECT_FALSE(Hover({110, 100})) << "a hover move in a stroke is not consumed";
             // Neither this leave nor the rest of the stroke may signal anything. The preview was
             // already off before the press, and the next hover turns it on again.
             tool->HandleLeaveEvent(nullptr);
             QMouseEvent move = Mouse(QEvent::MouseMove, {120, 100}, Qt::NoButton, Qt::LeftButton);
             EXPECT_TRUE(tool->HandleMouseMoveEvent(&move));
             QMouseEvent release = Mouse(QEvent::MouseButtonRelease, {120, 100}, Qt::LeftButton, Qt::NoButton);
             EXPECT_TRUE(tool->HandleMouseReleaseEvent(&release));
         },
         {}},
        {"hover off the image",
         [&] {
             EXPECT_FALSE(Hover({-20, -20}));
         },
         {{true, true}}},
        {"destruction",
         [&] {
             // Unregistered by hand, because TearDown skips a tool that is already null.
             core->UnregisterDrawerEventHandler(tool.get());
             tool.reset();
         },
         {{true, false}}},
    };
    // Number of signals checked so far. After construction it is 1, so the first hover is compared
    // with the entries from index 1 onwards.
    std::size_t seen = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        EXPECT_EQ(Pairs(panels.withMask.begin() + long(seen), panels.withMask.end()), step.signalled);
        seen = panels.withMask.size();
    }
}

TEST_F(BrushEffectTest, HoverOnTheImageUpdatesTheCursorAndAButtonWithoutStrokeIsNotConsumed)
{
    // A point off the image must leave the cursor alone; the next one, on the image, updates it
    // once.
    Hover({-20, -20});
    EXPECT_EQ(tool->cursorUpdates, 0);
    Hover({20, 20});
    EXPECT_EQ(tool->cursorUpdates, 1);
    // A move with the right button held and no stroke begun is left to others.
    QMouseEvent held = Mouse(QEvent::MouseMove, {30, 30}, Qt::NoButton, Qt::RightButton);
    EXPECT_FALSE(tool->HandleMouseMoveEvent(&held));
}

TEST_F(BrushEffectTest, ThePanelsEffectChangesTheImageInsideTheMaskOnlyAndUndoRestoresIt)
{
    Stroke({{150, 150}, {220, 160}});
    const cv::Mat mask = Mask();
    // With an empty mask the comparisons below would prove nothing.
    ASSERT_GT(cv::countNonZero(mask), 0);
    const cv::Mat before = MatOf(core->GetCurrentImage());
    // Taken after the stroke, so only entries made by the effect are counted.
    const int entries = core->GetHistoryCount();

    emit panels.effectFinished();
    EXPECT_EQ(core->GetHistoryCount(), entries) << "a finish without a start does nothing";

    PictureCore::SettingsEffectMaskBlender blender;
    blender.SetEffectImpl(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(60)),
                          true);
    blender.SetSwapFramesIfMaskFound(true);
    // Start, change and finish together must make exactly one history entry.
    emit panels.effectStarted();
    emit panels.effectChanging(blender);
    emit panels.effectFinished();
    EXPECT_EQ(core->GetHistoryCount(), entries + 1);

    const cv::Mat after = MatOf(core->GetCurrentImage());
    cv::Mat changed;
    cv::absdiff(after, before, changed);
    cv::Mat anyChange;
    // Folds the colour difference into one channel, so that it can be combined with the mask pixel
    // by pixel.
    cv::cvtColor(changed, anyChange, cv::COLOR_RGB2GRAY);
    EXPECT_EQ(cv::countNonZero((anyChange != 0) & (mask == 0)), 0) << "nothing outside the mask";
    // More than half of the masked pixels must change, not all, since the effect may leave some
    // colours as they are. With 5000 masked pixels at least 2501 are needed.
    EXPECT_GT(cv::countNonZero((anyChange != 0) & (mask != 0)), cv::countNonZero(mask) / 2);

    // One undo is enough, as the effect added a single entry.
    core->Undo();
    EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), before), 0);
}

TEST_F(BrushEffectTest, TheSelectionPanelsInvertAndClearActOnTheMask)
{
    Stroke({{100, 100}, {300, 200}});
    const cv::Mat painted = Mask();
    ASSERT_GT(cv::countNonZero(painted), 0);

    emit panels.invertSelection();
    const cv::Mat inverted = Mask();
    // Painted 255 becomes 0 and untouched 0 becomes 255; a partial value of 100 would become 155.
    cv::Mat expected = 255 - painted;
    EXPECT_EQ(Differing(inverted, expected), 0) << "255 - b for every byte";

    emit panels.clearSelection();
    EXPECT_EQ(cv::countNonZero(Mask()), 0);
    // Polled, so the pixmap item may leave the scene a little after the mask is cleared.
    EXPECT_TRUE(Testing::WaitUntil([&] { return ItemsOf<QGraphicsPixmapItem>().empty(); }));

    // Takes back only the clearing, so the mask must equal the inverted one, not the painted one.
    core->Undo();
    EXPECT_EQ(Differing(Mask(), inverted), 0) << "undo brings the inverted mask back";
}

TEST(DrawingToolsConnectorIds, EachIdIsItsOwnName)
{
    using Ids = VarnelDrawingTools::IObjectsConnectorID;
    // Each name is written out as a literal, so a swapped or mistyped id value fails here.
    const std::pair<const QString&, const char*> ids[] = {
        {Ids::DRAWING_TOOLS_EFFECT_CHANGE_STARTED, "DRAWING_TOOLS_EFFECT_CHANGE_STARTED"},
        {Ids::DRAWING_TOOLS_EFFECT_CHANGING, "DRAWING_TOOLS_EFFECT_CHANGING"},
        {Ids::DRAWING_TOOLS_EFFECT_CHANGE_FINISHED, "DRAWING_TOOLS_EFFECT_CHANGE_FINISHED"},
        {Ids::DRAWING_TOOLS_SET_SHAPE_ALIGNMENT, "DRAWING_TOOLS_SET_SHAPE_ALIGNMENT"},
    };
    for (const auto& [id, name] : ids)
        EXPECT_EQ(id, QString(name));
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
