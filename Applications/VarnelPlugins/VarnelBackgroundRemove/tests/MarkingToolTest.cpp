// The marking tools on the real engine and the cat photo: outlines and grey overlay follow the
// marks, a right press tells whether it hit the selection.
#include <VarnelBackgroundRemove/Constants.h>
#include <VarnelBackgroundRemove/DrawingTools/DrawingToolBackgroundBrush.h>
#include <VarnelBackgroundRemove/DrawingTools/DrawingToolDragImage.h>
#include <VarnelBackgroundRemove/DrawingTools/TransparencyGrid.h>

#include <VarnelDrawingTools/SceneItems/PathItem.h>
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>
#include <VarnelUtil/DrawingTools/UIDefaultValue.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/CoreUtil.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <TestSupport/CancelledProgress.h>
#include <TestSupport/CutProgress.h>
#include <TestSupport/WaitUntil.h>

#include <CoreIface/RefCounted.h>

#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTimer>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

using namespace PictureCore;
using Brush = IPictureCoreBrush;
using VarnelDrawingTools::Test::MatOf;

// The panel's side of the contour events.
class PanelSignals : public QObject
{
    Q_OBJECT

public:
    PanelSignals()
    {
        Util::ObjectsConnector::RegisterEmitter(REMOVE_BACKGROUND_UPDATE_CONTOUR, this, &PanelSignals::updateContours);
        Util::ObjectsConnector::RegisterEmitter(REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS, this,
                                                &PanelSignals::setSmoothContours);
    }

signals:
    void updateContours();
    void setSmoothContours(int value);
};

// Records what the marking tools tell the edit menu.
class MenuListener : public QObject
{
    Q_OBJECT

public:
    MenuListener()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::SELECTED_AREA_CLICKED_INSIDE, this,
                                                 &MenuListener::OnClicked);
    }
    std::vector<int> types;

public slots:
    void OnClicked(MenuActionType type) { types.push_back(type); }
};

class MarkingToolTest : public VarnelDrawingTools::Test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SettingsBrush brush;
        brush.SetSize(24);
        brush.SetSmooth(0);
        core->SetBrushSettings(brush);
        tool = DrawingToolBackgroundBrush::Create(view, core);
    }
    void TearDown() override { tool.reset(); }

    void Stroke(const boost::intrusive_ptr<ISettingsPainter>& painter, const std::vector<QPointF>& points)
    {
        painter->SetToolId(8);
        core->SetPainter(painter);
        QMouseEvent press = Mouse(QEvent::MouseButtonPress, points.front());
        ASSERT_TRUE(tool->HandleMousePressEvent(&press));
        for (const QPointF& p : points) {
            QMouseEvent move = Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            tool->HandleMouseMoveEvent(&move);
        }
        QMouseEvent release = Mouse(QEvent::MouseButtonRelease, points.back(), Qt::LeftButton, Qt::NoButton);
        tool->HandleMouseReleaseEvent(&release);
    }
    // The cat's face and the wall beside it, and the area found between them, which comes from
    // beside the window.
    void MarkCatAndWall()
    {
        Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), {{160, 120}, {200, 140}, {240, 150}});
        Stroke(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), {{20, 20}, {20, 120}, {430, 20}});
        WaitForFound();
    }
    // The photo in an engine of its own, whose strokes end waiting for their found area.
    boost::intrusive_ptr<IPictureCore> OpenReference() const
    {
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(VarnelDrawingTools::Test::PhotoPath());
        init.sessionId = "reference";
        init.sessionFolder = ioPath(dir.filePath("reference").toStdString() + "/");
        const boost::intrusive_ptr<IPictureCore> reference = IPictureCore::Create(init);
        reference->SetBrushSettings(*core->GetBrushSettings());
        return reference;
    }
    static void StrokeWaiting(IPictureCore& engine, const boost::intrusive_ptr<ISettingsPainter>& painter,
                              const std::vector<QPointF>& points)
    {
        painter->SetToolId(8);
        engine.SetPainter(painter);
        engine.BeginPaint(int(points.front().x()), int(points.front().y()));
        for (const QPointF& p : points)
            engine.Paint(int(p.x()), int(p.y()));
        engine.EndPaint(int(points.back().x()), int(points.back().y()), 0);
    }
    void WaitForFound()
    {
        ASSERT_TRUE(Testing::WaitUntil([this] { return core->HasMarks({Brush::INDEX_SELECT_FOUND}); }));
        QApplication::processEvents();
    }
    std::vector<QGraphicsPixmapItem*> Overlays() const
    {
        std::vector<QGraphicsPixmapItem*> overlays;
        for (QGraphicsPixmapItem* item : ItemsOf<QGraphicsPixmapItem>())
            if (item->zValue() == UIDefaultValue::ZValue::GreyAreaOverlay)
                overlays.push_back(item);
        return overlays;
    }
    // The outlines come from beside the window: the event loop runs until they are shown, or
    // until none is.
    bool WaitForOutlines(bool shown = true) const
    {
        return Testing::WaitUntil([this, shown] { return ItemsOf<VarnelDrawingTools::PathItem>().empty() != shown; });
    }
    // Lets every look asked for so far be made beside the window and the ones it sends on reach
    // the window, however long that takes.
    static void LooksDone()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    int RightPress(const QPointF& p)
    {
        MenuListener listener;
        QMouseEvent press = Mouse(QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
        EXPECT_FALSE(tool->HandleMousePressEvent(&press)) << "the view keeps its right-button handling";
        EXPECT_EQ(listener.types.size(), 1u);
        return listener.types.empty() ? -1 : listener.types.back();
    }

    PanelSignals panel;
    boost::intrusive_ptr<IDrawingTool> tool;
};

