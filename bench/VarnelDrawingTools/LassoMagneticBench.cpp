// The magnetic lasso's work side by side with its peers, as ratios:
//  - one snapped vertex (Magnetize's stroke) on the photo at zooms 0.05 to 4, in microseconds;
//  - splitting and merging a 20 000-vertex zig-zag and 50 overlapping outlines against OpenCV's
//    fillPoly plus findContours and Boost.Geometry's union_ of the same outlines, that union
//    also with Boost.Geometry's search for self-crossings, which the split does;
//  - preparing the snapping frames of a 24-megapixel picture with transparency against
//    cvtColor, extractChannel and countNonZero.
#include <BenchApplication.h>
#include <BenchImages.h>
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/DrawingToolLassoMagneticBase.h>
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoOutlines.h>
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoSnapping.h>

#include <PictureCore/IPictureCore.h>

#include <ConfIface/FrameInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <random>

using namespace Zantro;
using namespace Zantro::Varnel::VarnelDrawingTools;

namespace {

using Zantro::Bench::EnsureApplication;
using Zantro::Bench::Seconds;

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint, false, false>;
using BgMulti = bg::model::multi_polygon<BgPolygon>;

// The photo's green, blue and red planes.
boost::intrusive_ptr<Proc::IDataVideo> PhotoPlanes()
{
    // RGB888 gives three bytes a pixel in red, green, blue order, which the 3 * x index below
    // depends on.
    const QImage rgb = QImage(SKIMAGE_DATA_DIR "/chelsea.png").convertToFormat(QImage::Format_RGB888);
    Conf::FrameInfo info;
    info.width = std::uint32_t(rgb.width());
    info.height = std::uint32_t(rgb.height());
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GBRP, info);
    // Indexed by plane, giving the byte within an RGB pixel: plane 0 takes green, plane 1 blue,
    // plane 2 red. For x = 10 the pixel's bytes are 30 to 32, so plane 0 reads byte 31.
    const int channelOfPlane[] = {1, 2, 0};
    for (std::uint8_t c = 0; c < 3; ++c) {
        const Proc::PlaneWritable plane = frame->GetPlane(c);
        // Rows are fetched through constScanLine because QImage pads them to a multiple of four
        // bytes, so y * 3 * width could point into the wrong row.
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                *plane.GetOffsetPtr(std::size_t(x), std::size_t(y)) = rgb.constScanLine(y)[3 * x + channelOfPlane[c]];
    }
    return frame;
}

// The argument is the zoom in percent. The strokes are prepared before the loop, so an iteration
// times a single SnapStroke call plus picking the stroke.
void BM_MagnetizeAtZoom(benchmark::State& state)
{
    const double zoom = double(state.range(0)) / 100.0;
    // The reach is 20 at zoom 1 and grows as the zoom shrinks: argument 5 gives 20 / 0.05 = 400
    // picture pixels, argument 400 gives 5.
    const double reach = 20.0 / zoom;
    // Static, so the photo is decoded once and shared by the four zooms.
    static const auto planes = PhotoPlanes();
    const QRect image(0, 0, int(planes->GetFrameInfo().width), int(planes->GetFrameInfo().height));
    // Strokes just longer than the reach, in every direction, through the photo's middle.
    std::vector<std::pair<QPoint, QPoint>> strokes;
    // The fixed seed restarts at each call, so the zooms are compared on strokes with the same
    // middles and angles.
    std::mt19937 random(1);
    // At zoom 0.05 this is 420 pixels, so an end may lie outside the photo: a horizontal stroke
    // with its middle at x = 180 starts at -30.
    const double length = reach * 1.05;
    for (int i = 0; i < 64; ++i) {
        // Steps of 5.625 degrees round the full circle, so strokes i and i + 32 run in opposite
        // directions.
        const double angle = 2 * M_PI * i / 64;
        const QPointF middle(std::uniform_int_distribution<int>(180, 270)(random),
                             std::uniform_int_distribution<int>(120, 180)(random));
        const QPointF half(length / 2 * std::cos(angle), length / 2 * std::sin(angle));
        strokes.emplace_back((middle - half).toPoint(), (middle + half).toPoint());
    }
    std::size_t next = 0;
    for (auto _ : state) {
        // The library chooses the iteration count, so the index wraps round and the time averages
        // over the directions.
        const auto& [from, to] = strokes[next++ % strokes.size()];
        benchmark::DoNotOptimize(LassoSnapping::SnapStroke(from, to, reach, planes, image, from));
    }
    state.counters["reach_px"] = reach;
}
BENCHMARK(BM_MagnetizeAtZoom)->Arg(5)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

