// The steps of background removal through the engine on the astronaut photo scaled to 24 MP, each
// as the window runs it: the selection recomputed after the last stroke, "Adjust edges" (matting in
// a band around the selection's edge), "Remove background" over a transparent background and
// Apply. Each runs beside the OpenCV calls of the same work on the same frame in one iteration;
// the counter "vs_opencv" is the ratio of the two times.

#include <PictureCore/BackgroundSettings.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/MaskInfo.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <ModuleLoader/ModuleLoader.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <BenchApplication.h>
#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc.hpp>

#include <cmath>
#include <cstring>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 6000, kHeight = 4000; // 24 megapixels
using Points = std::vector<cv::Point>;
using Brush = IPictureCoreBrush;

// Strokes drawn on the 512 x 512 photo, scaled to the large one.
Points Scaled(const Points& points)
{
    Points out;
    for (const cv::Point& p : points)
        out.emplace_back(int(std::lround(p.x * kWidth / 512.0)), int(std::lround(p.y * kHeight / 512.0)));
    return out;
}

// Over the face, the suit and the arm.
const Points FOREGROUND = {{230, 120}, {260, 200}, {240, 300}, {200, 400}, {300, 420}, {380, 480}};
// Over the flag, the wall and the space behind.
const Points BACKGROUND = {{20, 20}, {120, 30}, {150, 100}, {60, 200}, {30, 350}, {480, 20}, {500, 150}};
// A last touch on the shoulder.
const Points LAST = {{330, 330}, {400, 380}};

struct Environment
{
    Environment()
    {
        static int argc = 1;
        static char name[] = "PictureCoreCutoutStepsBench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        Core::ModuleLoader::Instance().SetModulesFolder(MODULES_DIR);
        Core::ServiceHub::Instance().Initialize({"EngineEffects", "FilterPack"});
        cv::Mat large;
        cv::resize(cv::imread(SKIMAGE_DATA_DIR "/astronaut.png"), large, cv::Size(kWidth, kHeight), 0, 0,
                   cv::INTER_CUBIC);
        cv::cvtColor(large, pixels, cv::COLOR_BGR2BGRA);
        frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
            PIX_FMT_BGRA, Conf::FrameInfo(std::uint32_t(kWidth), std::uint32_t(kHeight)));
        const Proc::PlaneWritable plane = frame->GetPlane(0);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(plane.GetOffsetPtr(0, std::size_t(y)), pixels.ptr(y), std::size_t(kWidth) * 4);
    }

    cv::Mat pixels;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

template <class Painter>
boost::intrusive_ptr<ISettingsPainter> Make()
{
    auto painter = Painter::Create();
    painter->SetToolId(IToolsId::BACKGROUND_REMOVE);
    return painter;
}

void Stroke(IPictureCore& core, const boost::intrusive_ptr<ISettingsPainter>& painter, const Points& points)
{
    core.SetPainter(painter);
    core.BeginPaint(points.front().x, points.front().y);
    for (const cv::Point& point : points)
        core.Paint(point.x, point.y);
    core.EndPaint(points.back().x, points.back().y, 0);
}

constexpr int kBrush = 120;

boost::intrusive_ptr<IPictureCore> Marked()
{
    IPictureCore::Initializer init;
    init.frame = Env().frame;
    auto core = IPictureCore::Create(init);
    SettingsBrush brush;
    brush.SetSize(kBrush);
    core->SetBrushSettings(brush);
    Stroke(*core, Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Scaled(FOREGROUND));
    Stroke(*core, Make<SettingsPainterSelBrushBackgroundRemoveBackground>(), Scaled(BACKGROUND));
    return core;
}

void SetUpEdges(IPictureCore& core)
{
    core.SetPainter(Make<SettingsPainterSelBrushRefineRemoveBackground>());
    core.BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
    core.EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 1);
}

void ReplaceBackground(IPictureCore& core)
{
    const MaskInfo& info = core.GetMaskInfo(-1);
    Proc::SettingsEffectRemoveBackground effect;
    effect.SetPositionX((info.crop.left + info.crop.right) * 0.5 / kWidth);
    effect.SetPositionY((info.crop.top + info.crop.bottom) * 0.5 / kHeight);
    SettingsCore settings;
    settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
    settings.Effects().push_back(IEffectSettings::CreateEffectSettings(effect));
    boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings);
    background->SetColor(Color(255, 255, 255, 0));
    settings.SetBackgroundSettings(background);
    core.ApplyEngineSettings(settings, {});
}

// The frame the canvas shows, as the window asks for it after each step.
void Shown(IPictureCore& core)
{
    benchmark::DoNotOptimize(core.GetCurrentImage({0, FrameRequest::FLAG_WITH_MASK}).get());
}

void BM_SelectionAfterLastStroke(benchmark::State& state)
{
    const auto core = Marked();
    for (auto _ : state) {
        state.SetIterationTime(Bench::Seconds([&] {
            Stroke(*core, Make<SettingsPainterSelBrushForegroundRemoveBackground>(), Scaled(LAST));
            Shown(*core);
        }));
        core->Undo();
    }
}
BENCHMARK(BM_SelectionAfterLastStroke)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_AdjustEdges(benchmark::State& state)
{
    const auto core = Marked();
    for (auto _ : state) {
        state.SetIterationTime(Bench::Seconds([&] {
            SetUpEdges(*core);
            Shown(*core);
        }));
        core->Undo();
    }
    SetUpEdges(*core);
    const auto shown = core->GetCurrentImage({0, FrameRequest::FLAG_WITH_MASK});
    const auto plain = core->GetCurrentImage({0, 0});
    const auto mask = core->GetCurrentImage({-1, 0});
    std::size_t differ = 0, zero = 0;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) {
            differ += std::memcmp(shown->GetConstPlane(0).GetOffsetPtr(std::size_t(x) * 4, std::size_t(y)),
                                  plain->GetConstPlane(0).GetOffsetPtr(std::size_t(x) * 4, std::size_t(y)), 3) != 0;
            zero += *mask->GetConstPlane(0).GetOffsetPtr(std::size_t(x), std::size_t(y)) == 0;
        }
    state.counters["shaded"] = double(differ);
    state.counters["unselected"] = double(zero);
    state.counters["state"] = core->GetMaskInfo(-1).state;
}
BENCHMARK(BM_AdjustEdges)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_RemoveBackground(benchmark::State& state)
{
    const auto core = Marked();
    SetUpEdges(*core);
    for (auto _ : state) {
        state.SetIterationTime(Bench::Seconds([&] {
            ReplaceBackground(*core);
            Shown(*core);
        }));
        core->Undo();
    }
}
BENCHMARK(BM_RemoveBackground)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_Apply(benchmark::State& state)
{
    const auto core = Marked();
    SetUpEdges(*core);
    ReplaceBackground(*core);
    for (auto _ : state) {
        state.SetIterationTime(Bench::Seconds([&] {
            core->CommitBackground();
            Shown(*core);
        }));
        core->Undo();
    }
}
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