TEST_F(MarkingToolTest, ForegroundAndBackgroundStrokesSelectTheCatAndOutlineIt)
{
    MarkCatAndWall();
    const cv::Mat selection = Mask();
    EXPECT_NE(selection.at<std::uint8_t>(140, 200), 0) << "the stroked cat";
    EXPECT_EQ(selection.at<std::uint8_t>(20, 100), 0) << "the stroked wall";

    emit panel.updateContours();
    ASSERT_TRUE(WaitForOutlines());
    const std::vector<VarnelDrawingTools::PathItem*> outlines = ItemsOf<VarnelDrawingTools::PathItem>();
    // The outlines are those of OpenCV over the same found and marked foreground.
    const cv::Mat marks = MatOf(core->GetCurrentImage({-1}));
    const cv::Mat object = (marks == Brush::INDEX_SELECT_FOREGROUND) | (marks == Brush::INDEX_SELECT_FOUND);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(object, contours, cv::RETR_CCOMP, cv::CHAIN_APPROX_NONE);
    EXPECT_EQ(outlines.size(), contours.size());
    cv::Mat drawn = cv::Mat::zeros(marks.size(), CV_8U);
    cv::Mat traced = cv::Mat::zeros(marks.size(), CV_8U);
    cv::Mat joined = cv::Mat::zeros(marks.size(), CV_8U);
    cv::drawContours(drawn, contours, -1, cv::Scalar(255), 1);
    for (VarnelDrawingTools::PathItem* outline : outlines) {
        const QPainterPath& path = outline->path();
        std::vector<cv::Point> corners;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPoint p = QPointF(path.elementAt(i)).toPoint();
            corners.emplace_back(p.x(), p.y());
            if (p.x() >= 0 && p.y() >= 0 && p.x() < traced.cols && p.y() < traced.rows)
                traced.at<std::uint8_t>(p.y(), p.x()) = 255;
        }
        cv::polylines(joined, std::vector<std::vector<cv::Point>>{corners}, true, cv::Scalar(255), 1);
    }
    cv::Mat missed;
    cv::dilate(drawn, missed, cv::Mat::ones(3, 3, CV_8U));
    EXPECT_EQ(cv::countNonZero(traced & ~missed), 0) << "every outline point lies on OpenCV's contour";
    // Straight runs of the contour are drawn by their ends: the lines between the points cover it.
    cv::Mat near;
    cv::dilate(joined, near, cv::Mat::ones(3, 3, CV_8U));
    ASSERT_GT(cv::countNonZero(drawn), 0);
    EXPECT_EQ(cv::countNonZero(drawn & ~near), 0) << "a part of OpenCV's contour has no outline";

    // The overlay shades neither the wall's marks nor the selection.
    const auto overlays = Overlays();
    ASSERT_EQ(overlays.size(), 1u);
    const QImage shade = overlays.front()->pixmap().toImage();
    EXPECT_EQ(qAlpha(shade.pixel(20, 60)), 0) << "on the stroke over the wall";
    EXPECT_EQ(qAlpha(shade.pixel(200, 140)), 0);
    EXPECT_EQ(qAlpha(shade.pixel(440, 290)), 128) << "unmarked and unselected";

    // Foreground marks alone show nothing.
    core->Undo();
    emit panel.updateContours();
    EXPECT_TRUE(WaitForOutlines(false));
    EXPECT_TRUE(Overlays().empty());
}

