// The magnetic lasso on the real engine and a real photo: tracing, closing, merging, editing, and
// the engine's lasso shape as the one store of the outlines (undo, redo, a restored session).
#include "DrawingToolsTestSupport.h"

#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/DrawingToolLassoMagneticBase.h>
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoGeometry.h>
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoPolygon.h>
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoSnapping.h>
#include <VarnelDrawingTools/SceneItems/GreyRegionItem.h>

#include <TestSupport/LogCapture.h>
#include <TestSupport/WaitUntil.h>

#include <PictureCore/IToolsId.h>
#include <PictureCore/LassoInfo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>

#include <random>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

using PictureCore::LassoInfo;
using Testing::WaitUntil;

// Gives the lasso base an event name chosen by the test; apart from that it runs the base's own
// code.
class TestLasso : public DrawingToolLassoMagneticBase
{
public:
    TestLasso(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
              std::string event)
        : DrawingToolLassoMagneticBase(view, drawer), event_(std::move(event))
    {}

    std::string TrackOnceEventName() override { return event_; }

private:
    std::string event_;
};

// Holds one tool registered with the engine core. Input goes straight to the tool's handlers
// instead of through the view's event delivery, so the tool's own outlines can be read right after
// a call. What the engine stores or reports back needs Settle or WaitUntil first.
class MagneticLassoTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        tool = Create();
    }
    void TearDown() override { Destroy(tool); }

    boost::intrusive_ptr<TestLasso> Create(const std::string& event = "LASSO_STARTED")
    {
        boost::intrusive_ptr<TestLasso> created(new TestLasso(view, core, event));
        core->RegisterDrawerEventHandler(created.get());
        return created;
    }
    // Unregisters the tool while it still exists, then clears the caller's pointer. A null pointer
    // is accepted, so TearDown also works when a test has already destroyed the tool.
    void Destroy(boost::intrusive_ptr<TestLasso>& lasso)
    {
        if (!lasso)
            return;
        core->UnregisterDrawerEventHandler(lasso.get());
        lasso.reset();
    }

    void Press(const QPoint& p)
    {
        QMouseEvent event = Mouse(QEvent::MouseButtonPress, p);
        tool->HandleMousePressEvent(&event);
    }
    // The pointer goes there too: the tool reads it for its marker and for scrolling.
    void Move(const QPoint& p)
    {
        QCursor::setPos(view.viewport()->mapToGlobal(ViewPoint(p)));
        QMouseEvent event = Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        tool->HandleMouseMoveEvent(&event);
    }
    // Returns whether the tool used the key.
    bool Key(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        return tool->HandleKeyPressEvent(&event);
    }
    // An outline of anchors only, closed with Return.
    void Outline(const std::vector<QPoint>& points)
    {
        // The first press must lie clear of the outlines already there: near one it would correct
        // that outline or pick a vertex instead of starting a new outline.
        for (const QPoint& p : points)
            Press(p);
        Key(Qt::Key_Return);
    }
    // Runs the events already queued. Call it between changing an outline and reading the engine's
    // shapes or history.
    void Settle() { QCoreApplication::processEvents(); }

    // Copies the lasso records that count as present. A shape can stay in the engine's list
    // without being present, so this may return fewer than GetShapes does.
    std::vector<LassoInfo> EngineLassos() const
    {
        std::vector<LassoInfo> lassos;
        for (const auto& shape : core->GetShapes(PictureCore::SHAPE_TYPE_LASSO))
            if (const auto* lasso = dynamic_cast<const LassoInfo*>(shape.GetImpl()); lasso && lasso->IsPresent())
                lassos.push_back(*lasso);
        return lassos;
    }
    // Gives the tool's outlines in the form the engine's record uses, so that the two can be
    // compared with ==.
    std::vector<PictureCore::LassoInfoDetails::Lasso> ToolLassos() const
    {
        std::vector<PictureCore::LassoInfoDetails::Lasso> lassos;
        for (const auto& polygon : tool->Polygons())
            lassos.push_back(polygon->GetLasso());
        return lassos;
    }
    // Takes the absolute area, so the direction of drawing does not matter, and subtracts minus
    // outlines: a 100 x 100 square with a 20 x 20 hole gives 10000 - 400 = 9600. This is the
    // selected area only while plus outlines do not overlap and each hole lies inside one.
    double SelectedArea() const
    {
        double area = 0;
        for (const auto& polygon : tool->Polygons())
            area += (polygon->IsMinus() ? -1 : 1) * std::abs(double(DoubledSignedArea(polygon->Polygon(false)))) / 2;
        return area;
    }

    boost::intrusive_ptr<TestLasso> tool;
};