std::vector<cv::Point> Cv(const QPolygon& polygon)
{
    std::vector<cv::Point> points;
    points.reserve(std::size_t(polygon.size()));
    for (const QPoint& p : polygon)
        points.emplace_back(p.x(), p.y());
    return points;
}

BgPolygon Bg(const QPolygon& polygon)
{
    BgPolygon result;
    for (const QPoint& p : polygon)
        result.outer().push_back({double(p.x()), double(p.y())});
    // The polygon type is declared counter-clockwise and open. correct reverses a ring wound the
    // other way and drops a repeated closing point; without it a clockwise outline would have
    // negative area and the union would be wrong.
    bg::correct(result);
    return result;
}

// Ours (each outline split, then all merged) against the mask route of OpenCV and the exact
// union of Boost.Geometry, on the same outlines.
void CompareMerge(benchmark::State& state, const std::vector<QPolygon>& polygons, const QSize& size)
{
    std::vector<LassoOutlines::Outline> outlines;
    for (const QPolygon& polygon : polygons)
        outlines.push_back({polygon, {}, false});
    // Seconds summed over the iterations. Only ours is also reported as the iteration time; the
    // peers run in the same iterations but show up solely in the ratios.
    double ours = 0, mask = 0, exact = 0, checked = 0;
    LassoOutlines::Merged merged;
    BgMulti united;
    for (auto _ : state) {
        const double t = Seconds([&] {
            for (const QPolygon& polygon : polygons)
                benchmark::DoNotOptimize(LassoOutlines::Decompose(polygon, true));
            merged = LassoOutlines::MergeOutlines(false, outlines, size, {});
        });
        state.SetIterationTime(t);
        ours += t;
        mask += Seconds([&] {
            cv::Mat canvas = cv::Mat::zeros(size.height(), size.width(), CV_8U);
            // One call per outline, since fillPoly applies the even-odd rule across the rings of a
            // call: two overlapping circles drawn together would leave their overlap empty.
            for (const QPolygon& polygon : polygons)
                cv::fillPoly(canvas, std::vector<std::vector<cv::Point>>{Cv(polygon)}, cv::Scalar(255));
            std::vector<std::vector<cv::Point>> contours;
            std::vector<cv::Vec4i> hierarchy;
            // RETR_CCOMP returns the borders of holes as well as the outer ones, so the mask route
            // also yields holes.
            cv::findContours(canvas, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_NONE);
            benchmark::DoNotOptimize(contours.size());
        });
        exact += Seconds([&] {
            // united outlives the loop for the comparison below, so it has to be emptied or an
            // iteration would start from the previous result.
            united.clear();
            for (const QPolygon& polygon : polygons) {
                BgMulti next;
                // The result goes into a separate polygon and is swapped in, so the next outline
                // is joined to everything merged so far.
                bg::union_(united, Bg(polygon), next);
                united.swap(next);
            }
            benchmark::DoNotOptimize(united.size());
        });
        // Ours also looks for the points where an outline crosses itself, which the union
        // leaves out: Boost.Geometry's own search for them, on each outline.
        checked += Seconds([&] {
            for (const QPolygon& polygon : polygons)
                benchmark::DoNotOptimize(bg::intersects(Bg(polygon)));
        });
    }
    // The self-crossing search was timed alone; adding the union's total makes it the cost of
    // both.
    checked += exact;
    // The peer's answer is the exact union: ours, drawn the same way, must cover the same pixels.
    const auto draw = [&size](const std::vector<std::vector<cv::Point>>& rings) {
        cv::Mat canvas = cv::Mat::zeros(size.height(), size.width(), CV_8U);
        cv::fillPoly(canvas, rings, cv::Scalar(255));
        return canvas;
    };
    std::vector<std::vector<cv::Point>> ourRings, exactRings;
    for (const LassoOutlines::Loop& loop : merged.loops)
        ourRings.push_back(Cv(loop.first));
    for (const BgPolygon& polygon : united) {
        const auto ring = [](const auto& points) {
            std::vector<cv::Point> out;
            // Crossing points of the union may be fractional, while fillPoly is given whole pixels
            // here, so they are rounded to the nearest one.
            for (const BgPoint& p : points)
                out.emplace_back(int(std::lround(p.x())), int(std::lround(p.y())));
            return out;
        };
        exactRings.push_back(ring(polygon.outer()));
        for (const auto& inner : polygon.inners())
            exactRings.push_back(ring(inner));
    }
    const cv::Mat ourMask = draw(ourRings), exactMask = draw(exactRings);
    // At least 1, so an empty union does not cause a division by zero.
    const double area = std::max(1, cv::countNonZero(exactMask));
    const double differing = cv::countNonZero(ourMask != exactMask) / area;
    state.counters["differs_from_union"] = differing;
    // With a union of 200 000 pixels, 2 000 differing pixels give exactly 0.01 and pass; one more
    // marks the run as failed.
    if (differing > 0.01)
        state.SkipWithError("the merged outlines differ from Boost.Geometry's union");
    state.counters["loops"] = double(merged.loops.size());
    // Below 1 means ours is faster. With totals of 30 for ours, 20 for the mask and 60 for the
    // union, this is 1.5 and vs_boost_union is 0.5.
    state.counters["vs_faster_peer"] = ours / std::min(mask, exact);
    state.counters["vs_cv_mask"] = ours / mask;
    state.counters["vs_boost_union"] = ours / exact;
    state.counters["vs_boost_checked_union"] = ours / checked;
}

