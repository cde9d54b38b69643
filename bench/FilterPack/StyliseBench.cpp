// The stylise effects beside the OpenCV operations that do comparable work, in the same run,
// so that the ratio of the two lines is what to read: the bokeh blur on its 512-pixel working
// frame against cv::filter2D with a kernel of the same size, pixelate against two cv::resize
// calls, a tilt-shift slider drag against a full-size Gaussian blur and blend per step. The
// palette blend and coloured glass run at 24 megapixels; their kernels against the scalar
// twins are in FilterPackBench.

#include <EffectParams/SettingsEffectBlendPalette.h>
#include <EffectParams/SettingsEffectBlurBokeh.h>
#include <EffectParams/SettingsEffectColoredGlass.h>
#include <EffectParams/SettingsEffectPixelate.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <EffectParams/SettingsEffectVideoGenerator.h>
#include <ProcIface/IEffectFactory.h>

#include <ConfIface/ImplNames.h>

#include <BenchEffects.h>
#include <BenchImages.h>

#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

IEffectFactory& Effects()
{
    return Bench::Effects({"EngineEffects", "FilterStock", "FilterPack"});
}

boost::intrusive_ptr<IDataVideo> Picture(std::uint32_t width, std::uint32_t height, PixFmt format = PIX_FMT_RGB24)
{
    Effects();
    return Bench::NoiseFrame(format, width, height);
}

void RunEffect(benchmark::State& state, const SettingsBase& settings, const boost::intrusive_ptr<IDataVideo>& input)
{
    auto effect = Effects().CreateEffect(settings.GetClassId(), ImplNames::ZANTRO, &settings);
    for (auto _ : state) {
        boost::intrusive_ptr<IDataVideo> frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    Bench::CountPixels(state, std::uint64_t(input->GetFrameInfo().width) * input->GetFrameInfo().height);
}

// The working frame of the bokeh blur: a 3:2 photo reduced into 512 x 512.
constexpr std::uint32_t kBokehWidth = 512, kBokehHeight = 341;

void BM_Bokeh(benchmark::State& state)
{
    SettingsEffectBlurBokeh settings;
    settings.SetBokeh(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Prefix(2), "circle"));
    settings.SetSize(double(state.range(0)) / 100.0);
    settings.SetStrength(0.8);
    RunEffect(state, settings, Picture(kBokehWidth, kBokehHeight));
}

// A disc as wide as the bokeh kernel, on the same float image.
void BM_BokehFilter2D(benchmark::State& state)
{
    const int side = int(std::lround(double(state.range(0)) / 100.0 * kBokehHeight));
    cv::Mat kernel = cv::Mat::zeros(side, side, CV_32F);
    cv::circle(kernel, cv::Point(side / 2, side / 2), side / 2, cv::Scalar(1.0), cv::FILLED);
    cv::Mat image;
    Bench::MatOf(Picture(kBokehWidth, kBokehHeight)->GetPlane(0), 3).convertTo(image, CV_32FC3, 1.0 / 255.0);
    cv::Mat out;
    for (auto _ : state) {
        cv::filter2D(image, out, CV_32F, kernel, cv::Point(-1, -1), 0.0, cv::BORDER_REFLECT_101);
        benchmark::DoNotOptimize(out.data);
    }
    Bench::CountPixels(state, std::uint64_t(kBokehWidth) * kBokehHeight);
}

constexpr std::uint32_t k24Width = 6000, k24Height = 4000;

void BM_Pixelate(benchmark::State& state)
{
    SettingsEffectPixelate settings;
    settings.SetStrength(20);
    RunEffect(state, settings, Picture(k24Width, k24Height));
}

// The scale pixelate uses at strength 20 on 6000 x 4000.
void BM_PixelateResize(benchmark::State& state)
{
    const cv::Mat image = Bench::MatOf(Picture(k24Width, k24Height)->GetPlane(0), 3).clone();
    const double s0 = 32.0 / k24Height;
    const double x = 100.0 / 21.0, u = (x - 100.0 / 101.0) / (100.0 - 100.0 / 101.0);
    const double scale = ((2 * u - 3) * u * u + 1) * s0 + (3 - 2 * u) * u * u;
    cv::Mat small, large;
    for (auto _ : state) {
        cv::resize(image, small, cv::Size(), scale, scale, cv::INTER_AREA);
        cv::resize(small, large, image.size(), 0, 0, cv::INTER_NEAREST);
        benchmark::DoNotOptimize(large.data);
    }
    Bench::CountPixels(state, std::uint64_t(k24Width) * k24Height);
}

constexpr std::uint32_t k12Width = 4000, k12Height = 3000;
constexpr int kDragSteps = 60;

// One iteration is a drag of the blur slider over 60 positions; items are steps.
void BM_TiltShiftDrag(benchmark::State& state)
{
    const auto input = Picture(k12Width, k12Height);
    auto effect = Effects().CreateEffect(SettingsEffectTiltShift::CLASS_ID, ImplNames::ZANTRO);
    for (auto _ : state) {
        for (int step = 0; step < kDragSteps; ++step) {
            SettingsEffectTiltShift settings;
            settings.SetBlur(40 + step);
            effect->SetSettings(settings);
            boost::intrusive_ptr<IDataVideo> frame = input;
            effect->Process(frame);
            benchmark::DoNotOptimize(frame.get());
        }
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kDragSteps);
}

void BM_GaussianBlurBlend(benchmark::State& state)
{
    const cv::Mat image = Bench::MatOf(Picture(k12Width, k12Height)->GetPlane(0), 3).clone();
    cv::Mat blurred, out;
    for (auto _ : state) {
        for (int step = 0; step < kDragSteps; ++step) {
            cv::GaussianBlur(image, blurred, cv::Size(0, 0), 3.0);
            cv::addWeighted(image, 0.5, blurred, 0.5, 0.0, out);
            benchmark::DoNotOptimize(out.data);
        }
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kDragSteps);
}

void BM_BlendPalette(benchmark::State& state)
{
    SettingsEffectBlendPalette::ColorMap palette;
    for (int i = 0; i < 256; i += 2)
        palette[std::uint8_t(i)] = Color(std::uint8_t(i), 40, std::uint8_t(255 - i), std::uint8_t(i));
    SettingsEffectBlendPalette settings(palette);
    settings.SetAlpha(200);
    auto effect = Effects().CreateTwoInputEffect(settings.GetClassId(), ImplNames::ZANTRO, &settings);
    const auto input = Picture(k24Width, k24Height);
    const boost::intrusive_ptr<const IDataVideo> indices = Picture(k24Width, k24Height, PIX_FMT_GRAY8);
    for (auto _ : state) {
        boost::intrusive_ptr<IDataVideo> frame = input;
        effect->Process(frame, indices);
        benchmark::DoNotOptimize(frame.get());
    }
    Bench::CountPixels(state, std::uint64_t(k24Width) * k24Height);
}

void BM_ColoredGlass(benchmark::State& state)
{
    SettingsEffectColoredGlass settings;
    settings.SetColor(Color(30, 90, 200, 255));
    settings.SetAlpha(40);
    RunEffect(state, settings, Picture(k24Width, k24Height));
}

} // namespace

BENCHMARK(BM_Bokeh)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BokehFilter2D)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pixelate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixelateResize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TiltShiftDrag)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_GaussianBlurBlend)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BlendPalette)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColoredGlass)->Unit(benchmark::kMillisecond)->UseRealTime();