TEST_F(MagneticLassoTest, TracesSnapsAndClosesAtTheStartCircle)
{
    // The spy must be connected before the first press, which is what emits the event.
    QSignalSpy tracked(tool.get(), &DrawingToolLassoMagneticBase::trackOnceEvent);
    Press({100, 100});
    ASSERT_EQ(tool->Polygons().size(), 1u);
    EXPECT_EQ(tracked.count(), 1);
    EXPECT_TRUE(EngineLassos().empty()) << "an outline being drawn is not stored yet";
    // Round a square with 25-pixel steps, then back to the start.
    std::vector<QPoint> path;
    for (int i = 1; i <= 4; ++i)
        path.push_back({100 + 25 * i, 100});
    for (int i = 1; i <= 4; ++i)
        path.push_back({200, 100 + 25 * i});
    for (int i = 1; i <= 4; ++i)
        path.push_back({200 - 25 * i, 200});
    for (int i = 1; i <= 3; ++i)
        path.push_back({100, 200 - 25 * i});
    // The step before ends at (100, 125), 25 pixels from the start; this one is about 4.5 pixels
    // from it. The return alone closes the outline, with no press or Return key.
    path.push_back({102, 104});
    for (const QPoint& p : path)
        Move(p);
    ASSERT_EQ(tool->Polygons().size(), 1u);
    const LassoPolygon& outline = *tool->Polygons().front();
    EXPECT_GE(outline.Count(), 4);
    // The moves and the closing add no second event for the same outline.
    EXPECT_EQ(tracked.count(), 1);
    for (const QPoint& p : outline.Polygon(false))
        EXPECT_TRUE(QRect(QPoint(), size).contains(p));
    Settle();
    const std::vector<LassoInfo> stored = EngineLassos();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].GetToolId(), int(PictureCore::IToolsId::BACKGROUND_REMOVE));
    // The record must equal the tool's outlines vertex for vertex, since undo and later tools are
    // rebuilt from it.
    EXPECT_EQ(stored[0].lassos, ToolLassos());
    EXPECT_TRUE(ItemsOf<GreyRegionItem>().front()->isVisible()) << "the unselected area is shaded";
}

TEST_F(MagneticLassoTest, EachMoveSnapsAsOnThePhotosPlanes)
{
    // The photo's green, blue and red planes, read apart from the engine.
    const QImage rgb = QImage(PhotoPath()).convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(rgb.size(), size);
    Conf::FrameInfo info;
    info.width = std::uint32_t(size.width());
    info.height = std::uint32_t(size.height());
    auto planes = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GBRP, info);
    // GBRP stores green, blue, red, while RGB888 stores red, green, blue: plane 0 reads byte 1 of
    // a pixel, plane 1 byte 2 and plane 2 byte 0.
    const int channelOfPlane[] = {1, 2, 0};
    for (std::uint8_t c = 0; c < 3; ++c) {
        const Proc::PlaneWritable plane = planes->GetPlane(c);
        // Rows are reached through constScanLine because QImage may pad them. Pixel x starts at
        // byte 3 * x, so the blue of x = 10 is byte 32.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                *plane.GetOffsetPtr(std::size_t(x), std::size_t(y)) = rgb.constScanLine(y)[3 * x + channelOfPlane[c]];
    }
    // A fixed seed repeats the same strokes on every run, so a failing index can be looked at
    // again.
    std::mt19937 random(3);
    // Only the start is kept off the borders. The end may leave the image: x = 30 with a shift of
    // -40 ends at -10.
    std::uniform_int_distribution<int> x(30, size.width() - 30), y(30, size.height() - 30);
    int snapped = 0;
    for (int i = 0; i < 20; ++i) {
        const QPoint from(x(random), y(random));
        // Moving 30 down makes each stroke 30 to 50 pixels long, beyond the reach of 20, so a
        // stroke is never skipped for being short.
        const QPoint to(from + QPoint(std::uniform_int_distribution<int>(-40, 40)(random), 30));
        Press(from);
        Move(to);
        // The start is also passed as the last vertex, because the outline holds nothing else yet.
        // A result equal to it would come back empty, and then the tool must not add a vertex
        // either.
        const auto expected = LassoSnapping::SnapStroke(from, to, 20.0, planes, QRect(QPoint(), size), from);
        const LassoPolygon& outline = *tool->Polygons().back();
        ASSERT_EQ(outline.FirstVertex().point, from) << i;
        ASSERT_EQ(outline.Count(), expected ? 2 : 1) << i;
        if (expected) {
            EXPECT_EQ(outline.LastVertex().point, *expected) << i;
            // SnapStroke falls back to the middle where it finds no edge. Counting the other
            // results shows that the strokes did not agree through that fallback alone.
            snapped += *expected != (from + to) / 2;
        }
        // Escape drops the unfinished outline, so the next press starts a new one instead of
        // extending this one.
        Key(Qt::Key_Escape);
        ASSERT_TRUE(tool->Polygons().empty());
    }
    EXPECT_GT(snapped, 10) << "most strokes meet an edge off their middle";
}

