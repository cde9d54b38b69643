

/*
 * Checks the lasso's scene items on a plain graphics scene and view, without the engine: editing
 * an outline, noticing the cursor's return to its start, shading regions, and painting the moving
 * dashes. The editing and near-start tests work on values, while the painting tests compare pixels
 * with reference pictures drawn by a plain QPainter. The dash tests share one closed outline of
 * 600 points in a shown view. They need the event loop to run, because the dashes move and repaint
 * through it, and the changes made in one test build on each other.
 */
#include <VarnelDrawingTools/SceneItems/GreyRegionItem.h>
#include <VarnelDrawingTools/SceneItems/LassoEndCircle.h>
#include <VarnelDrawingTools/SceneItems/PathItem.h>
#include <VarnelUtil/UI/PointPositionFix.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

// Lists the path's elements as they are stored, including the starting move. A closed outline
// therefore shows its first point twice: four points give five elements.
std::vector<QPointF> Elements(const PathItem& item)
{
    std::vector<QPointF> points;
    const QPainterPath path = item.path();
    for (int i = 0; i < path.elementCount(); ++i)
        points.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
    return points;
}

class OutlineItemsTest : public ::testing::Test
{
protected:
    OutlineItemsTest() : view(&scene) { view.resize(500, 400); }

    // The scene is declared before the view, so it exists when the view is attached to it and
    // outlives the view.
    QGraphicsScene scene{0, 0, 400, 300};
    QGraphicsView view;
};

