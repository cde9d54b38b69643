// Edge snapping on synthetic frames: step edges, image corners and borders, uniform areas and
// the tie rules; and the nearest outline place at the distances that decide a correction.
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoSnapping.h>

#include <ConfIface/FrameInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

using namespace LassoSnapping;

constexpr double REACH = 20.0;

// A three-plane frame whose sample of plane c at (x, y) is value(c, x, y).
boost::intrusive_ptr<Proc::IDataVideo> Frame(int w, int h, const std::function<int(int, int, int)>& value)
{
    Conf::FrameInfo info;
    info.width = std::uint32_t(w);
    info.height = std::uint32_t(h);
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GBRP, info);
    for (std::uint8_t c = 0; c < 3; ++c) {
        const Proc::PlaneWritable plane = frame->GetPlane(c);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                *plane.GetOffsetPtr(std::size_t(x), std::size_t(y)) = std::uint8_t(value(c, x, y));
    }
    return frame;
}

std::optional<QPoint> Snap(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const QPoint& from, const QPoint& to,
                           const QPoint& last = {-100, -100})
{
    const QRect image(0, 0, int(frame ? frame->GetFrameInfo().width : 100),
                      int(frame ? frame->GetFrameInfo().height : 100));
    return SnapStroke(from, to, REACH, frame, image, last);
}

TEST(LassoSnapping, CornerZones)
{
    const QSize size(100, 80);
    struct Case
    {
        QPoint p;
        std::optional<QPoint> corner;
    };
    const Case cases[] = {{{0, 0}, QPoint(0, 0)},    {{-5, -1}, QPoint(0, 0)},    {{-1, 85}, QPoint(0, 79)},
                          {{99, -3}, QPoint(99, 0)}, {{120, 79}, QPoint(99, 79)}, {{-3, 5}, std::nullopt},
                          {{50, 0}, std::nullopt},   {{98, 78}, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(CornerOf(c.p, size), c.corner) << c.p.x() << "," << c.p.y();
}

TEST(LassoSnapping, StepEdgeCornersBordersAndUniformAreas)
{
    // Plane 1 steps from 0 to 200 at column 50.
    const auto step = Frame(100, 100, [](int c, int x, int) { return c == 1 && x >= 50 ? 200 : 0; });
    const auto uniform = Frame(100, 100, [](int, int, int) { return 90; });
    struct Case
    {
        const char* name;
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        QPoint from, to, last;
        std::optional<QPoint> expected;
    };
    const Case cases[] = {
        {"a stroke shorter than the reach adds nothing", step, {48, 30}, {48, 49}, {-100, -100}, std::nullopt},
        {"down along the edge: the sample before the step", step, {48, 20}, {48, 60}, {-100, -100}, QPoint(49, 40)},
        {"up along the edge: the order across turns", step, {48, 60}, {48, 20}, {-100, -100}, QPoint(50, 40)},
        {"a uniform area: the stroke's middle", uniform, {20, 20}, {60, 60}, {-100, -100}, QPoint(40, 40)},
        {"a stroke's middle in a corner zone", step, {90, 90}, {110, 112}, {-100, -100}, QPoint(99, 99)},
        {"the first sample on the left border wins", step, {5, 20}, {5, 60}, {-100, -100}, QPoint(0, 40)},
        {"else the last sample on the bottom border wins", step, {60, 95}, {20, 95}, {-100, -100}, QPoint(40, 99)},
        {"every sample off the image: the middle clamped", step, {-23, 5}, {17, 5}, {50, 50}, QPoint(0, 5)},
        {"clamped within reach of the last vertex: nothing", step, {-23, 5}, {17, 5}, {5, 5}, std::nullopt},
        {"the snapped point is the last vertex: nothing", step, {48, 20}, {48, 60}, {49, 40}, std::nullopt},
        {"without an edge frame: the cursor, kept on the image",
         nullptr,
         {10, 10},
         {10, 130},
         {-100, -100},
         QPoint(10, 99)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Snap(c.frame, c.from, c.to, c.last), c.expected) << c.name;
}

TEST(LassoSnapping, TiesGoToTheLowerPlaneThenTheMinusSide)
{
    // Equal steps in planes 1 and 2 at different columns: plane 1's wins.
    const auto planes = Frame(100, 100, [](int c, int x, int) {
        if (c == 1)
            return x >= 52 ? 100 : 0;
        if (c == 2)
            return x >= 45 ? 100 : 0;
        return 0;
    });
    EXPECT_EQ(Snap(planes, {48, 20}, {48, 60}), QPoint(51, 40));
    // Two equal steps in one plane: the one nearer the minus side (left, going down).
    const auto twice = Frame(100, 100, [](int c, int x, int) { return c == 0 && x >= 44 && x < 53 ? 100 : 0; });
    EXPECT_EQ(Snap(twice, {48, 20}, {48, 60}), QPoint(43, 40));
    EXPECT_EQ(Snap(twice, {48, 60}, {48, 20}), QPoint(53, 40)) << "going up the minus side is the right";
    // A larger step later beats an earlier smaller one.
    const auto graded =
        Frame(100, 100, [](int c, int x, int) { return c == 0 ? (x >= 44 ? 30 : 0) + (x >= 52 ? 90 : 0) : 0; });
    EXPECT_EQ(Snap(graded, {48, 20}, {48, 60}), QPoint(51, 40));
}

TEST(LassoSnapping, NearestPlaceAtTheCorrectionDistances)
{
    const std::vector<QPolygon> triangle{QPolygon(QVector<QPoint>{QPoint(0, 0), QPoint(100, 0), QPoint(50, 9)})};
    // The vertex is 7 away, the edge's line 2: twice 2 is less than 7, the edge wins.
    const auto edge = NearestPlace(triangle, {50, 2});
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->outline, 0);
    EXPECT_EQ(edge->vertex, 1);
    EXPECT_TRUE(edge->onEdge);
    EXPECT_DOUBLE_EQ(edge->distance, 4.0);
    // Projected at 0.95 of the edge: only the vertex counts.
    const std::vector<QPolygon> right{QPolygon(QVector<QPoint>{QPoint(0, 0), QPoint(100, 0), QPoint(100, 50)})};
    const auto vertex = NearestPlace(right, {95, 2});
    ASSERT_TRUE(vertex);
    EXPECT_EQ(vertex->vertex, 1);
    EXPECT_FALSE(vertex->onEdge);
    EXPECT_NEAR(vertex->distance, std::hypot(5.0, 2.0), 1e-5);
    // The second outline's vertex is nearer.
    const auto second =
        NearestPlace({right[0], QPolygon(QVector<QPoint>{QPoint(200, 200), QPoint(96, 3), QPoint(200, 0)})}, {95, 2});
    EXPECT_EQ(second->outline, 1);
    EXPECT_EQ(second->vertex, 1);
    EXPECT_FALSE(NearestPlace({QPolygon()}, {1, 1}));
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
