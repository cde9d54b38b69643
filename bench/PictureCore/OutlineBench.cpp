// The background-removal outline rebuild (the selection's outlines traced from the marking frame
// and filled again as the overlay, what every update does) at 12 and 24 megapixels, beside
// cv::findContours plus cv::drawContours on the same mask. The ratios are printed at the end.

#include <PictureCore/CoreUtil.h>

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <BenchImages.h>
#include <SizedPeers.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <array>
#include <map>
#include <string>

namespace {

using namespace Zantro;

// Rebuilds filled outlines from a synthetic marking frame in two ways, one through the engine's
// contour functions and one through OpenCV. Marks draws the frame once per width and both sides
// read that same frame, so neither may write to it. Each side clears its output, finds the
// contours of the two selected values and fills them, all inside its loop. The main function hands
// the pair to SizedPeers to run.
constexpr std::uint8_t FOREGROUND = 2;
constexpr std::uint8_t FOUND = 5;

using FramePtr = boost::intrusive_ptr<Proc::IDataVideo>;

// A marking frame as a stroke leaves it: a found object with holes and a few islands, a
// foreground stroke across it, background marks around.
FramePtr Marks(int width, int height)
{
    static std::map<int, FramePtr> made;
    // Indexing adds a null pointer for a new width, and the reference lets the assignment below
    // fill that slot. The key is the width alone, so a width must go with one height.
    FramePtr& marks = made[width];
    if (marks)
        return marks;
    marks = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
        PIX_FMT_GRAY8, Conf::FrameInfo(std::uint32_t(width), std::uint32_t(height)));
    cv::Mat view = Bench::MatOf(marks->GetPlane(0), 1);
    view.setTo(cv::Scalar(1));
    const cv::Point centre(width / 2, height / 2);
    cv::ellipse(view, centre, cv::Size(width * 3 / 8, height * 3 / 8), 0, 0, 360, cv::Scalar(FOUND), cv::FILLED);
    cv::RNG rng(7);
    for (int i = 0; i < 60; ++i) {
        const cv::Point at(rng.uniform(width / 8, width * 7 / 8), rng.uniform(height / 8, height * 7 / 8));
        // One circle in three is foreground, so 20 add marks or islands and 40 write 0, cutting
        // holes where they fall on the ellipse. At a width of 4000 the radius runs from 20 to 99.
        cv::circle(view, at, rng.uniform(width / 200, width / 40), cv::Scalar(i % 3 == 0 ? FOREGROUND : 0), cv::FILLED);
    }
    // Drawn last, so the stroke covers the holes in its path.
    cv::line(view, centre - cv::Point(width / 4, 0), centre + cv::Point(width / 4, height / 8), cv::Scalar(FOREGROUND),
             width / 100);
    return marks;
}

FramePtr Blank(int width, int height)
{
    return Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
        PIX_FMT_GRAY8, Conf::FrameInfo(std::uint32_t(width), std::uint32_t(height)));
}

void Engine(benchmark::State& state, int width, int height)
{
    const FramePtr marks = Marks(width, height);
    const FramePtr painted = Blank(width, height);
    for (auto _ : state) {
        Bench::MatOf(painted->GetPlane(0), 1).setTo(cv::Scalar(0));
        const auto contours = PictureCore::CoreUtil::FindContours(*marks, {FOUND, FOREGROUND}, 0);
        PictureCore::CoreUtil::PaintContours(contours, *painted, true);
        benchmark::DoNotOptimize(painted->GetPlane(0).GetData());
    }
}

void OpenCv(benchmark::State& state, int width, int height)
{
    const FramePtr marks = Marks(width, height);
    const cv::Mat plane = Bench::MatOf(marks->GetPlane(0), 1);
    std::array<std::uint8_t, 256> lookup{};
    // Both selected values become 255 and the rest 0, so findContours sees one area: 2 and 5
    // merge, 0 and 1 drop out.
    lookup[FOUND] = lookup[FOREGROUND] = 255;
    const cv::Mat table(1, 256, CV_8U, lookup.data());
    cv::Mat area;
    cv::Mat painted(plane.size(), CV_8U);
    for (auto _ : state) {
        painted.setTo(cv::Scalar(0));
        cv::LUT(plane, table, area);
        std::vector<std::vector<cv::Point>> found;
        std::vector<cv::Vec4i> hierarchy;
        // This mode splits outer borders and holes into two levels; passing the hierarchy to the
        // filled drawing keeps the holes open.
        cv::findContours(area, found, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
        cv::drawContours(painted, found, -1, cv::Scalar(255), cv::FILLED, cv::LINE_8, hierarchy);
        benchmark::DoNotOptimize(painted.data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Zantro::Bench::SizedPeers peers{"BM_EngineOutlines",
                                          Engine,
                                          "BM_FindDrawContours",
                                          OpenCv,
                                          "Outline rebuild / findContours + drawContours",
                                          ""};
    return peers.Run(argc, argv);
}
