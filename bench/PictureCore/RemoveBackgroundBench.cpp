// The selection update of background removal after one stroke on a 12- and a 24-megapixel photo
// (the segmentation runs on the working size and is scaled back), beside the segmentation effect
// alone on that working size, in one run: the ratio shows the engine's share, the colours of the
// marks learnt for the cut included.

#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <ConfIface/ImplNames.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <ModuleLoader/ModuleLoader.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/ITwoInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>

#include "BenchFrames.h"

#include <BenchApplication.h>
#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Zantro;
using namespace Zantro::PictureCore;
using Zantro::Bench::FrameOf;

namespace {

// The working side the engine segments a photo at.
constexpr int kWorkingSide = 1024;

cv::Size WorkingSize(cv::Size size)
{
    const double scale = double(kWorkingSide) / std::max(size.width, size.height);
    return {int(std::lround(size.width * scale)), int(std::lround(size.height * scale))};
}

std::vector<cv::Point> Loop(double scale, double sx, double sy)
{
    std::vector<cv::Point> points;
    for (int i = 0; i <= 72; ++i) {
        const double a = i * 2 * M_PI / 72;
        points.emplace_back(int(std::lround(sx * (300 + 170 * scale * std::cos(a)))),
                            int(std::lround(sy * (200 + 120 * scale * std::sin(a)))));
    }
    return points;
}

struct Environment
{
    explicit Environment(cv::Size size)
    {
        static int argc = 1;
        static char name[] = "PictureCoreRemoveBackgroundBench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        Core::ModuleLoader::Instance().SetModulesFolder(MODULES_DIR);
        Core::ServiceHub::Instance().Initialize({"EngineEffects", "FilterPack"});
        // The cat pasted onto the coffee cup, as in the engine's tests, enlarged to 12 MP.
        const cv::Mat cat = cv::imread(SKIMAGE_DATA_DIR "/chelsea.png");
        cv::Mat placed = cv::imread(SKIMAGE_DATA_DIR "/coffee.png");
        cv::Mat hard(placed.size(), CV_8U, cv::Scalar(0));
        cv::ellipse(hard, cv::Point(300, 200), cv::Size(170, 120), 0, 0, 360, cv::Scalar(255), cv::FILLED);
        const cv::Rect area(75, 50, cat.cols, cat.rows);
        cat.copyTo(placed(area), hard(area));
        cv::Mat large;
        cv::resize(placed, large, size, 0, 0, cv::INTER_CUBIC);
        cv::cvtColor(large, pixels, cv::COLOR_BGR2BGRA);
        frame = FrameOf(pixels, PIX_FMT_BGRA);
    }

    cv::Mat pixels;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
};

// The photo at 12 megapixels (4000 x 3000) or 24 (6000 x 4000).
Environment& Env(int megapixels)
{
    static Environment twelve(cv::Size(4000, 3000));
    static Environment twentyFour(cv::Size(6000, 4000));
    return megapixels == 24 ? twentyFour : twelve;
}

template <class Painter>
void Stroke(IPictureCore& core, const std::vector<cv::Point>& points)
{
    auto painter = Painter::Create();
    painter->SetToolId(IToolsId::BACKGROUND_REMOVE);
    core.SetPainter(painter);
    core.BeginPaint(points.front().x, points.front().y);
    for (const cv::Point& point : points)
        core.Paint(point.x, point.y);
    core.EndPaint(points.back().x, points.back().y, 0);
}

// The segmentation effect on the working size, with the same marks reduced, as the peer does it.
struct Peer
{
    explicit Peer(const cv::Mat& pixels)
    {
        cv::Mat small;
        cv::resize(pixels, small, WorkingSize(pixels.size()), 0, 0, cv::INTER_AREA);
        cv::Mat marks(small.size(), CV_8U, cv::Scalar(0));
        const double sx = small.cols / 600.0, sy = small.rows / 400.0;
        cv::polylines(marks, std::vector<std::vector<cv::Point>>{Loop(0.9, sx, sy)}, false,
                      cv::Scalar(IPictureCoreBrush::INDEX_SELECT_FOREGROUND), 16);
        cv::polylines(marks, std::vector<std::vector<cv::Point>>{Loop(1.1, sx, sy)}, false,
                      cv::Scalar(IPictureCoreBrush::INDEX_SELECT_BACKGROUND), 16);
        image = FrameOf(small, PIX_FMT_BGRA);
        marksFrame = FrameOf(marks, PIX_FMT_GRAY8);
        Proc::SettingsEffectSegmentation settings;
        settings.SetForeground(IPictureCoreBrush::INDEX_SELECT_FOREGROUND);
        settings.SetBackground(IPictureCoreBrush::INDEX_SELECT_BACKGROUND);
        effect = Core::ServiceHub::Instance().GetEffectFactory()->CreateTwoInputEffect(
            Proc::SettingsEffectSegmentation::CLASS_ID, ImplNames::DEFAULT, &settings);
    }

    void Run() const
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame = image->Clone(Proc::IDataVideo::CLONE_DEEP);
        effect->Process(frame, marksFrame);
        benchmark::DoNotOptimize(frame.get());
    }

    boost::intrusive_ptr<Proc::IDataVideo> image;
    boost::intrusive_ptr<Proc::IDataVideo> marksFrame;
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> effect;
};

// One foreground stroke, its selection recomputed, undone between the runs; the peer runs
// after each, and the counter is the ratio of the two. The argument: the photo's megapixels.
void BM_SelectionUpdateAfterStroke(benchmark::State& state)
{
    const Environment& env = Env(int(state.range(0)));
    IPictureCore::Initializer init;
    init.frame = env.frame;
    auto core = IPictureCore::Create(init);
    SettingsBrush brush;
    brush.SetSize(60);
    core->SetBrushSettings(brush);
    const double sx = env.pixels.cols / 600.0, sy = env.pixels.rows / 400.0;
    Stroke<SettingsPainterSelBrushForegroundRemoveBackground>(*core, Loop(0.9, sx, sy));
    Stroke<SettingsPainterSelBrushBackgroundRemoveBackground>(*core, Loop(1.1, sx, sy));
    const std::vector<cv::Point> line = {{int(160 * sx), int(200 * sy)}, {int(440 * sx), int(200 * sy)}};
    const Peer peer(env.pixels);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const double t =
            Bench::Seconds([&] { Stroke<SettingsPainterSelBrushForegroundRemoveBackground>(*core, line); });
        state.SetIterationTime(t);
        ours += t;
        core->Undo();
        theirs += Bench::Seconds([&] { peer.Run(); });
    }
    state.counters["vs_segmentation"] = ours / theirs;
}
BENCHMARK(BM_SelectionUpdateAfterStroke)
    ->Arg(12)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace
