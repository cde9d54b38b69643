// Throughput of the engine's basic effects on photo-sized frames: items are pixels, so
// items_per_second reads as megapixels per second ("M/s"). Wall-clock time, since the effects
// share rows among threads.

#include <EffectParams/SettingsEffectCLAHE.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsResizer.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <BenchEffects.h>

#include <benchmark/benchmark.h>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

constexpr std::uint32_t kWidth = 6000, kHeight = 4000; // 24 megapixels

// The module list matters only on the first call, which initializes the service hub; later calls
// just fetch the factory.
IEffectFactory& Effects()
{
    return Bench::Effects({"EngineEffects"});
}

boost::intrusive_ptr<IDataVideo> Picture(PixFmt format, std::uint32_t width = kWidth, std::uint32_t height = kHeight)
{
    // Called for its side effect: NoiseFrame takes its frame factory from the service hub, which
    // must be initialized by then.
    Effects();
    return Bench::NoiseFrame(format, width, height);
}

// Runs a one-input effect on a fresh reference to the same input each time.
void RunOneInput(benchmark::State& state, const SettingsBase& settings, PixFmt format, std::uint32_t width = kWidth,
                 std::uint32_t height = kHeight)
{
    // Creating the effect and filling the input stay outside the timed loop, so only Process and
    // the handling of the reference are measured.
    auto effect = Effects().CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    const auto input = Picture(format, width, height);
    for (auto _ : state) {
        boost::intrusive_ptr<IDataVideo> frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    // Counts the input's pixels, whatever the output size or number of planes: the 4000x3000
    // resize reports 12,000,000 items per pass. The cast makes the product 64-bit.
    Bench::CountPixels(state, std::uint64_t(width) * height);
}

void Convert(benchmark::State& state, PixFmt from, PixFmt to)
{
    // The temporary settings object lives until RunOneInput returns, so it outlasts the effect
    // created from it.
    RunOneInput(state, SettingsColorspaceConverter(to, true), from);
}

void BM_ConvertRgbToYuv420(benchmark::State& state)
{
    Convert(state, PIX_FMT_RGB24, PIX_FMT_YUV420P);
}

void BM_ConvertYuv420ToRgb(benchmark::State& state)
{
    Convert(state, PIX_FMT_YUV420P, PIX_FMT_RGB24);
}

void BM_ConvertRgbToYuv444(benchmark::State& state)
{
    Convert(state, PIX_FMT_RGB24, PIX_FMT_YUVJ444P);
}

void BM_ConvertBgraToRgb(benchmark::State& state)
{
    Convert(state, PIX_FMT_BGRA, PIX_FMT_RGB24);
}

void BM_ConvertRgbToBgra(benchmark::State& state)
{
    Convert(state, PIX_FMT_RGB24, PIX_FMT_BGRA);
}

void BM_Resize4000x3000To512(benchmark::State& state)
{
    SettingsResizer s;
    s.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
    s.SetCustomMode(SettingsResizer::CUSTOM_KEEP_PROPORTIONS);
    s.SetOutputFrameInfo(Conf::FrameInfo(512, 512));
    s.SetResizeMethod(SettingsResizer::METHOD_BICUBIC);
    RunOneInput(state, s, PIX_FMT_RGB24, 4000, 3000);
}

void BM_Blur(benchmark::State& state)
{
    SettingsEffectBlur s;
    // The value comes from Arg() in the registration below, so this body runs once with 2 and once
    // with 100.
    s.SetDevX(double(state.range(0)));
    RunOneInput(state, s, PIX_FMT_RGB24);
}

void BM_Clahe(benchmark::State& state)
{
    RunOneInput(state, SettingsEffectCLAHE(2.0), PIX_FMT_GRAY8);
}

void BM_Blend(benchmark::State& state)
{
    const SettingsEffectImageBlender s(0, 0, 128);
    auto blender = Effects().CreateTwoInputEffect(s.GetClassId(), ImplNames::DEFAULT, &s);
    // NoiseFrame starts its generator from the same seed on each call, so the two inputs are
    // separate frames with equal noise.
    auto first = Picture(PIX_FMT_RGB24);
    const boost::intrusive_ptr<const IDataVideo> second = Picture(PIX_FMT_RGB24);
    for (auto _ : state) {
        // Unlike in RunOneInput, the first frame is not renewed: each pass starts from what the
        // previous one left in it.
        blender->Process(first, second);
        benchmark::DoNotOptimize(first.get());
    }
    Bench::CountPixels(state, std::uint64_t(kWidth) * kHeight);
}

} // namespace

// UseRealTime bases the iteration count and the rate on elapsed time. The default, the main
// thread's CPU time, would leave out work done on other threads and make the rate look too high.
BENCHMARK(BM_ConvertRgbToYuv420)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertYuv420ToRgb)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertRgbToYuv444)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertBgraToRgb)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertRgbToBgra)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Resize4000x3000To512)->Unit(benchmark::kMillisecond)->UseRealTime();
// Two deviations, 2 and 100, show how the cost of the blur changes with its strength.
BENCHMARK(BM_Blur)->Arg(2)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Blend)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Clahe)->Unit(benchmark::kMillisecond)->UseRealTime();
