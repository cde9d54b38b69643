// Throughput of FilterPack's colour and tone effects on a 24-megapixel RGB frame (items are
// pixels: items_per_second reads as megapixels per second) and of the blending kernels against
// their scalar twins (bytes_per_second over the bytes blended).

#include <PixelKernels/BlendKernels.h>

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectBiColorToning.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectColorReduce.h>
#include <EffectParams/SettingsEffectDetailsEnhance.h>
#include <EffectParams/SettingsEffectGradient.h>
#include <EffectParams/SettingsEffectGradientPosterize.h>
#include <EffectParams/SettingsEffectHistogram.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectWhiteBalance.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <BenchEffects.h>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

// Unsigned 32-bit sizes: the product 24,000,000 fits, as do the 96,000,000 bytes of a four-byte
// frame, but a total over many iterations would not, so the counters below multiply in 64 bits.
constexpr std::uint32_t kWidth = 6000, kHeight = 4000; // 24 megapixels

// Callers go through here so that they ask for the same two modules.
IEffectFactory& Effects()
{
    return Bench::Effects({"EngineEffects", "FilterPack"});
}

boost::intrusive_ptr<IDataVideo> Picture(PixFmt format)
{
    // The returned factory is dropped; the call stands here so that the modules are requested
    // before a frame is created, whoever calls first.
    Effects();
    return Bench::NoiseFrame(format, kWidth, kHeight);
}

// Shared body of the benchmarks with one input. The settings name the effect through their class
// id, and both the effect and the noise frame are made before the loop, so their cost stays out of
// the timing.
void RunOneInput(benchmark::State& state, const SettingsBase& settings)
{
    auto effect = Effects().CreateEffect(settings.GetClassId(), ImplNames::ZANTRO, &settings);
    const auto input = Picture(PIX_FMT_RGB24);
    for (auto _ : state) {
        // Copies the pointer, not the pixels. If Process points frame at another result, input
        // still holds the source picture for the next iteration.
        boost::intrusive_ptr<IDataVideo> frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    // The cast comes first so that the whole product is 64-bit: in 32 bits, 24,000,000 pixels a
    // run would overflow from the 179th iteration.
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}

void BM_AutoEnhance(benchmark::State& state)
{
    RunOneInput(state, SettingsEffectAutoEnhance(70.0));
}

void BM_BalanceLuma(benchmark::State& state)
{
    RunOneInput(state, SettingsEffectBalanceLuma(20, 15, 10, true));
}

void BM_BiColorToning(benchmark::State& state)
{
    RunOneInput(state, SettingsEffectBiColorToning());
}

void BM_BlackWhite(benchmark::State& state)
{
    RunOneInput(state, SettingsEffectBlackWhite());
}

void BM_ColorBalanceAuto(benchmark::State& state)
{
    SettingsEffectColorBalanceAuto settings;
    settings.SetWhiteBalance(true);
    settings.SetLightBalance(true);
    settings.SetExposure(10);
    RunOneInput(state, settings);
}

void BM_ColorReduce(benchmark::State& state)
{
    RunOneInput(state, SettingsEffectColorReduce());
}

void BM_DetailsEnhance(benchmark::State& state)
{
    SettingsEffectDetailsEnhance settings;
    settings.SetStrength(60);
    RunOneInput(state, settings);
}

void BM_Gradient(benchmark::State& state)
{
    // Two stops, one at each end of the 0 to 255 range; the constructor takes the first and
    // AddGradient the second.
    SettingsEffectGradient settings({0, Color(20, 0, 60)});
    settings.AddGradient({255, Color(255, 230, 180)});
    RunOneInput(state, settings);
}

void BM_GradientPosterize(benchmark::State& state)
{
    SettingsEffectGradientPosterize settings;
    settings.SetColorCount(6);
    RunOneInput(state, settings);
}

// A frame this large is counted on a grid of 100 x 100 samples per channel and its curves fitted:
// the work per run is those 30,000 samples, not the frame's pixels.
void BM_Histogram(benchmark::State& state)
{
    SettingsEffectHistogram settings;
    settings.SetSharpen(8);
    RunOneInput(state, settings);
    // Must follow RunOneInput, which has already set a count of 24,000,000 a run; this later call
    // replaces it with 30,000. Left as it was, the rate would read 800 times higher.
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 3 * 100 * 100);
}

void BM_ReplaceChroma(benchmark::State& state)
{
    SettingsEffectReplaceChroma settings(Color(40, 200, 40), Color(200, 40, 40));
    settings.SetCorrectLuma(true);
    RunOneInput(state, settings);
}

void BM_TintTemperature(benchmark::State& state)
{
    SettingsEffectTintTemperature settings;
    settings.SetTint(10);
    settings.SetTemperature(-15);
    RunOneInput(state, settings);
}

void BM_WhiteBalance(benchmark::State& state)
{
    RunOneInput(state, SettingsEffectWhiteBalance(Color(250, 200, 190)));
}