// The outlines and the overlay are made beside the window's thread: an update returns before
// they are there. The newest update is the one shown, and a reset drops one still being made. A
// new tool shows them at once.
TEST_F(MarkingToolTest, TheOutlinesAreMadeBesideTheWindowAndTheNewestIsShown)
{
    MarkCatAndWall();
    emit panel.updateContours();
    EXPECT_TRUE(ItemsOf<VarnelDrawingTools::PathItem>().empty()) << "the update waited for the outlines";
    EXPECT_TRUE(WaitForOutlines());
    EXPECT_EQ(Overlays().size(), 1u);
    const std::size_t outlines = ItemsOf<VarnelDrawingTools::PathItem>().size();
    // Switching to the other brush: its outlines are there at once.
    tool = DrawingToolBackgroundBrush::Create(view, core);
    EXPECT_EQ(ItemsOf<VarnelDrawingTools::PathItem>().size(), outlines) << "a new tool's outlines went missing";
    EXPECT_EQ(Overlays().size(), 1u);

    // The outlines' points, as each smoothing alone shows them.
    const auto points = [this] {
        int n = 0;
        for (const VarnelDrawingTools::PathItem* outline : ItemsOf<VarnelDrawingTools::PathItem>())
            n += outline->path().elementCount();
        return n;
    };
    const auto shownAlone = [&](int smoothing) {
        emit panel.setSmoothContours(smoothing);
        LooksDone();
        return points();
    };
    const int smoothed = shownAlone(40);
    ASSERT_NE(shownAlone(0), smoothed) << "the case tells the two apart";
    emit panel.setSmoothContours(0);
    emit panel.setSmoothContours(40);
    LooksDone();
    EXPECT_EQ(points(), smoothed) << "an older update came last";

    emit panel.setSmoothContours(0);
    tool->HandleResetWorkspaceController();
    EXPECT_TRUE(ItemsOf<VarnelDrawingTools::PathItem>().empty());
    LooksDone();
    EXPECT_TRUE(ItemsOf<VarnelDrawingTools::PathItem>().empty()) << "an update made before the reset came after it";
    EXPECT_TRUE(Overlays().empty());

    // A tool that goes while its outlines are made leaves nothing behind.
    emit panel.setSmoothContours(40);
    tool.reset();
    LooksDone();
    EXPECT_TRUE(ItemsOf<VarnelDrawingTools::PathItem>().empty());
}

