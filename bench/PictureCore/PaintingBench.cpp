// The engine's painters on a 24-megapixel photo, each beside the same work done directly with
// OpenCV: one soft-brush step and a mask blend. Compare each pair's times. (The magic wand stands
// beside the OpenCV calls it rests on in InpaintBench.cpp.)

#include "EngineBenchStart.h"

#include <BenchApplication.h>
#include <BenchImages.h>

#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <PictureCore/SettingsPainterOneInputEffect.h>

#include <ModuleLoader/ModuleLoader.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

// Times two engine painting operations and an OpenCV counterpart for each at the same picture
// size. Env builds the shared picture on first use, both as a cv::Mat for OpenCV and as a frame
// for the engine. The brush pair follows the same path of positions, with the engine's stroke
// begun before the loop and cancelled after it. The blend pair prepares its processed picture and
// mask beforehand, so the loops hold only the blend.
constexpr int kWidth = 6000, kHeight = 4000; // 24 megapixels
constexpr int kBrush = 100;
constexpr int kSmooth = 50;

// A smooth picture with broad areas of similar colour.
cv::Mat Landscape()
{
    cv::Mat pixels(kHeight, kWidth, CV_8UC4);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = pixels.ptr<cv::Vec4b>(y);
        for (int x = 0; x < kWidth; ++x)
            row[x] = cv::Vec4b(std::uint8_t(x / 40), std::uint8_t(y / 30), std::uint8_t(128 + (x + y) % 7), 255);
    }
    return pixels;
}

struct Environment
{
    Environment()
    {
        Bench::StartEngine();
        pixels = Landscape();
        frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_BGRA,
                                                                                  Conf::FrameInfo(kWidth, kHeight));
        const Proc::PlaneWritable plane = frame->GetPlane(0);
        // The Mat wraps the frame's plane and already has the right size and type, so copyTo
        // writes into the frame instead of allocating.
        pixels.copyTo(Bench::MatOf(plane, 4));
    }

    // Gives each caller a new core on the shared frame, with the brush size and smoothness that
    // the OpenCV stamp also uses.
    boost::intrusive_ptr<IPictureCore> Engine() const
    {
        IPictureCore::Initializer init;
        init.frame = frame;
        auto core = IPictureCore::Create(init);
        SettingsBrush brush;
        brush.SetSize(kBrush);
        brush.SetSmooth(kSmooth);
        core->SetBrushSettings(brush);
        return core;
    }

    cv::Mat pixels;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

// One Paint step of a soft 100 px brush: a disc one brush-spacing further along.
void BM_EngineSoftBrushStep(benchmark::State& state)
{
    auto core = Env().Engine();
    auto painter = SettingsPainterOneInputEffectBrush::Create();
    painter->Initialize(Blender::IBlender::Initializer(1, Color(255, 0, 0, 120), true));
    core->SetPainter(painter);
    core->BeginPaint(200, 2000);
    int x = 200;
    for (auto _ : state) {
        // Moves 100 / 8 = 12 pixels a step. From 200 the last position is 5792, as 5804 would pass
        // 5800, and then x starts again at 200.
        x = x + kBrush / 8 > kWidth - 200 ? 200 : x + kBrush / 8;
        benchmark::DoNotOptimize(core->Paint(x, 2000 + (x % 97)));
    }
    core->CancelPaint(0);
}
BENCHMARK(BM_EngineSoftBrushStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same disc drawn with OpenCV into a 24 MP mask, kept where it is the larger.
void BM_OpenCvSoftBrushStamp(benchmark::State& state)
{
    cv::Mat mask = cv::Mat::zeros(kHeight, kWidth, CV_8U);
    // With these constants sigma is 100 * 0.5 * 50 / 300, about 8.33, and the reach is 50 + 25 + 2
    // = 77, which leaves room for three sigmas of blur around the disc.
    const double sigma = kBrush * 0.5 * kSmooth / 300.0;
    const int reach = kBrush / 2 + int(3 * sigma) + 2;
    int x = 200;
    for (auto _ : state) {
        x = x + kBrush / 8 > kWidth - 200 ? 200 : x + kBrush / 8;
        cv::Mat stamp = cv::Mat::zeros(2 * reach + 1, 2 * reach + 1, CV_8U);
        cv::circle(stamp, {reach, reach}, kBrush / 2, cv::Scalar(255), cv::FILLED);
        cv::GaussianBlur(stamp, stamp, cv::Size(0, 0), sigma);
        // A view into the mask, so the maximum below is written straight to it. The rectangle must
        // lie inside the mask: x - 77 is at least 123 and x + 77 at most 5869.
        cv::Mat area = mask(cv::Rect(x - reach, 2000 + (x % 97) - reach, stamp.cols, stamp.rows));
        cv::max(area, stamp, area);
        benchmark::DoNotOptimize(mask.data);
    }
}
BENCHMARK(BM_OpenCvSoftBrushStamp)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The blend alone: the background chain's result is given, as on a strength drag.
void BM_MaskBlend(benchmark::State& state)
{
    auto& effects = *Core::ServiceHub::Instance().GetEffectFactory();
    const auto input = Env().frame;
    // A deep copy, because the effect works on the frame it is given and the shared one must keep
    // its pixels for the other benchmarks.
    boost::intrusive_ptr<Proc::IDataVideo> processed = input->Clone(Proc::IDataVideo::CLONE_DEEP);
    effects
        .CreateEffect(Proc::SettingsEffectColorBalance::CLASS_ID, ImplNames::DEFAULT,
                      &static_cast<const Proc::SettingsBase&>(Proc::SettingsEffectColorBalance(40)))
        ->Process(processed);
    auto mask = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8,
                                                                                  Conf::FrameInfo(kWidth, kHeight));
    const Proc::PlaneWritable plane = mask->GetPlane(0);
    cv::Mat weights = Bench::MatOf(plane, 1);
    cv::circle(weights.setTo(0), {3000, 2000}, 1500, cv::Scalar(255), cv::FILLED);
    SettingsEffectMaskBlender blender;
    blender.SetEffectImpl(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(40)), true);
    blender.SetUseExternalMask(true);
    blender.SetSwapFramesIfMaskFound(true);
    blender.SetBlendingStrength(60);
    blender.SetMask(mask);
    blender.SetBackgroundFrame(processed);
    auto effect = effects.CreateEffect(SettingsEffectMaskBlender::CLASS_ID, ImplNames::DEFAULT, &blender);
    for (auto _ : state) {
        // Copies the pointer, not the pixels, so no frame copy is added to the time here.
        boost::intrusive_ptr<Proc::IDataVideo> frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_MaskBlend)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvBlendLinear(benchmark::State& state)
{
    cv::Mat processed = Env().pixels.clone();
    // Brightens the three colours by 40 and leaves alpha alone. The largest colour value is 149,
    // so nothing reaches the limit of 255.
    processed += cv::Scalar(40, 40, 40, 0);
    cv::Mat weights(kHeight, kWidth, CV_32F, cv::Scalar(0.0f));
    // Inside the disc the processed picture weighs 195 / 255, about 0.765, and the original the
    // rest: a value of 100 brightened to 140 gives about 131. Outside, the weight 0 keeps the
    // original.
    cv::circle(weights, {3000, 2000}, 1500, cv::Scalar((255 - 60) / 255.0), cv::FILLED);
    const cv::Mat rest = 1.0f - weights;
    cv::Mat out;
    for (auto _ : state) {
        cv::blendLinear(processed, Env().pixels, weights, rest, out);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_OpenCvBlendLinear)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