TEST_F(OutlineItemsTest, PathOperationsKeepTheOutlineAndItsClosingPoint)
{
    // The outline is a, b, c, e in that order; x is the point the operations bring in.
    const QPoint a(2, 3), b(10, 3), c(10, 10), e(2, 10), x(5, 5);
    struct Case
    {
        const char* name;
        bool closed;
        std::function<void(PathItem&)> operation;
        std::vector<QPointF> elements;
        bool closedAfter;
    };
    // Indexes count from 0 and the end of a deleted run is exclusive: DeletePoints(1, 3) removes b
    // and c and leaves a, e. Whatever changes the first point of a closed outline must move the
    // closing point with it, or the outline would close on a point it no longer has.
    const Case cases[] = {
        {"insert inside", false, [&](PathItem& p) { p.InsertPoint(2, x); }, {a, b, x, c, e}, false},
        {"insert first", false, [&](PathItem& p) { p.InsertPoint(0, x); }, {x, a, b, c, e}, false},
        {"insert first of a closed outline", true, [&](PathItem& p) { p.InsertPoint(0, x); }, {x, a, b, c, e, x}, true},
        {"set past the end appends", false, [&](PathItem& p) { p.SetPoint(4, x); }, {a, b, c, e, x}, false},
        {"set the first of a closed outline moves its closing point",
         true,
         [&](PathItem& p) { p.SetPoint(0, x); },
         {x, b, c, e, x},
         true},
        {"delete the first of a closed outline closes through the next",
         true,
         [&](PathItem& p) { p.DeletePoints(0, 1); },
         {b, c, e, b},
         true},
        {"delete a run", false, [&](PathItem& p) { p.DeletePoints(1, 3); }, {a, e}, false},
        {"delete the last", false, [&](PathItem& p) { p.DeletePoint(3); }, {a, b, c}, false},
        {"close a closed outline", true, [&](PathItem& p) { p.Close(); }, {a, b, c, e, a}, true},
        {"open an open outline", false, [&](PathItem& p) { p.Open(); }, {a, b, c, e}, false},
        {"open a closed outline", true, [&](PathItem& p) { p.Open(); }, {a, b, c, e}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PathItem path(view, false);
        EXPECT_TRUE(path.IsEmpty());
        path.AddPoint(a);
        EXPECT_EQ(Elements(path), std::vector<QPointF>{a}) << "the first point is the path's start only";
        // One point draws nothing, so the path still counts as empty although it holds an element.
        EXPECT_TRUE(path.IsEmpty());
        for (const QPoint& p : {b, c, e})
            path.AddPoint(p);
        // Closing comes after all points are in and before the operation, which therefore meets
        // the finished closing point.
        if (test.closed)
            path.Close();
        test.operation(path);
        EXPECT_EQ(Elements(path), test.elements);
        EXPECT_EQ(path.IsClosed(), test.closedAfter);
        EXPECT_FALSE(path.IsEmpty());
    }
}

TEST_F(OutlineItemsTest, TheEndCircleSaysNearOnceWhenTheCursorComesBackInViewPixels)
{
    // One circle goes through all cases, so their order matters. It reports near only while
    // pulsing and stops the pulse in doing so; the cursor must go at least 20 view pixels away to
    // start it again.
    struct Case
    {
        const char* name;
        double zoom;
        QPoint cursor;
        bool near;
        bool pulsing;
    };
    // The start is (100, 100), left of and above the scene's centre: no pixel fix.
    const Case cases[] = {
        {"close to a fresh start", 1.0, {105, 100}, false, false},
        {"away starts the pulse", 1.0, {130, 100}, false, true},
        {"still 20 pixels away", 1.0, {120, 100}, false, true},
        {"back within 20", 1.0, {110, 100}, true, false},
        {"staying near", 1.0, {105, 100}, false, false},
        {"11 image pixels are 22 view pixels at 200 %", 2.0, {111, 100}, false, true},
        {"9 image pixels are 18", 2.0, {109, 100}, true, false},
    };
    LassoEndCircle circle(&view);
    circle.SetStart({100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // scale() multiplies the current transform, so without the reset the second case at 2.0
        // would be at 4.0.
        view.resetTransform();
        view.scale(c.zoom, c.zoom);
        // IsNear also starts and stops the pulse. It is called once per case and before IsPulsing,
        // as a second call would already see the changed state.
        EXPECT_EQ(circle.IsNear(c.cursor), c.near);
        EXPECT_EQ(circle.IsPulsing(), c.pulsing);
    }
    // Paints only while it pulses.
    QImage canvas(view.viewport()->size(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    circle.Paint(&canvas);
    // The last case left the circle without a pulse, so painting must not touch a single pixel.
    EXPECT_EQ(canvas, [&] {
        QImage blank(canvas.size(), QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }());
    // Far from the start, this call sets the pulse going again so that there is something to
    // paint.
    circle.IsNear({200, 200});
    ASSERT_TRUE(circle.IsPulsing());
    circle.Paint(&canvas);
    // The zoom is still 2 from the last case, so the start is mapped through the view to find its
    // pixel.
    const QPoint centre = view.mapFromScene(QPointF(100, 100));
    EXPECT_GT(qAlpha(canvas.pixel(centre)), 0);
    circle.SetStart({0, 0});
    EXPECT_FALSE(circle.IsPulsing()) << "a new start stops the pulse";
}

TEST_F(OutlineItemsTest, TheGreyRegionShadesWhatAnOddEvenFillOfTheSameRegionsCovers)
{
    // A self-crossing star (its centre is outside under odd-even filling) and a square hole.
    const QPolygon star({{200, 20}, {260, 280}, {60, 110}, {340, 110}, {140, 280}});
    const QPolygon hole({{20, 20}, {120, 20}, {120, 90}, {20, 90}});
    using Regions = GreyRegionItem::Regions;
    // In a region, true shades the polygon and false cuts it out.
    struct Case
    {
        const char* name;
        Regions regions;
        std::function<QPainterPath()> expected;
    };
    // addPolygon leaves the outline open, so closeSubpath joins the last point to the first.
    const auto fill = [](const QPolygon& polygon) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addPolygon(polygon);
        path.closeSubpath();
        return path;
    };
    // The base to cut from when a case has no shaded region. The lone square then leaves 400 x 300
    // - 100 x 70 = 113000 shaded.
    const auto all = [&] {
        QPainterPath path;
        path.addRect(scene.sceneRect());
        return path;
    };
    const Case cases[] = {
        {"one shaded star",
         {{star, true}},
         [&] {
             return fill(star);
         }},
        {"one cut-out square shades the rest",
         {{hole, false}},
         [&] {
             return all().subtracted(fill(hole));
         }},
        {"shaded star with the square cut out",
         {{star, true}, {hole, false}},
         [&] {
             return fill(star).subtracted(fill(hole));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene owns the item once it is added. Deleting it at the end of the case takes it
        // out of the scene, so the next case starts with a single item.
        auto* item = new GreyRegionItem;
        scene.addItem(item);
        // The case table is const, so Update is given a copy.
        item->Update(Regions(c.regions));
        // Update takes the rectangle from the scene, so the item must be added before it.
        EXPECT_EQ(item->rect(), scene.sceneRect());

        // The image has the scene's size and the painter no transform, so one scene unit is one
        // pixel.
        QImage painted(400, 300, QImage::Format_ARGB32);
        painted.fill(Qt::white);
        {
            // The block ends the painter before the image's pixels are read.
            QPainter painter(&painted);
            QStyleOptionGraphicsItem option;
            item->paint(&painter, &option, nullptr);
        }
        QImage expected(400, 300, QImage::Format_ARGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.fillPath(c.expected(), QColor(0, 0, 0, 128));
        }
        // Rasterisers may round a pixel on an edge either way, and the rectangle's outline
        // doubles the shade on the scene's border: those pixels are left out.
        QPainterPathStroker stroker;
        // A width of 2 covers one pixel on either side of an edge.
        stroker.setWidth(2.0);
        // The edges of both polygons are left out in every case, even where only one of them is
        // used.
        QPainterPath edges = stroker.createStroke(fill(star)).united(stroker.createStroke(fill(hole)));
        int differing = 0;
        int shaded = 0;
        for (int y = 1; y < 299; ++y) {
            for (int x = 1; x < 399; ++x) {
                // The test point is the pixel's centre, hence the added 0.5.
                if (edges.contains(QPointF(x + 0.5, y + 0.5)))
                    continue;
                differing += painted.pixel(x, y) != expected.pixel(x, y);
                shaded += painted.pixel(x, y) != qRgb(255, 255, 255);
            }
        }
        EXPECT_EQ(differing, 0);
        // Two blank pictures would also agree, so a minimum of shaded pixels is asked for.
        EXPECT_GT(shaded, 10000);
        delete item;
    }

    GreyRegionItem outside;
    outside.Update({{star, true}});
    EXPECT_EQ(outside.rect(), QRectF()) << "not in a scene: the rectangle stays";
}

// The outline as drawn straight onto the view with its pens, at every dash offset it can take.
class PathFramesTest : public OutlineItemsTest
{
protected:
    // The outline is an ellipse with 23 waves. Its radius factor runs from 0.94 to 1.06, so x
    // stays within about 20 to 380 and y within 23 to 277, inside the 400 x 300 scene. The
    // rectangle gives the line two background colours to cross.
    PathFramesTest()
    {
        scene.setBackgroundBrush(QColor(90, 140, 200));
        scene.addRect(40, 40, 150, 120, Qt::NoPen, QColor(230, 200, 60));
        for (int i = 0; i < 600; ++i) {
            const double a = 2 * M_PI * i / 600, r = 1 + 0.06 * std::sin(a * 23);
            item->AddPoint(QPointF(200 + 170 * r * std::cos(a), 150 + 120 * r * std::sin(a)).toPoint());
        }
        item->Close();
        scene.addItem(item);
        // The view has to be shown, or it would receive no paint events to record.
        view.show();
    }

    // Renders the viewport at once, without waiting for a pending repaint, and in one fixed format
    // so that pixels can be compared directly.
    QImage Grab() { return view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    // Returns one picture for each dash offset and the bare background as the last entry, which
    // callers take with back(). The item is hidden and shown again on the way, which asks for
    // repaints, so do not call this while repaints are being recorded.
    std::vector<QImage> Direct()
    {
        item->hide();
        const QImage background = Grab();
        item->show();
        // Maps the item's own coordinates to viewport pixels, including the current zoom and
        // scroll position.
        const QTransform t = item->deviceTransform(view.viewportTransform());
        QPolygonF polygon;
        const QPainterPath path = item->path();
        for (int i = 0; i < path.elementCount(); ++i)
            polygon << FixMapPointHack(scene.sceneRect().center(), t, {path.elementAt(i).x, path.elementAt(i).y});
        std::vector<QImage> frames;
        // The pattern of 5 on and 5 off repeats after 10, so -9 to 9 covers every whole offset in
        // both marching directions.
        for (int offset = -9; offset <= 9; ++offset) {
            QImage frame = background;
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            QPen pen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.drawPolyline(polygon);
            // White dashes go over the solid black line, which stays visible in the gaps. Dash
            // lengths count in pen widths: 5 x 1.5 is 7.5 pixels.
            pen.setColor(Qt::white);
            pen.setDashPattern({5, 5});
            pen.setDashOffset(offset);
            painter.setPen(pen);
            painter.drawPolyline(polygon);
            // The painter is still open on the frame here, so QImage makes a deep copy for the
            // list.
            frames.push_back(frame);
        }
        frames.push_back(background);
        return frames;
    }

    // The largest channel difference from the nearest of `frames`.
    static int Nearest(const QImage& shown, const std::vector<QImage>& frames)
    {
        // Channel differences reach 255 at most, so 256 gives way to the first frame. The result
        // is the smallest of the frames' worst differences: frames that are off by 40 and by 1
        // give 1. The frames must be as large as the shown picture.
        int best = 256;
        for (const QImage& frame : frames) {
            int worst = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb a = shown.pixel(x, y), b = frame.pixel(x, y);
                    worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
                }
            best = std::min(best, worst);
        }
        return best;
    }

    // The regions the view repaints over the next `ms` milliseconds.
    std::vector<QRegion> PaintedWithin(int ms)
    {
        std::vector<QRegion> painted;
        // Watches the viewport's events without taking them: it returns false, so each paint still
        // happens.
        struct Recorder : QObject
        {
            std::vector<QRegion>& regions;
            explicit Recorder(std::vector<QRegion>& r) : regions(r) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    regions.push_back(static_cast<QPaintEvent*>(e)->region());
                return false;
            }
        } recorder(painted);
        view.viewport()->installEventFilter(&recorder);
        // qWait keeps the event loop running. A plain sleep would stop the dashes and record
        // nothing.
        QTest::qWait(ms);
        view.viewport()->removeEventFilter(&recorder);
        return painted;
    }

    // The rectangles of a QRegion do not overlap, so their areas can simply be added. Widening to
    // long comes before the multiplication.
    static long Area(const QRegion& region)
    {
        long area = 0;
        for (const QRect& r : region)
            area += long(r.width()) * r.height();
        return area;
    }

    // Made before the constructor's body fills it; the scene owns it from addItem on.
    PathItem* item = new PathItem(view, false);
};

TEST_F(PathFramesTest, OnceItsFramesAreHeldATickRepaintsOnlyTheTilesTheLineCrosses)
{
    QTest::qWait(800); // the first round of dash offsets draws every frame once
    const std::vector<QRegion> painted = PaintedWithin(120);
    ASSERT_FALSE(painted.empty()) << "the dashes march";

    // Drawn only after the recording, since Direct itself causes repaints.
    const std::vector<QImage> frames = Direct();
    const QImage& background = frames.back();
    const QRect outline = view.mapFromScene(item->sceneBoundingRect()).boundingRect();
    for (const QRegion& region : painted) {
        EXPECT_LT(Area(region), long(outline.width()) * outline.height() / 2)
            << "a tick repaints the line, not its box";
        // The last entry is the background and is skipped. Every pixel that any offset draws must
        // be in the region, because a tick has to paint the new dashes and also clear the old
        // ones. The assertion stops at the first miss instead of reporting thousands.
        for (size_t f = 0; f + 1 < frames.size(); ++f)
            for (int y = 0; y < background.height(); ++y)
                for (int x = 0; x < background.width(); ++x)
                    if (frames[f].pixel(x, y) != background.pixel(x, y)) {
                        ASSERT_TRUE(region.contains(QPoint(x, y))) << "a drawn pixel at " << x << "," << y;
                    }
    }
}

TEST_F(PathFramesTest, AfterAChangeTheTicksLeaveTheDrawingOfTheFramesBesideTheWindow)
{
    // The changes add up: the view is zoomed out with the added point already in the outline.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a point added",
         [&] {
             item->AddPoint({390, 290});
         }},
        {"zoomed out",
         [&] {
             view.scale(0.8, 0.8);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Lets the dashes run for a while, so the change meets an outline that is already
        // marching.
        QTest::qWait(600);
        change();
        // The repaints the change itself asks for, and the paint at the new placement.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        // Forces the full paint at the new placement before recording starts, so that it is not
        // taken for a tick's repaint.
        Grab();
        const std::vector<QRegion> painted = PaintedWithin(600);
        ASSERT_FALSE(painted.empty()) << "the dashes march again";
        // Measured after the change, because both the added point and the zoom alter the box.
        const QRect outline = view.mapFromScene(item->sceneBoundingRect()).boundingRect();
        for (const QRegion& region : painted) {
            EXPECT_LT(Area(region), long(outline.width()) * outline.height() / 2)
                << "no tick repaints the outline's box";
        }
    }
}

TEST_F(PathFramesTest, TheViewShowsTheOutlineAsDrawnDirectlyAfterEveryChange)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
    };
    // The cases run in order on the same item and view, so each change comes on top of the earlier
    // ones.
    const Case cases[] = {
        {"settled",
         [] {
             QTest::qWait(600);
         }},
        {"a point added",
         [&] {
             item->AddPoint({390, 290});
         }},
        {"a point moved",
         [&] {
             item->SetPoint(5, QPointF(20, 20));
         }},
        {"zoomed in",
         [&] {
             view.scale(2, 2);
         }},
        {"scrolled",
         [&] {
             // At the doubled zoom the scene takes 800 x 600 pixels, more than the 500 x 400 view,
             // so there is room to scroll.
             view.centerOn(300, 200);
         }},
        {"marching backward",
         [&] {
             item->SetBackwardDirection(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grab(); // frames held for what was there before
        c.change();
        // No wait follows the change, so a frame kept from the old state would show here. The dash
        // offset of the moment is unknown, which is why the nearest drawing counts; a difference
        // of 1 per channel is allowed.
        EXPECT_LE(Nearest(Grab(), Direct()), 1);
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