// A marking stroke's end, as the brush tools end it, hands its found area to beside the window:
// it is no long operation and shows no busy cursor. An end that waits for the found area is long,
// and so is an edge brush's, which mattes on the caller's thread.
TEST_F(MarkingToolTest, OnlyAStrokeThatEndsOnTheWindowsThreadIsLong)
{
    struct Case
    {
        boost::intrusive_ptr<ISettingsPainter> painter;
        bool expected;
        const char* what;
    };
    const Case cases[] = {
        {SettingsPainterSelBrushForegroundRemoveBackground::Create(), false, "foreground marks"},
        {SettingsPainterSelBrushBackgroundRemoveBackground::Create(), false, "background marks"},
        {SettingsPainterSelEraserRemoveBackground::Create(), false, "the mark eraser"},
        {SettingsPainterSelSmoothRemoveBackgroundSelect::Create(), true, "an edge brush"},
    };
    for (const Case& c : cases) {
        c.painter->SetToolId(8);
        core->SetPainter(c.painter);
        core->BeginPaint(160, 120);
        core->Paint(200, 140);
        EXPECT_EQ(core->IsLongOperation(IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE), c.expected) << c.what;
        EXPECT_TRUE(core->IsLongOperation(0)) << c.what << ", waiting";
        core->CancelPaint(0);
    }
    core->SetPainter(SettingsPainterSelBrushForegroundRemoveBackground::Create());
    core->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
    EXPECT_TRUE(core->IsLongOperation(IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE)) << "a whole-image run";
    core->CancelPaint(0);
}

TEST_F(MarkingToolTest, ARightPressReportsWhetherItHitTheSelection)
{
    EXPECT_EQ(RightPress({200, 140}), MenuActionNone) << "no marks yet";
    MarkCatAndWall();
    struct Case
    {
        QPointF point;
        int expected;
        const char* what;
    };
    const Case cases[] = {
        {{200, 140}, MenuActionCopy, "foreground mark"}, {{20, 60}, MenuActionNone, "background mark"},
        {{-3, 40}, MenuActionNone, "left of the image"}, {{451, 40}, MenuActionNone, "at the width"},
        {{40, 300}, MenuActionNone, "at the height"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RightPress(c.point), c.expected) << c.what;
    // A pixel the engine found, not marked.
    const cv::Mat marks = MatOf(core->GetCurrentImage({-1}));
    cv::Point found(-1, -1);
    for (int y = 0; y < marks.rows && found.x < 0; ++y)
        for (int x = 0; x < marks.cols; ++x)
            if (marks.at<std::uint8_t>(y, x) == Brush::INDEX_SELECT_FOUND) {
                found = {x, y};
                break;
            }
    ASSERT_GE(found.x, 0);
    EXPECT_EQ(RightPress(QPointF(found.x, found.y)), MenuActionCopy);
}

// A stroke's end hands the window back before the found area is recomputed: a timer due at
// once runs first, the marks are already in the entry, and a stroke painted meanwhile is kept.
// The result is the one the engine computes when each stroke waits for its own.
TEST_F(MarkingToolTest, TheWindowTakesTheNextStrokeWhileTheSelectionIsRecomputed)
{
    const std::vector<QPointF> cat = {{160, 120}, {200, 140}, {240, 150}};
    const std::vector<QPointF> wall = {{20, 20}, {20, 120}, {430, 20}};
    const std::vector<QPointF> ear = {{150, 60}, {170, 70}};
    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), cat);
    bool foundWhenTimerRan = true;
    QTimer::singleShot(0, [&] { foundWhenTimerRan = core->HasMarks({Brush::INDEX_SELECT_FOUND}); });
    Stroke(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), wall);
    EXPECT_TRUE(core->HasMarks({Brush::INDEX_SELECT_BACKGROUND})) << "the marks are in the entry at once";
    QApplication::processEvents();
    EXPECT_FALSE(foundWhenTimerRan) << "the window ran its timer while the found area was computed";
    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), ear);
    WaitForFound();
    ASSERT_EQ(core->GetHistoryPosition(), 3);
    const cv::Mat beside = MatOf(core->GetCurrentImage({-1}));
    core->Undo();
    // The step below may still be computed (the newest comes first): reading a cut-out waits.
    core->GetCutoutFrame({});
    const cv::Mat besideBefore = MatOf(core->GetCurrentImage({-1}));

    // The same strokes, each waiting for its found area.
    const boost::intrusive_ptr<IPictureCore> reference = OpenReference();
    const auto strokeWaiting = [&](const boost::intrusive_ptr<ISettingsPainter>& painter,
                                   const std::vector<QPointF>& points) {
        StrokeWaiting(*reference, painter, points);
    };
    strokeWaiting(SettingsPainterSelBrushForegroundRemoveBackground::Create(), cat);
    strokeWaiting(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), wall);
    const cv::Mat waitedBefore = MatOf(reference->GetCurrentImage({-1}));
    strokeWaiting(SettingsPainterSelBrushForegroundRemoveBackground::Create(), ear);
    const cv::Mat waited = MatOf(reference->GetCurrentImage({-1}));
    EXPECT_GT(cv::countNonZero(waited == Brush::INDEX_SELECT_FOREGROUND),
              cv::countNonZero(waitedBefore == Brush::INDEX_SELECT_FOREGROUND))
        << "the third stroke marks";
    EXPECT_EQ(cv::countNonZero(beside != waited), 0) << "the stroke painted while the found area was computed";
    EXPECT_EQ(cv::countNonZero(besideBefore != waitedBefore), 0) << "the step below is recomputed too";
}