TEST_F(MagneticLassoTest, ShortOutlinesGoAndReturnCloses)
{
    Outline({{100, 100}, {200, 100}, {200, 200}});
    EXPECT_TRUE(tool->Polygons().empty()) << "three vertices are too few";
    Settle();
    EXPECT_TRUE(EngineLassos().empty()) << "and the engine never heard of it";
    // The fifth press repeats the first vertex, and Return follows it.
    Outline({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}});
    ASSERT_EQ(tool->Polygons().size(), 1u);
    EXPECT_EQ(tool->Polygons()[0]->Count(), 4) << "closing on the first vertex keeps no duplicate";
    // A key the tool has no use for is reported as not handled.
    EXPECT_FALSE(Key(Qt::Key_A));
}

TEST_F(MagneticLassoTest, MinusModeDiscardsTheOutlineInProgress)
{
    Outline({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    ASSERT_EQ(tool->Polygons().size(), 1u);
    Press({200, 50});
    ASSERT_EQ(tool->Polygons().size(), 2u);
    // While an outline is open, a press adds to it, so the count stays at two.
    Press({300, 50});
    ASSERT_EQ(tool->Polygons().size(), 2u);
    // The slot is called by its name, so renaming it still compiles and shows up only when the
    // test runs.
    QMetaObject::invokeMethod(tool.get(), "OnSetLassoMinus", Q_ARG(bool, true));
    ASSERT_EQ(tool->Polygons().size(), 1u);
    // The finished outline keeps its sign: the mode applies to outlines drawn after the switch.
    EXPECT_FALSE(tool->Polygons()[0]->IsMinus());
}

TEST_F(MagneticLassoTest, OverlapsMergeAndMinusOutlinesInsideBecomeHoles)
{
    Outline({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    Outline({{100, 100}, {250, 100}, {250, 200}, {100, 200}});
    ASSERT_EQ(tool->Polygons().size(), 1u) << "two overlapping plus outlines merge";
    // The squares share the area from (100, 100) to (150, 150): 10000 + 15000 - 2500 = 22500. The
    // tolerance of 1800 lets the merged border shift by two pixels along both perimeters, 400 and
    // 500.
    const double united = 100.0 * 100 + 150.0 * 100 - 50.0 * 50;
    EXPECT_NEAR(SelectedArea(), united, 2 * (400 + 500));
    QMetaObject::invokeMethod(tool.get(), "OnSetLassoMinus", Q_ARG(bool, true));
    Outline({{70, 70}, {90, 70}, {90, 90}, {70, 90}});
    ASSERT_EQ(tool->Polygons().size(), 2u);
    EXPECT_FALSE(tool->Polygons()[0]->IsMinus());
    EXPECT_TRUE(tool->Polygons()[1]->IsMinus()) << "the hole";
    // The hole takes 20 x 20 = 400 from the area, leaving 22100, and its perimeter of 80 widens
    // the tolerance.
    EXPECT_NEAR(SelectedArea(), united - 400, 2 * (400 + 500 + 80));
    Settle();
    // Both outlines belong to one engine shape, with the hole as an entry of its list.
    ASSERT_EQ(EngineLassos().size(), 1u);
    EXPECT_EQ(EngineLassos()[0].lassos, ToolLassos());
}

TEST_F(MagneticLassoTest, CorrectionNearAnOutlineInsertsAnAnchor)
{
    Outline({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    ASSERT_EQ(tool->Polygons().size(), 1u);
    // 4 pixels from the top edge's middle: an anchor there, no new outline.
    Press({100, 54});
    ASSERT_EQ(tool->Polygons().size(), 1u);
    // The anchor is the pressed point itself, not its projection (100, 50) on the edge.
    EXPECT_TRUE(tool->Polygons()[0]->Polygon(true).contains(QPoint(100, 54)));
    // Exactly 10 pixels from a vertex and far from edges' middles: a new outline starts.
    Press({50, 40});
    // The distance limit is exclusive: (50, 50) is exactly 10 away and is left alone.
    EXPECT_EQ(tool->Polygons().size(), 2u);
}

TEST_F(MagneticLassoTest, DeletingAPointOfAFourVertexOutlineDeletesIt)
{
    Outline({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    Outline({{200, 50}, {300, 50}, {300, 150}, {250, 180}, {200, 150}});
    ASSERT_EQ(tool->Polygons().size(), 2u);
    // A press on a vertex makes it current; Delete then takes it.
    Press({150, 50});
    // Four vertices would become three, fewer than an outline may have, so the whole outline goes.
    EXPECT_TRUE(Key(Qt::Key_Delete));
    ASSERT_EQ(tool->Polygons().size(), 1u);
    Press({250, 180});
    // Backspace works like Delete. Here five vertices become four, which is still enough to keep
    // the outline.
    Key(Qt::Key_Backspace);
    ASSERT_EQ(tool->Polygons().size(), 1u);
    EXPECT_EQ(tool->Polygons()[0]->Count(), 4);
}

TEST_F(MagneticLassoTest, UndoRedoAndASessionRebuildFromTheEngineWithoutWritingBack)
{
    Outline({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    // Settling after each outline stores them one at a time, so a single undo leads back to the
    // first outline alone.
    Settle();
    const auto first = ToolLassos();
    Outline({{200, 50}, {300, 50}, {300, 150}, {200, 150}});
    Settle();
    const auto both = ToolLassos();
    ASSERT_EQ(both.size(), 2u);
    const int entries = core->GetHistoryCount();

    core->Undo();
    ASSERT_TRUE(WaitUntil([&] { return ToolLassos() == first; }));
    core->Redo();
    ASSERT_TRUE(WaitUntil([&] { return ToolLassos() == both; }));
    Settle();
    // A tool that stored what it had just rebuilt would add an entry here, and after the undo
    // would cut off the redo.
    EXPECT_EQ(core->GetHistoryCount(), entries) << "rebuilding sent nothing back";
    EXPECT_EQ(core->GetHistoryPosition(), entries);

    // A tool made later (a restored session, another panel) starts from the engine's record.
    Destroy(tool);
    tool = Create();
    ASSERT_TRUE(WaitUntil([&] { return ToolLassos() == both; }));
    EXPECT_EQ(core->GetHistoryCount(), entries);
}

TEST_F(MagneticLassoTest, DamagedRecordsAreCutToWhatCanBeUsed)
{
    LassoInfo damaged(PictureCore::IToolsId::BACKGROUND_REMOVE);
    // Two vertices are too few, so this outline is dropped whole.
    damaged.lassos.push_back({{{10, 10, true}, {50, 10, false}}, false});
    // Only the vertex far off the image is cut here. The other four still make an outline.
    damaged.lassos.push_back(
        {{{10, 10, true}, {90, 10, false}, {90, 90, true}, {2000000000, -2000000000, false}, {10, 90, false}}, false});
    // Both indexes point past the ends of their lists, so the record names no usable current
    // outline or point.
    damaged.currentLasso = 7;
    damaged.currentPoint = 99;
    // Capturing starts before the record is applied, since the warnings come while the tool reads
    // it.
    Testing::LogCapture log;
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(PictureCore::ShapeInfo(damaged), handle);
    // Counted after the test's own write, so a repaired record sent back by the tool would show as
    // one more entry.
    const int entries = core->GetHistoryCount();
    ASSERT_TRUE(WaitUntil([&] { return tool->Polygons().size() == 1; }));
    EXPECT_EQ(tool->Polygons()[0]->Polygon(false),
              QPolygon(QVector<QPoint>{QPoint(10, 10), QPoint(90, 10), QPoint(90, 90), QPoint(10, 90)}));
    const std::vector<std::string> warnings = log.Lines(google::GLOG_WARNING);
    const auto logged = [&](const std::string& text) {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Dropped lasso outline"));
    EXPECT_TRUE(logged("outside the image"));
    Settle();
    EXPECT_EQ(core->GetHistoryCount(), entries);
    // Keys need a current outline, which the record could not name.
    EXPECT_FALSE(Key(Qt::Key_Delete));
}

TEST_F(MagneticLassoTest, ResetAllRemovesEveryOutline)
{
    Outline({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    QMetaObject::invokeMethod(tool.get(), "OnResetSelection");
    EXPECT_TRUE(tool->Polygons().empty());
    Settle();
    // The engine keeps its shape after a reset. The next check accepts it either as no longer
    // present or as present with no outlines.
    ASSERT_EQ(core->GetShapes(PictureCore::SHAPE_TYPE_LASSO).size(), 1u);
    EXPECT_TRUE(EngineLassos().empty() || EngineLassos()[0].lassos.empty());
    EXPECT_FALSE(ItemsOf<GreyRegionItem>().front()->isVisible());
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
