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

} // namespace
} // namespace Zantro::PictureCore::Test