// What reads the selection for a result (here the cut-out) right after a stroke waits for its
// found area; an engine closed while one is computed goes without it.
TEST_F(MarkingToolTest, TheCutOutReadRightAfterAStrokeHasItsFoundArea)
{
    const std::vector<QPointF> cat = {{160, 120}, {200, 140}, {240, 150}};
    const std::vector<QPointF> wall = {{20, 20}, {20, 120}, {430, 20}};
    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), cat);
    Stroke(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), wall);
    const cv::Mat cut = MatOf(core->GetCutoutFrame({}));

    const boost::intrusive_ptr<IPictureCore> reference = OpenReference();
    StrokeWaiting(*reference, SettingsPainterSelBrushForegroundRemoveBackground::Create(), cat);
    StrokeWaiting(*reference, SettingsPainterSelBrushBackgroundRemoveBackground::Create(), wall);
    const cv::Mat waited = MatOf(reference->GetCutoutFrame({}));
    ASSERT_EQ(cut.size(), waited.size());
    EXPECT_EQ(cv::norm(cut, waited, cv::NORM_INF), 0);

    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), {{150, 60}, {170, 70}});
}

// Counts the engine's frames.
class FrameCounter : public VarnelDrawingTools::Test::DrawerEventsIgnored
{
public:
    void HandleFrame(const DrawerEventFrame&) override { ++frames; }

    std::atomic<int> frames{0};
};

// A found area that lands while the next stroke is painted (its cut had made the mask when the
// stroke began, too late to stop) comes to the window when that stroke ends: a frame in a
// stroke's middle would take away what the stroke has drawn.
TEST_F(MarkingToolTest, AFoundAreaLandingDuringAStrokeShowsWhenTheStrokeEnds)
{
    const boost::intrusive_ptr<Testing::CutProgress> progress(new Testing::CutProgress(1));
    core->SetProgressController(progress);
    const auto detach = qScopeGuard([&] {
        progress->Release();
        core->SetProgressController(nullptr);
    });
    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), {{160, 120}, {200, 140}, {240, 150}});
    Stroke(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), {{20, 20}, {20, 120}, {430, 20}});
    ASSERT_TRUE(progress->WaitHeld()) << "the older marks' cut made its mask";
    FrameCounter counter;
    core->RegisterDrawerEventHandler(&counter);
    const auto unregister = qScopeGuard([&] { core->UnregisterDrawerEventHandler(&counter); });
    const boost::intrusive_ptr<ISettingsPainter> ear = SettingsPainterSelBrushForegroundRemoveBackground::Create();
    ear->SetToolId(8);
    core->SetPainter(ear);
    core->BeginPaint(150, 60);
    core->Paint(170, 70);
    progress->Release();
    ASSERT_TRUE(Testing::WaitUntil([this] { return core->HasMarks({Brush::INDEX_SELECT_FOUND}); }));
    QApplication::processEvents();
    EXPECT_EQ(counter.frames, 0) << "a frame came in the stroke's middle";
    core->EndPaint(170, 70, IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE);
    EXPECT_TRUE(Testing::WaitUntil([&] { return counter.frames > 0; })) << "the stroke's end shows the found area";
}

