// Throughput of the platform's basic effects on photo-sized frames: items are pixels, so
// items_per_second reads as megapixels per second ("M/s"). Wall-clock time, since the effects
// share rows among threads.

#include <EffectParams/SettingsEffectCLAHE.h>
#include <ModuleLoader/ModuleLoader.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsResizer.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <benchmark/benchmark.h>

#include <random>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

constexpr std::uint32_t kWidth = 6000, kHeight = 4000; // 24 megapixels

IEffectFactory& Effects()
{
    // The static's initializer runs once, on the first call, and sets the modules folder before
    // the hub is initialized with the module's name. Later calls only fetch the factory.
    static const bool loaded = [] {
        Core::ModuleLoader::Instance().SetModulesFolder(PROC_EFFECTS_DIR);
        Core::ServiceHub::Instance().Initialize({"ProcEffects"});
        return true;
    }();
    (void)loaded;
    return *Core::ServiceHub::Instance().GetEffectFactory();
}

// A frame of noise: no shortcut for flat areas.
boost::intrusive_ptr<IDataVideo> Picture(PixFmt format, std::uint32_t width = kWidth, std::uint32_t height = kHeight)
{
    // Called for its side effect: the hub must be initialized before the frame factory is asked
    // for below.
    Effects();
    auto frame =
        Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(format, Conf::FrameInfo(width, height));
    // The seed is fixed, so runs are comparable: two pictures of the same format and size get the
    // same bytes.
    std::minstd_rand random(5);
    for (int p = 0; p < frame->GetPlaneCount(); ++p) {
        // Width and height are asked of each plane, not taken from the frame, because the chroma
        // planes of YUV420P are smaller than its luma plane. The row pointer is fetched per row,
        // which steps over any padding between rows.
        const PlaneWritable plane = frame->GetPlane(std::uint8_t(p));
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
            std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = std::uint8_t(random());
        }
    }
    return frame;
}

void CountPixels(benchmark::State& state, std::uint64_t pixels)
{
    // Called after the loop, when the iteration count is final. At 24 million pixels an iteration,
    // 50 ms each would read as 480M/s.
    state.SetItemsProcessed(std::int64_t(state.iterations() * pixels));
}

// Runs a one-input effect on a fresh reference to the same input each time.
void RunOneInput(benchmark::State& state, const SettingsBase& settings, PixFmt format, std::uint32_t width = kWidth,
                 std::uint32_t height = kHeight)
{
    // The settings choose the effect by their class id. Effect and input are both made before the
    // loop, so neither is timed.
    auto effect = Effects().CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    const auto input = Picture(format, width, height);
    for (auto _ : state) {
        // This copies the pointer, not the pixels. If the effect puts its result frame into the
        // pointer, the input still names the source; without the copy, a conversion's second
        // iteration could start from its own output.
        boost::intrusive_ptr<IDataVideo> frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    CountPixels(state, std::uint64_t(width) * height);
}

void Convert(benchmark::State& state, PixFmt from, PixFmt to)
{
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
    // The rate counts the 4000x3000 input, 12 million pixels an iteration, not the small output.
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
    // The deviation comes from the registration below, 2 or 100, so the two rows show how the time
    // depends on it.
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
    auto first = Picture(PIX_FMT_RGB24);
    const boost::intrusive_ptr<const IDataVideo> second = Picture(PIX_FMT_RGB24);
    // Unlike the one-input runs, the same first pointer is passed each time, so whatever an
    // iteration leaves in it is the next one's input. The second is held as const.
    for (auto _ : state) {
        blender->Process(first, second);
        benchmark::DoNotOptimize(first.get());
    }
    // A pair of input pixels counts as one item: 24 million an iteration, not 48.
    CountPixels(state, std::uint64_t(kWidth) * kHeight);
}

} // namespace

// The unit changes only how times are printed; the rate stays per second.
BENCHMARK(BM_ConvertRgbToYuv420)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertYuv420ToRgb)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertRgbToYuv444)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertBgraToRgb)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertRgbToBgra)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Resize4000x3000To512)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Blur)->Arg(2)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Blend)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Clahe)->Unit(benchmark::kMillisecond)->UseRealTime();