// Repeats the loop of RunOneInput because this effect comes from another factory call and its
// Process takes a mask as well.
void BM_ReduceLocalLuma(benchmark::State& state)
{
    const SettingsEffectReduceLocalLuma settings(1000, 1000, 2000, 1500);
    auto effect = Effects().CreateTwoInputEffect(settings.GetClassId(), ImplNames::ZANTRO, &settings);
    const auto input = Picture(PIX_FMT_RGB24);
    // The mask has the size of the input at one byte a pixel. It is made once and passed as const,
    // so all iterations share it.
    const boost::intrusive_ptr<const IDataVideo> mask = Picture(PIX_FMT_GRAY8);
    for (auto _ : state) {
        boost::intrusive_ptr<IDataVideo> frame = input;
        effect->Process(frame, mask);
        benchmark::DoNotOptimize(frame.get());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}

// One plane of a 24-megapixel frame (four for the packed kernel), blended in place.
struct KernelPlanes
{
    // src takes its size from dst, so dst must stay declared before it: members are initialised in
    // declaration order. With 4 bytes a pixel, dst and src hold 96,000,000 bytes each, while mask
    // stays at one byte a pixel, 24,000,000.
    explicit KernelPlanes(std::uint32_t bytesPerPixel)
        : dst(std::size_t(kWidth) * kHeight * bytesPerPixel), src(dst.size()), mask(std::size_t(kWidth) * kHeight)
    {
        // The fixed seed gives the SIMD and the scalar run of a kernel the same bytes. One
        // generator fills the three buffers in turn, so they differ from each other.
        std::minstd_rand random(3);
        for (auto* v : {&dst, &src, &mask})
            for (std::uint8_t& b : *v)
                b = std::uint8_t(random());
    }
    std::vector<std::uint8_t> dst, src, mask;
};

// Runs blend(planes) over the frame and counts bytesPerPixel bytes a pixel.
template <class Blend>
void RunKernel(benchmark::State& state, std::uint32_t bytesPerPixel, const Blend& blend)
{
    // Allocated and filled once, outside the timing. dst is not refilled between iterations, so
    // each blend starts from the result of the one before.
    KernelPlanes p(bytesPerPixel);
    for (auto _ : state) {
        blend(p);
        // Nothing here reads dst back, so this tells the compiler to treat memory as observed and
        // keep the stores.
        benchmark::ClobberMemory();
    }
    // Counts the bytes of dst alone, not those read from src or mask: 24,000,000 a run for a
    // plane, 96,000,000 for packed pixels.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytesPerPixel * kWidth * kHeight);
}

// Simd picks the kernel at compile time. Both variants are called through a pointer of the same
// type, so their signatures must match, and they differ in nothing but the kernel.
template <bool Simd>
void BM_BlendPlaneConstAlpha(benchmark::State& state)
{
    const auto kernel = Simd ? &BlendPlaneConstAlpha : &Scalar::BlendPlaneConstAlpha;
    // The strides equal the width because the buffers have no padding between rows.
    RunKernel(state, 1,
              [kernel](KernelPlanes& p) { kernel(p.dst.data(), kWidth, p.src.data(), kWidth, kWidth, kHeight, 140); });
}

template <bool Simd>
void BM_BlendPlaneMaskAlpha(benchmark::State& state)
{
    const auto kernel = Simd ? &BlendPlaneMaskAlpha : &Scalar::BlendPlaneMaskAlpha;
    RunKernel(state, 1, [kernel](KernelPlanes& p) {
        // The mask has a stride of its own, again kWidth, as it holds one byte a pixel.
        kernel(p.dst.data(), kWidth, p.src.data(), kWidth, p.mask.data(), kWidth, kWidth, kHeight, 200);
    });
}

template <bool Simd>
void BM_BlendPackedAlpha(benchmark::State& state)
{
    const auto kernel = Simd ? &BlendPackedAlpha : &Scalar::BlendPackedAlpha;
    RunKernel(state, 4, [kernel](KernelPlanes& p) {
        // Strides are in bytes, 4 x 6000 = 24,000, while the width stays in pixels. This kernel
        // leaves p.mask unused.
        kernel(p.dst.data(), 4 * kWidth, p.src.data(), 4 * kWidth, kWidth, kHeight, 255);
    });
}

} // namespace

// UseRealTime bases the rates and the number of iterations on wall time. The default, the CPU time
// of the benchmark's own thread, would miss work an effect hands to other threads.
BENCHMARK(BM_AutoEnhance)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BalanceLuma)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BiColorToning)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlackWhite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorBalanceAuto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorReduce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DetailsEnhance)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Gradient)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GradientPosterize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Histogram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReduceLocalLuma)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplaceChroma)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TintTemperature)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WhiteBalance)->Unit(benchmark::kMillisecond)->UseRealTime();
// Name replaces the name made from the template argument, so reports and benchmark filters see the
// part after the slash instead of true or false. The kernel rows keep the default CPU time;
// compare them with each other.
BENCHMARK_TEMPLATE(BM_BlendPlaneConstAlpha, true)->Name("BM_BlendPlaneConstAlpha/sse2")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BlendPlaneConstAlpha, false)
    ->Name("BM_BlendPlaneConstAlpha/scalar")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BlendPlaneMaskAlpha, true)->Name("BM_BlendPlaneMaskAlpha/sse2")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BlendPlaneMaskAlpha, false)->Name("BM_BlendPlaneMaskAlpha/scalar")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BlendPackedAlpha, true)->Name("BM_BlendPackedAlpha/sse2")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BlendPackedAlpha, false)->Name("BM_BlendPackedAlpha/scalar")->Unit(benchmark::kMillisecond);