// A session written right after a stroke, as on closing the editor, holds the stroke's found
// area, though it comes from beside the window: the restored session shows the selection.
TEST_F(MarkingToolTest, ASessionWrittenRightAfterAStrokeKeepsItsFoundArea)
{
    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), {{160, 120}, {200, 140}, {240, 150}});
    Stroke(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), {{20, 20}, {20, 120}, {430, 20}});
    core->GetIO().SaveSession();
    core->GetIO().FlushSession();
    const cv::Mat found = MatOf(core->GetSelectionMask(-1)) == Brush::INDEX_SELECT_FOUND;
    ASSERT_GT(cv::countNonZero(found), 0);

    PictureCore::IPictureCore::Initializer init;
    init.sessionId = "session";
    init.sessionFolder = core->GetIO().GetSessionFolder();
    const boost::intrusive_ptr<IPictureCore> restored = IPictureCore::Create(init);
    const auto mask = restored->GetSelectionMask(-1);
    ASSERT_TRUE(mask);
    EXPECT_EQ(cv::countNonZero((MatOf(mask) == Brush::INDEX_SELECT_FOUND) != found), 0);
}

// The window's progress display, slow to answer during the first graph cut only: each graph cut
// announces its steps once.
class SlowFirstCut : public RefCounted<Core::IProgressController>
{
public:
    void Notify(NotifyEvent) override {}
    void SetMaximum(long long) override { ++cuts; }
    void SetProgress(long long) override {}
    void IncProgress(long long) override {}
    bool CheckForStop() const override
    {
        if (slow && cuts == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    }

    std::atomic<int> cuts{0};
    std::atomic<bool> slow{true};
};

// A stroke that ends while the cut for older marks runs stops that cut: the newest marks are
// found first, and the older ones are cut again, whole, for the step below. What the stopped cut
// left is never taken as a selection.
TEST_F(MarkingToolTest, ANewStrokeStopsTheCutOfOlderMarks)
{
    const std::vector<QPointF> cat = {{160, 120}, {200, 140}, {240, 150}};
    const std::vector<QPointF> wall = {{20, 20}, {20, 120}, {430, 20}};
    const std::vector<QPointF> ear = {{150, 60}, {170, 70}};
    const boost::intrusive_ptr<SlowFirstCut> progress(new SlowFirstCut);
    core->SetProgressController(progress);
    const auto detach = qScopeGuard([&] {
        progress->slow = false;
        core->SetProgressController(nullptr);
    });
    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), cat);
    Stroke(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), wall);
    ASSERT_TRUE(Testing::WaitUntil([&] { return progress->cuts == 1; })) << "the older marks are being cut";
    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), ear);
    EXPECT_TRUE(Testing::WaitUntil([this] { return core->HasMarks({Brush::INDEX_SELECT_FOUND}); }, 5000))
        << "the newest marks waited for the older marks' cut";
    progress->slow = false;
    core->GetCutoutFrame({});
    const cv::Mat newest = MatOf(core->GetCurrentImage({-1}));
    core->Undo();
    core->GetCutoutFrame({});
    const cv::Mat older = MatOf(core->GetCurrentImage({-1}));

    const boost::intrusive_ptr<IPictureCore> reference = OpenReference();
    StrokeWaiting(*reference, SettingsPainterSelBrushForegroundRemoveBackground::Create(), cat);
    StrokeWaiting(*reference, SettingsPainterSelBrushBackgroundRemoveBackground::Create(), wall);
    const cv::Mat olderWaited = MatOf(reference->GetCurrentImage({-1}));
    StrokeWaiting(*reference, SettingsPainterSelBrushForegroundRemoveBackground::Create(), ear);
    const cv::Mat newestWaited = MatOf(reference->GetCurrentImage({-1}));
    ASSERT_GT(cv::countNonZero(olderWaited == Brush::INDEX_SELECT_FOUND), 0);
    EXPECT_EQ(cv::countNonZero(newest != newestWaited), 0);
    EXPECT_EQ(cv::countNonZero(older != olderWaited), 0) << "the stopped cut's marks";
}

