// A live-intensity step of skin smoothing (the surface blur of deviation 25) on a 12- and a
// 24-megapixel photo after one stroke: the engine showing the open skin package with a new blend amount
// (after the drag's first step, which rendered the blur and keeps it), beside cv::addWeighted of
// the photo and a smoothed copy made before the timing: the blend a step stands for. The ratio
// is printed after the runs.

#include "RetouchBenchPhoto.h"

#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsPainterEffectBlender.h>

#include <Paramstore/SettingsEffectBlur.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 4000, kHeight = 3000; // 12 megapixels
constexpr double kDeviation = 25.0;
// Two intensities the slider moves between, as blend amounts of the source.
constexpr int kAmounts[] = {60, 140};

// A stroke across a cheek: from its first point to its last, the brush of `size` pixels.
struct Stroke
{
    int x0, y0, x1, y1, size;

    // What the engine mixes again at each step: the stroke's points widened by the brush's radius.
    cv::Rect Box(const cv::Size& photo) const
    {
        const int r = size / 2;
        return cv::Rect(cv::Point(x0 - r, y0 - r), cv::Point(x1 + r, y1 + r)) & cv::Rect(cv::Point(), photo);
    }
};
// The drag's stroke, and the longer one of the window's changes, each paired with its peer.
constexpr Stroke kDragStroke{1500, 1200, 2500, 1400, 200};
constexpr Stroke kChangeStroke{2200, 1800, 3800, 2100, 300};
constexpr int kStrokes = 2;
constexpr Stroke kStrokesOf[kStrokes] = {kDragStroke, kChangeStroke};

EffectsSettings Skin(int amount)
{
    Proc::SettingsEffectBlur blur(Proc::SettingsEffectBlur::ALGORITHM_SURFACE);
    blur.SetDevX(kDeviation);
    EffectsSettings settings(IEffectSettings::CreateEffectSettings(blur));
    settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    settings.SetPresetName("skin");
    settings.SetBlendAmount(amount);
    return settings;
}

void BM_EngineSkinIntensityStep(benchmark::State& state)
{
    const Stroke& s = kDragStroke;
    auto core = Bench::RetouchCore(int(state.range(0)), int(state.range(1)), s.size, 30);
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Skin(kAmounts[0]));
    core->SetPainter(painter);
    // A stroke across a cheek, then the slider moves.
    core->BeginPaint(s.x0, s.y0);
    for (int x = s.x0 + 50; x <= s.x1; x += 50)
        core->Paint(x, s.y0 + (x - s.x0) * (s.y1 - s.y0) / (s.x1 - s.x0));
    core->EndPaint(s.x1, s.y1, 0);
    core->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
    // The drag's first step renders the blur.
    core->UpdateSettings(Skin(kAmounts[0]), false);
    std::size_t step = 0;
    for (auto _ : state)
        core->UpdateSettings(Skin(kAmounts[++step % 2]), false);
    core->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
}
BENCHMARK(BM_EngineSkinIntensityStep)
    ->Args({kWidth, kHeight})
    ->Args({6000, 4000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window's intensity change on a 24-megapixel photo: each click or drag of the slider is a
// run of its own (begin, steps, end), here of one step, after a stroke and two changes (the
// first one after the stroke is a step of its own, the next ones take the place of the last).
void BM_EngineSkinIntensityChange(benchmark::State& state)
{
    const Stroke& s = kChangeStroke;
    auto core = Bench::RetouchCore(6000, 4000, s.size, 30);
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Skin(kAmounts[0]));
    core->SetPainter(painter);
    core->BeginPaint(s.x0, s.y0);
    for (int x = s.x0 + 100; x <= s.x1; x += 100)
        core->Paint(x, s.y0 + (x - s.x0) * (s.y1 - s.y0) / (s.x1 - s.x0));
    core->EndPaint(s.x1, s.y1, 0);
    const auto change = [&core](int amount) {
        core->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
        core->UpdateSettings(Skin(amount), false);
        core->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
    };
    change(kAmounts[0]);
    change(kAmounts[1]);
    std::size_t step = 0;
    for (auto _ : state)
        change(kAmounts[++step % 2]);
}
BENCHMARK(BM_EngineSkinIntensityChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// The step's blend as the engine makes it: the whole photo kept in one frame, only the box of
// stroke range(2) (of kStrokesOf) mixed again each step.
void BM_AddWeighted(benchmark::State& state)
{
    const cv::Mat photo =
        Bench::MatOf(Bench::SkinPhoto(int(state.range(0)), int(state.range(1)))->GetConstPlane(0), 4).clone();
    cv::Mat smoothed;
    cv::blur(photo, smoothed, cv::Size(7, 7));
    cv::Mat out = photo.clone();
    const cv::Rect box = kStrokesOf[state.range(2)].Box(photo.size());
    std::size_t step = 0;
    for (auto _ : state) {
        const double amount = kAmounts[++step % 2] / 255.0;
        cv::Mat target = out(box);
        cv::addWeighted(photo(box), amount, smoothed(box), 1.0 - amount, 0.0, target);
        benchmark::DoNotOptimize(out.data);
    }
}
// The drag's stroke at the step's 12 and 24 megapixels, and the change's stroke.
BENCHMARK(BM_AddWeighted)
    ->Args({kWidth, kHeight, 0})
    ->Args({6000, 4000, 0})
    ->Args({6000, 4000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