void BM_MergeZigZag20000(benchmark::State& state)
{
    // A traced edge: 20 000 vertices a pixel apart, six pixels up and down, closed below.
    QPolygon zigzag;
    // These 19 998 points and the two below make 20 000. The sine moves the edge by at most 40, so
    // y stays within 60 to 146, clear of the closing edge at 250.
    for (int i = 0; i < 19998; ++i)
        zigzag << QPoint(i, 100 + (i % 2 ? 6 : 0) + int(40 * std::sin(i / 900.0)));
    zigzag << QPoint(19997, 250) << QPoint(0, 250);
    CompareMerge(state, {zigzag}, QSize(20000, 300));
}
// Manual time makes the library use the value given to SetIterationTime; otherwise the peers' work
// in the loop would be counted too.
BENCHMARK(BM_MergeZigZag20000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_Merge50Overlapping(benchmark::State& state)
{
    std::mt19937 random(50);
    // With a radius of 120 the circles stay within 30 to 970, so the 1000 x 1000 canvas clips none
    // of them.
    std::uniform_int_distribution<int> centre(150, 850);
    std::vector<QPolygon> circles;
    for (int k = 0; k < 50; ++k) {
        const QPoint c(centre(random), centre(random));
        QPolygon circle;
        for (int i = 0; i < 64; ++i)
            circle << c + QPointF(120 * std::cos(2 * M_PI * i / 64), 120 * std::sin(2 * M_PI * i / 64)).toPoint();
        circles.push_back(circle);
    }
    CompareMerge(state, circles, QSize(1000, 1000));
}
BENCHMARK(BM_Merge50Overlapping)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// A lasso whose frame preparation can be asked for directly.
class FramesLasso : public DrawingToolLassoMagneticBase
{
public:
    FramesLasso(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
        : DrawingToolLassoMagneticBase(view, drawer)
    {}
    std::string TrackOnceEventName() override { return {}; }
    void PrepareFrames() { HandleFrameInternal({}); }
};

void BM_InitFrames24Mpx(benchmark::State& state)
{
    // Has to come first: Qt requires an application object before a widget such as the
    // QGraphicsView below is created.
    EnsureApplication();
    // Declared before the core so that it is destroyed after it; the folder holds both the picture
    // and the session path.
    QTemporaryDir dir;
    // 6000 x 4000 with a fully transparent band at the bottom: the mask is kept.
    QImage picture(6000, 4000, QImage::Format_ARGB32);
    picture.fill(QColor(90, 140, 200));
    // The last 100 rows, 600 000 of 24 million pixels. The cast makes fill_n count pixels instead
    // of bytes.
    for (int y = 3900; y < 4000; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), picture.width(), qRgba(0, 0, 0, 0));
    const QString path = dir.filePath("picture.png");
    // For PNG, quality 100 means the least compression, not a loss of detail, so the alpha band
    // survives exactly.
    picture.save(path, "PNG", 100);
    PictureCore::IPictureCore::Initializer init;
    init.path = ioPath(path.toStdString());
    init.sessionId = "bench";
    init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
    const auto core = PictureCore::IPictureCore::Create(init);
    QGraphicsScene scene(0, 0, picture.width(), picture.height());
    QGraphicsView view(&scene);
    boost::intrusive_ptr<FramesLasso> lasso(new FramesLasso(view, core));
    const auto frame = core->GetCurrentImage();
    const cv::Mat bgra = Bench::MatOf(frame->GetConstPlane(0), 4);
    double ours = 0, peer = 0;
    for (auto _ : state) {
        const double t = Seconds([&] { lasso->PrepareFrames(); });
        state.SetIterationTime(t);
        ours += t;
        peer += Seconds([&] {
            cv::Mat bgr, alpha;
            cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
            // Channel 3 is alpha in BGRA order.
            cv::extractChannel(bgra, alpha, 3);
            benchmark::DoNotOptimize(cv::countNonZero(alpha));
        });
    }
    state.counters["vs_cv"] = ours / peer;
    // Releases the lasso while the view, scene and core it was built on still exist.
    lasso.reset();
}
BENCHMARK(BM_InitFrames24Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