// A cut the progress display stops (its Cancel) gives no selection, whether the stroke's end
// waits for it or leaves it beside the window: the segmentation stops with no mask made.
TEST_F(MarkingToolTest, ACutStoppedByTheProgressFindsNothing)
{
    for (const int flags : {0, int(IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE)}) {
        const boost::intrusive_ptr<IPictureCore> engine = OpenReference();
        StrokeWaiting(*engine, SettingsPainterSelBrushForegroundRemoveBackground::Create(), {{160, 120}, {240, 150}});
        engine->SetProgressController(boost::intrusive_ptr<Testing::CancelledProgress>(new Testing::CancelledProgress));
        const boost::intrusive_ptr<ISettingsPainter> wall = SettingsPainterSelBrushBackgroundRemoveBackground::Create();
        wall->SetToolId(8);
        engine->SetPainter(wall);
        engine->BeginPaint(20, 20);
        engine->Paint(430, 20);
        engine->EndPaint(430, 20, flags);
        engine->GetCutoutFrame({});
        const auto marks = engine->GetCurrentImage({-1});
        ASSERT_TRUE(marks) << flags;
        EXPECT_EQ(cv::countNonZero(MatOf(marks) == Brush::INDEX_SELECT_FOUND), 0) << flags;
    }
}

TEST_F(MarkingToolTest, AStrokeStartsWithThePanelsSmoothing)
{
    emit panel.setSmoothContours(6);
    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), {{160, 120}, {200, 140}});
    const auto* painter = dynamic_cast<const SettingsPainterSelCommonRemoveBackground*>(core->GetPainter().get());
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->GetSmoothBoundary(), 6);
}

// A camera-sized photo's overlay is made reduced and shown scaled over the whole photo, shading
// the same places.
TEST_F(MarkingToolTest, ALargePhotosOverlayIsReducedAndCoversThePhoto)
{
    constexpr double kScale = 5;
    cv::Mat large;
    cv::resize(cv::imread(VarnelDrawingTools::Test::PhotoPath()), large, cv::Size(), kScale, kScale, cv::INTER_LINEAR);
    const std::string path = dir.filePath("large.png").toStdString();
    ASSERT_TRUE(cv::imwrite(path, large));
    tool.reset();
    IPictureCore::Initializer init;
    init.path = ioPath(path);
    init.sessionId = "large";
    init.sessionFolder = ioPath(dir.filePath("large").toStdString() + "/");
    core = IPictureCore::Create(init);
    scene.setSceneRect(0, 0, large.cols, large.rows);
    SettingsBrush brush;
    brush.SetSize(int(24 * kScale));
    core->SetBrushSettings(brush);
    tool = DrawingToolBackgroundBrush::Create(view, core);
    const auto scaled = [&](std::vector<QPointF> points) {
        for (QPointF& p : points)
            p *= kScale;
        return points;
    };
    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), scaled({{160, 120}, {200, 140}, {240, 150}}));
    Stroke(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), scaled({{20, 20}, {20, 120}, {430, 20}}));
    emit panel.updateContours();
    ASSERT_TRUE(WaitForOutlines());

    const std::vector<QGraphicsPixmapItem*> overlays = Overlays();
    ASSERT_EQ(overlays.size(), 1u);
    QGraphicsPixmapItem* overlay = overlays.front();
    const QImage shade = overlay->pixmap().toImage();
    EXPECT_LE(std::max(shade.width(), shade.height()), 2048);
    const QRectF covered = overlay->sceneBoundingRect();
    EXPECT_NEAR(covered.width(), large.cols, 1);
    EXPECT_NEAR(covered.height(), large.rows, 1);
    EXPECT_EQ(covered.topLeft(), QPointF(0, 0));
    const auto at = [&](double x, double y) {
        return qAlpha(shade.pixel(overlay->mapFromScene(QPointF(x, y) * kScale).toPoint()));
    };
    EXPECT_EQ(at(20, 60), 0) << "on the stroke over the wall";
    EXPECT_EQ(at(200, 140), 0) << "in the selection";
    EXPECT_EQ(at(440, 290), 128) << "unmarked and unselected";
}

