// The denoise tool's six presets applied through the engine to a 12-megapixel photo, in ms per
// megapixel, beside cv::xphoto::dctDenoising (sigma 20) per megapixel: "Dusk" is that DCT plus
// two light passes, so their ratio shows what the engine and the rest of the chain add.

#include "EngineBenchStart.h"

#include <VarnelDenoise/Constants.h>
#include <VarnelDenoise/EffectPresetController.h>
#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>

#include <BenchEffects.h>
#include <RunTimesReporter.h>

#include <ConfStore/PresetConfig.h>
#include <PictureCore/IPictureCore.h>

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/xphoto.hpp>

#include <cstdio>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr std::uint32_t kWidth = 4000, kHeight = 3000; // 12 megapixels
constexpr double kMegapixels = kWidth * kHeight / 1e6;
// The library denoises the whole frame at once, near 1.5 GB a megapixel: 12 megapixels outgrow
// this machine's memory, so it gets a 2-megapixel frame of the same noise.
constexpr std::uint32_t kPeerWidth = 2000, kPeerHeight = 1000;
constexpr double kPeerMegapixels = kPeerWidth * kPeerHeight / 1e6;

class Model : public Varnel::VarnelPresets::EffectPresetModel
{
public:
    Model() : EffectPresetModel(std::make_shared<Varnel::VarnelDenoise::EffectPresetControllerFactory>()) {}
    EffectSettingsConstList Effects(int row) const
    {
        return groups.at(0).items.at(std::size_t(row))->GetEffectInfo(true);
    }
};

// The presets' effect chains, as the shipped file gives them.
const std::vector<std::pair<std::string, EffectSettingsConstList>>& Presets()
{
    static const auto presets = [] {
        Bench::StartEngine();
        Model model;
        ConfStore::PresetConfig("DenoiseBench")
            .Parse(model, Varnel::VarnelDenoise::PRESETS_CONFIG_MODULE, Varnel::VarnelDenoise::PRESETS_CONFIG_FILE,
                   true);
        std::vector<std::pair<std::string, EffectSettingsConstList>> out;
        const QModelIndex group = model.index(0, 0);
        for (int row = 0; row < model.rowCount(group); ++row) {
            const QModelIndex preset = model.index(row, 0, group);
            out.emplace_back(preset.data(Varnel::VarnelPresets::NameRole).toString().toStdString(), model.Effects(row));
        }
        return out;
    }();
    return presets;
}

boost::intrusive_ptr<Proc::IDataVideo> Photo()
{
    Bench::StartEngine();
    return Bench::NoiseFrame(PIX_FMT_BGR24, kWidth, kHeight);
}

void BM_Preset(benchmark::State& state)
{
    const auto& [name, effects] = Presets().at(std::size_t(state.range(0)));
    state.SetLabel(name);
    IPictureCore::Initializer init;
    init.frame = Photo();
    auto core = IPictureCore::Create(init);
    for (auto _ : state) {
        EffectsSettings package;
        package.SetEffectsConst(effects);
        package.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE);
        core->ApplyEffectsSettings(package, {});
        core->Undo();
    }
    state.counters["ms/MP"] = benchmark::Counter(kMegapixels / 1e3 * double(state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Preset)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_DctDenoising(benchmark::State& state)
{
    Bench::StartEngine();
    const boost::intrusive_ptr<Proc::IDataVideo> photo = Bench::NoiseFrame(PIX_FMT_BGR24, kPeerWidth, kPeerHeight);
    const Proc::PlaneReadOnly plane = photo->GetConstPlane(0);
    const cv::Mat bgr(int(kPeerHeight), int(kPeerWidth), CV_8UC3, const_cast<std::uint8_t*>(plane.GetData()),
                      std::size_t(plane.GetPitch()));
    for (auto _ : state) {
        cv::Mat out;
        cv::xphoto::dctDenoising(bgr, out, 20.0, 16);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["ms/MP"] = benchmark::Counter(kPeerMegapixels / 1e3 * double(state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DctDenoising)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto dusk = reporter.seconds.find("BM_Preset/2");
    const auto peer = reporter.seconds.find("BM_DctDenoising");
    if (dusk != reporter.seconds.end() && peer != reporter.seconds.end() && peer->second > 0)
        std::printf("Dusk / cv::xphoto::dctDenoising per megapixel: %.2f (at most 1.5 wanted)\n",
                    (dusk->second / kMegapixels) / (peer->second / kPeerMegapixels));
    benchmark::Shutdown();
    return 0;
}
