// The marking frame's steps of background removal against OpenCV doing the same one step at a
// time: the marks reduced for the cut and the found foreground merged back.
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/Internal/RemoveBackgroundStage.h>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <iterator>

namespace Zantro::PictureCore::Test {
namespace {

namespace Stage = Internal::RemoveBackgroundStage;
using Brush = IPictureCoreBrush;

// Strokes of every marking index, one-pixel dots among them, over a photo's worth of zeros.
cv::Mat Scribbles(cv::Size size, std::uint64_t seed)
{
    cv::RNG rng(seed);
    cv::Mat marks(size, CV_8U, cv::Scalar(0));
    for (int i = 0; i < 200; ++i) {
        const cv::Point a(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Point b(rng.uniform(0, size.width), rng.uniform(0, size.height));
        cv::line(marks, a, b, cv::Scalar(rng.uniform(1, 5)), rng.uniform(1, 6));
    }
    for (int i = 0; i < 5000; ++i)
        marks.at<std::uint8_t>(rng.uniform(0, size.height), rng.uniform(0, size.width)) =
            std::uint8_t(rng.uniform(0, 6));
    return marks;
}

// Each kind reduced by OpenCV on its own plane, kept where any of it is left, foreground last.
cv::Mat ReducedByOpenCv(const cv::Mat& marks, cv::Size size)
{
    cv::Mat fore;
    cv::Mat back;
    cv::resize(marks == Brush::INDEX_SELECT_FOREGROUND, fore, size, 0, 0, cv::INTER_AREA);
    cv::resize(marks == Brush::INDEX_SELECT_BACKGROUND, back, size, 0, 0, cv::INTER_AREA);
    cv::Mat out(size, CV_8U, cv::Scalar(0));
    out.setTo(Brush::INDEX_SELECT_BACKGROUND, back > 0);
    out.setTo(Brush::INDEX_SELECT_FOREGROUND, fore > 0);
    return out;
}

TEST(RemoveBackgroundStageTest, ReducedMarksAreEachKindReducedByOpenCvOnItsOwn)
{
    // Reductions by a fraction, by whole numbers (OpenCV's integer path) and of odd shapes.
    const struct
    {
        cv::Size full, small;
    } cases[] = {
        {{4000, 3000}, {1024, 768}}, {{2048, 1536}, {1024, 768}}, {{3001, 1999}, {1024, 682}},
        {{5000, 700}, {1024, 143}},  {{1030, 2000}, {527, 1024}}, {{4096, 4096}, {1024, 1024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.full << " to " << c.small);
        const cv::Mat marks = Scribbles(c.full, std::uint64_t(c.full.area()));
        const cv::Mat reduced = Stage::ReducedMarks(marks, c.small);
        ASSERT_EQ(reduced.size(), c.small);
        ASSERT_EQ(reduced.type(), CV_8U);
        EXPECT_EQ(cv::countNonZero(reduced != ReducedByOpenCv(marks, c.small)), 0);
    }
}

TEST(RemoveBackgroundStageTest, MergeFoundKeepsTheUsersMarksAndThresholdsTheRestAtHalf)
{
    constexpr std::uint8_t FOUND = Brush::INDEX_SELECT_FOUND;
    const struct
    {
        std::uint8_t mark, found, merged;
    } cases[] = {
        {0, 0, 0},
        {0, 127, 0},
        {0, 128, FOUND},
        {0, 255, FOUND},
        {FOUND, 127, 0},
        {FOUND, 200, FOUND},
        {Brush::INDEX_SELECT_REFINE_EDGE, 128, FOUND},
        {Brush::INDEX_OPAQUE, 0, 0},
        {Brush::INDEX_SELECT_FOREGROUND, 0, Brush::INDEX_SELECT_FOREGROUND},
        {Brush::INDEX_SELECT_FOREGROUND, 255, Brush::INDEX_SELECT_FOREGROUND},
        {Brush::INDEX_SELECT_BACKGROUND, 255, Brush::INDEX_SELECT_BACKGROUND},
        {Brush::INDEX_SELECT_BACKGROUND, 0, Brush::INDEX_SELECT_BACKGROUND},
    };
    // Each case along a row long enough for the vector loop and its tail, at every position.
    constexpr int n = int(std::size(cases));
    cv::Mat marks(n, 37, CV_8U);
    cv::Mat found(n, 37, CV_8U);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < marks.cols; ++x) {
            marks.at<std::uint8_t>(y, x) = cases[(x + y) % n].mark;
            found.at<std::uint8_t>(y, x) = cases[(x + y) % n].found;
        }
    }
    cv::Mat merged;
    Stage::MergeFound(marks, found, merged);
    cv::Mat inPlace = marks.clone();
    Stage::MergeFound(inPlace, found, inPlace);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < marks.cols; ++x) {
            const auto& c = cases[(x + y) % n];
            SCOPED_TRACE(testing::Message() << "mark " << int(c.mark) << ", found " << int(c.found));
            ASSERT_EQ(merged.at<std::uint8_t>(y, x), c.merged);
            ASSERT_EQ(inPlace.at<std::uint8_t>(y, x), c.merged);
        }
    }
}

