// A finger move of the retouch tool at brush 200 on a 24-megapixel photo: the engine pushing
// the stroke on by one move, beside one cv::remap of the move's rectangle (the brush's squares
// at both ends, widened by the margin the push reads its sources from). Compare the two times.

#include "RetouchBenchPhoto.h"

#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsPainterEffectBrush.h>

#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 6000, kHeight = 4000; // 24 megapixels
constexpr int kBrush = 200;
// The reshape slider at its default of 30.
constexpr double kStrength = 5.0 + 35.0 * 0.3;
const cv::Point kFrom(3000, 2000), kStep(30, 15);

EffectsSettings Push(const cv::Point& from, const cv::Point& to)
{
    Proc::SettingsEffectDirectionalAreaDeformation push(kStrength);
    push.SetFromX(from.x);
    push.SetFromY(from.y);
    push.SetToX(to.x);
    push.SetToY(to.y);
    push.SetSize(kBrush);
    return EffectsSettings(IEffectSettings::CreateEffectSettings(push));
}

void BM_EngineFingerMove(benchmark::State& state)
{
    auto core = Bench::RetouchCore(kWidth, kHeight, kBrush, SettingsBrush().GetSmooth());
    auto painter = SettingsPainterEffectBrush::Create();
    painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    painter->SetPresetName("reshape");
    painter->SetSingleEffect(true);
    painter->SetApplyLocal(false);
    core->SetPainter(painter);
    // The press and a first move open the stroke; the moves then go back and forth.
    core->BeginPaint(kFrom.x, kFrom.y);
    core->UpdateSettings(Push(kFrom, kFrom + kStep), false);
    cv::Point at = kFrom + kStep;
    int direction = -1;
    for (auto _ : state) {
        const cv::Point to = at + direction * kStep;
        core->UpdateSettings(Push(at, to), false);
        at = to;
        direction = -direction;
    }
    core->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
}
BENCHMARK(BM_EngineFingerMove)->Unit(benchmark::kMillisecond)->UseRealTime();

// The maps a slight shift, ready before the loop.
void BM_RemapOfTheMoveRectangle(benchmark::State& state)
{
    // The view reads the frame's pixels: the frame is kept for the whole run.
    const auto frame = Bench::SkinPhoto(kWidth, kHeight);
    const cv::Mat photo = Bench::MatOf(frame->GetConstPlane(0), 4);
    const cv::Point to = kFrom + kStep;
    const int half = kBrush / 2, margin = kBrush / 2 + 1;
    const cv::Rect squares =
        cv::Rect(kFrom.x - half, kFrom.y - half, kBrush, kBrush) | cv::Rect(to.x - half, to.y - half, kBrush, kBrush);
    const cv::Rect rect(squares.x - margin, squares.y - margin, squares.width + 2 * margin,
                        squares.height + 2 * margin);
    cv::Mat mx(rect.size(), CV_32F), my(rect.size(), CV_32F);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            mx.at<float>(y, x) = float(x) + 0.3f;
            my.at<float>(y, x) = float(y) + 0.3f;
        }
    cv::Mat out;
    for (auto _ : state) {
        cv::remap(photo(rect), out, mx, my, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["rect"] = rect.width;
}
BENCHMARK(BM_RemapOfTheMoveRectangle)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
