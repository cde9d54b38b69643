// The deep effects beside the network runs they rest on, on a 12 megapixel photo-like frame:
// - DeepEnhancer's blend path (mean above 77, no haze) with an identity network beside
//   DeepNeuralProcessor alone on the same frame; the ratio is the enhancer's own overhead
//   (measuring, conversion, copy and blend), to stay within 1.3x.
// - DeepAdjuster (quality, adjuster, quality and the trial chain) beside the same three model
//   runs alone; the ratio is the trial's cost, to stay within 1.5x.
// Both ratios are printed after the runs, from the medians when repeated.

#include <EffectParams/SettingsEffectDeepAdjuster.h>
#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <Neural/CreateNeural.h>
#include <Neural/NeuralBase.h>
#include <Neural/NeuralResult.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <BenchEffects.h>
#include <RunTimesReporter.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

constexpr std::uint32_t WIDTH = 4000;
constexpr std::uint32_t HEIGHT = 3000;

IEffectFactory& Effects()
{
    return Bench::Effects({"EngineEffects", "FilterPack", "FilterNet"});
}

std::string Folder(const char* name)
{
    return std::string(DEEP_TEST_MODELS_DIR) + "/" + name;
}

// A bright frame with detail everywhere.
boost::intrusive_ptr<IDataVideo> Photo()
{
    Effects();
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_BGR24,
                                                                                   Conf::FrameInfo(WIDTH, HEIGHT));
    const PlaneWritable p = frame->GetPlane(0);
    for (std::uint32_t y = 0; y < HEIGHT; ++y) {
        std::uint8_t* row = p.GetOffsetPtr(0, y);
        for (std::uint32_t x = 0; x < 3 * WIDTH; ++x)
            row[x] = std::uint8_t(96 + (x * 7 + y * 3) % 128);
    }
    return frame;
}

boost::intrusive_ptr<IOneInputEffectVideo> Effect(const SettingsBase& settings)
{
    return Effects().CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
}

void Run(benchmark::State& state, IOneInputEffectVideo& effect)
{
    const auto photo = Photo();
    for (auto _ : state) {
        boost::intrusive_ptr<IDataVideo> frame = photo->Clone(IDataVideo::CLONE_VIEW);
        effect.Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(WIDTH) * HEIGHT);
}

void BM_DeepEnhancerBlend(benchmark::State& state)
{
    Run(state, *Effect(SettingsEffectDeepEnhancer(Folder("enhancer-identity"))));
}

void BM_DeepNeuralProcessorAlone(benchmark::State& state)
{
    Run(state, *Effect(SettingsEffectDeepNeuralProcessor(Folder("enhancer-identity") + "/DeepEnhancerJedi.dat")));
}

void BM_DeepAdjuster(benchmark::State& state)
{
    Run(state, *Effect(SettingsEffectDeepAdjuster(Folder("adjuster-0"))));
}

void BM_DeepAdjusterModelsAlone(benchmark::State& state)
{
    const auto photo = Photo();
    const std::string folder = Folder("adjuster-0");
    for (auto _ : state)
        for (Neural::NeuralType type :
             {Neural::ImageQualityAssessment, Neural::Adjuster, Neural::ImageQualityAssessment}) {
            std::unique_ptr<Neural::NeuralBase> model(Neural::CreateNeural(type, folder));
            boost::intrusive_ptr<IDataVideo> frame = photo;
            std::unique_ptr<Neural::NeuralResult> result(model->Process(frame));
            benchmark::DoNotOptimize(result.get());
        }
    state.SetItemsProcessed(state.iterations() * std::int64_t(WIDTH) * HEIGHT);
}

} // namespace

BENCHMARK(BM_DeepEnhancerBlend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepNeuralProcessorAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepAdjuster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepAdjusterModelsAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&reporter](const char* effect, const char* alone, const char* label, double wanted) {
        const auto e = reporter.seconds.find(effect);
        const auto a = reporter.seconds.find(alone);
        if (e != reporter.seconds.end() && a != reporter.seconds.end() && a->second > 0)
            std::printf("%s: %.2f (at most %.1f wanted)\n", label, e->second / a->second, wanted);
    };
    ratio("BM_DeepEnhancerBlend", "BM_DeepNeuralProcessorAlone", "DeepEnhancer / network alone", 1.3);
    ratio("BM_DeepAdjuster", "BM_DeepAdjusterModelsAlone", "DeepAdjuster / models alone", 1.5);
    benchmark::Shutdown();
    return 0;
}