TEST(RemoveBackgroundStageTest, HoldsMarksFindsMarksAnywhereInARegion)
{
    cv::Mat frame(40, 50, CV_8U, cv::Scalar(0));
    frame.at<std::uint8_t>(35, 45) = Brush::INDEX_SELECT_BACKGROUND;
    frame.at<std::uint8_t>(2, 3) = Brush::INDEX_SELECT_FOREGROUND;
    const std::uint8_t B = Brush::INDEX_SELECT_BACKGROUND, F = Brush::INDEX_SELECT_FOREGROUND;
    const std::uint8_t found = Brush::INDEX_SELECT_FOUND;
    struct Case
    {
        cv::Rect region;
        std::vector<std::uint8_t> indexes;
        bool all;
        bool expected;
        const char* what;
    };
    const cv::Rect whole(0, 0, 50, 40);
    const Case cases[] = {
        {whole, {B}, false, true, "the last rows' mark"},
        {whole, {found}, false, false, "an index not there"},
        {whole, {found, B}, false, true, "any of two"},
        {whole, {F, B}, true, true, "both, in rows far apart"},
        {whole, {F, found}, true, false, "both, one missing"},
        {whole, {}, false, false, "no index"},
        {whole, {}, true, false, "no index, all"},
        // A region of the frame: a mark past its rows' ends is not inside it.
        {cv::Rect(0, 0, 45, 40), {B}, false, false, "left of the mark"},
        {cv::Rect(45, 35, 1, 1), {B}, false, true, "the mark alone"},
        {cv::Rect(0, 3, 50, 37), {F, B}, true, false, "below the foreground"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stage::HoldsMarks(frame(c.region), c.indexes, c.all), c.expected) << c.what;
}

// A damaged record's points billions of pixels away fill what the same outline with those points
// just off the frame fills: each far point lies on the line of a near edge, so only its
// direction shows on the frame. A plus outline, then a minus one cut out of it.
TEST(RemoveBackgroundStageTest, FarOutlinesFillWhatTheirNearCopiesFill)
{
    using Lasso = LassoInfoDetails::Lasso;
    const auto outline = [](std::vector<cv::Point> points, bool minus) {
        Lasso lasso;
        for (const cv::Point& p : points)
            lasso.points.push_back({p.x, p.y, true});
        lasso.minus = minus;
        return lasso;
    };
    const int far = 2000000000;
    const std::vector<Lasso> farLassos{outline({{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, far}}, false),
                                       outline({{30, 30}, {far, 30}, {60, 30}, {60, 60}, {30, 60}, {30, -far}}, true)};
    const std::vector<Lasso> nearLassos{outline({{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 150}}, false),
                                        outline({{30, 30}, {150, 30}, {60, 30}, {60, 60}, {30, 60}, {30, -50}}, true)};
    cv::Mat drawn(100, 120, CV_8U, cv::Scalar(0)), expected = drawn.clone();
    Stage::DrawLassos(drawn, farLassos);
    Stage::DrawLassos(expected, nearLassos);
    EXPECT_GT(cv::countNonZero(expected), 80 * 80 - 30 * 30);
    EXPECT_EQ(cv::countNonZero(drawn != expected), 0);
}

// Each side's colours from its marks: red texture marked as foreground on the left, blue as
// background on the right, a green patch neither marks. The guide's first channel tells the sides
// apart through the texture; its brightness keeps the photo's steps, scaled to an average the
// cut weighs alike on any photo; its alpha is the photo's.
TEST(RemoveBackgroundStageTest, TheCutGuideTellsTheMarkedColoursApartAndScalesTheContrast)
{
    const cv::Size size(200, 100);
    cv::RNG rng(7);
    cv::Mat pixels(size, CV_8UC4);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int grain = rng.uniform(-40, 41);
            const bool left = x < size.width / 2;
            pixels.at<cv::Vec4b>(y, x) =
                cv::Vec4b(cv::saturate_cast<std::uint8_t>((left ? 40 : 200) + grain), 60,
                          cv::saturate_cast<std::uint8_t>((left ? 200 : 40) + grain), std::uint8_t(x % 256));
        }
    }
    const cv::Rect unmarked(90, 40, 20, 20);
    pixels(unmarked).setTo(cv::Scalar(40, 220, 40, 255));
    cv::Mat marks(size, CV_8U, cv::Scalar(0));
    marks(cv::Rect(10, 0, 20, size.height)).setTo(Brush::INDEX_SELECT_FOREGROUND);
    marks(cv::Rect(170, 0, 20, size.height)).setTo(Brush::INDEX_SELECT_BACKGROUND);

    const cv::Mat guide = Stage::CutGuide(pixels, marks);
    ASSERT_EQ(guide.type(), CV_8UC4);
    ASSERT_EQ(guide.size(), size);
    cv::Mat side, brightness, other, alpha, given;
    cv::extractChannel(guide, side, 0);
    cv::extractChannel(guide, brightness, 1);
    cv::extractChannel(guide, other, 2);
    cv::extractChannel(guide, alpha, 3);
    cv::extractChannel(pixels, given, 3);
    double least = 0, most = 0;
    cv::minMaxLoc(side(cv::Rect(5, 5, 75, 30)), &least);
    EXPECT_GE(least, 230) << "the foreground's texture";
    cv::minMaxLoc(side(cv::Rect(120, 5, 75, 30)), nullptr, &most);
    EXPECT_LE(most, 25) << "the background's texture";
    cv::minMaxLoc(side(cv::Rect(95, 45, 10, 10)), &least, &most);
    EXPECT_NEAR(least, 128, 3) << "colours neither side marked";
    EXPECT_NEAR(most, 128, 3);
    EXPECT_EQ(cv::norm(brightness, other, cv::NORM_INF), 0);
    EXPECT_EQ(cv::norm(alpha, given, cv::NORM_INF), 0);

    // The grain's steps are far larger than the average the brightness is scaled to.
    cv::Mat steps;
    cv::subtract(brightness.colRange(1, size.width), brightness.colRange(0, size.width - 1), steps, cv::noArray(),
                 CV_32F);
    EXPECT_NEAR(steps.dot(steps) / double(steps.total()), 16.0, 4.0);

    // A smooth photo keeps its brightness steps as they are.
    cv::Mat ramp(size, CV_8UC4);
    for (int x = 0; x < size.width; ++x)
        ramp.col(x).setTo(cv::Scalar(x, x, x, 255));
    cv::Mat grey;
    cv::cvtColor(ramp, grey, cv::COLOR_BGRA2GRAY);
    cv::extractChannel(Stage::CutGuide(ramp, marks), brightness, 1);
    cv::Mat shift;
    cv::subtract(brightness, grey, shift, cv::noArray(), CV_16S);
    cv::minMaxLoc(shift, &least, &most);
    EXPECT_LE(most - least, 1) << "a ramp's steps, moved to the middle of the range (rounded)";
}

} // namespace
} // namespace Zantro::PictureCore::Test
