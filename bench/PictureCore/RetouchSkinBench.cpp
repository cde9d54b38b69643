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
    auto core = Bench::RetouchCore(int(state.range(0)), int(state.range(1)), 200, 30);
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Skin(kAmounts[0]));
    core->SetPainter(painter);
    // A stroke across a cheek, then the slider moves.
    core->BeginPaint(1500, 1200);
    for (int x = 1550; x <= 2500; x += 50)
        core->Paint(x, 1200 + (x - 1500) / 5);
    core->EndPaint(2500, 1400, 0);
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
    auto core = Bench::RetouchCore(6000, 4000, 300, 30);
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(Skin(kAmounts[0]));
    core->SetPainter(painter);
    core->BeginPaint(2200, 1800);
    for (int x = 2300; x <= 3800; x += 100)
        core->Paint(x, 1800 + (x - 2200) / 5);
    core->EndPaint(3800, 2100, 0);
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

// The step's blend as the engine makes it within a drag: the whole photo kept in one frame, only
// the stroke's box (its points widened by the brush's radius) mixed again each step.
void BM_AddWeighted(benchmark::State& state)
{
    const cv::Mat photo = Bench::PhotoPixels(Bench::SkinPhoto(int(state.range(0)), int(state.range(1)))).clone();
    cv::Mat smoothed;
    cv::blur(photo, smoothed, cv::Size(7, 7));
    cv::Mat out = photo.clone();
    const cv::Rect box =
        cv::Rect(1500 - 100, 1200 - 100, 1000 + 200, 200 + 200) & cv::Rect(0, 0, photo.cols, photo.rows);
    std::size_t step = 0;
    for (auto _ : state) {
        const double amount = kAmounts[++step % 2] / 255.0;
        cv::Mat target = out(box);
        cv::addWeighted(photo(box), amount, smoothed(box), 1.0 - amount, 0.0, target);
        benchmark::DoNotOptimize(out.data);
    }
}
// At the step's 12 and 24 megapixels.
BENCHMARK(BM_AddWeighted)->Args({kWidth, kHeight})->Args({6000, 4000})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