// In the third step transparent pixels show a checkerboard of screen-sized squares, under the
// photo and over the whole of it, at any zoom; it goes with the tool.
using DragToolTest = VarnelDrawingTools::Test::EngineTest;

TEST_F(DragToolTest, TransparencyShowsAsACheckerboard)
{
    auto tool = DrawingToolDragImage::Create(view, core);
    std::vector<TransparencyGrid*> grids = ItemsOf<TransparencyGrid>();
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids.front()->sceneBoundingRect(), QRectF(0, 0, size.width(), size.height()));
    EXPECT_LT(grids.front()->zValue(), UIDefaultValue::ZValue::Default);
    for (const double zoom : {0.25, 2.0}) {
        QImage shown(64, 64, QImage::Format_RGB32);
        shown.fill(Qt::black);
        QPainter painter(&shown);
        painter.scale(zoom, zoom);
        grids.front()->paint(&painter, nullptr, nullptr);
        painter.end();
        const int s = TransparencyGrid::SQUARE;
        EXPECT_EQ(shown.pixel(1, 1), shown.pixel(s + 1, s + 1)) << zoom;
        EXPECT_NE(shown.pixel(1, 1), shown.pixel(s + 1, 1)) << zoom;
        EXPECT_EQ(shown.pixel(s + 1, 1), shown.pixel(1, s + 1)) << zoom;
        EXPECT_NE(shown.pixel(1, 1), qRgb(0, 0, 0)) << "the whole view's share of the photo is covered";
    }
    tool.reset();
    EXPECT_TRUE(ItemsOf<TransparencyGrid>().empty());
}

// Opening another photo clears the scene before the tool goes: the checkerboard the scene deleted
// is not deleted again.
TEST_F(DragToolTest, AToolWhoseSceneWasClearedFirstGoesWithoutDeletingItsCheckerboardTwice)
{
    auto tool = DrawingToolDragImage::Create(view, core);
    ASSERT_EQ(ItemsOf<TransparencyGrid>().size(), 1u);
    scene.clear();
    tool.reset();
    EXPECT_TRUE(ItemsOf<TransparencyGrid>().empty());
}

// A 6 x 6 marking frame around a painted square: background marks stay clear even inside it.
TEST(GrayRegionTest, TheOverlayShadesWhatIsNeitherBackgroundNorSelected)
{
    const auto plane = [](const std::vector<std::uint8_t>& bytes) {
        return cv::Mat(6, 6, CV_8U, const_cast<std::uint8_t*>(bytes.data()));
    };
    const std::uint8_t B = Brush::INDEX_SELECT_BACKGROUND;
    const std::uint8_t F = Brush::INDEX_SELECT_FOREGROUND;
    const std::vector<std::uint8_t> marks = {B, B, 0, 0, 0, 0, //
                                             B, F, F, F, 0, 0, //
                                             0, F, B, F, 0, 0, //
                                             0, F, F, F, 0, 0, //
                                             0, 0, 0, 0, 0, 0, //
                                             0, 0, 0, 0, 0, 0};
    std::vector<std::uint8_t> painted(36, 0);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            painted[std::size_t(y * 6 + x)] = 255;
    QImage overlay;
    DrawingToolBackground::GrayRegionAlpha(plane(marks), plane(painted), overlay);
    ASSERT_EQ(overlay.size(), QSize(6, 6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const std::size_t i = std::size_t(y * 6 + x);
            const int expected = marks[i] == B || painted[i] ? 0 : 128;
            EXPECT_EQ(qAlpha(overlay.pixel(x, y)), expected) << x << ", " << y;
            EXPECT_EQ(qRed(overlay.pixel(x, y)), 0);
        }
    // Planes of other sizes are refused rather than read past their end.
    const std::vector<std::uint8_t> small(4, 0);
    cv::Mat tiny(2, 2, CV_8U, const_cast<std::uint8_t*>(small.data()));
    EXPECT_THROW(DrawingToolBackground::GrayRegionAlpha(plane(marks), tiny, overlay), std::invalid_argument);
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test

#include "MarkingToolTest.moc"
