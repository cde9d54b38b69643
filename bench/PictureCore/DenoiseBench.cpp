// The DCT denoise beside cv::xphoto::dctDenoising on the same frame of a real photo (astronaut,
// scaled), both sigma 20 with 16-pixel blocks, in ms per megapixel: the library holds about
// 1.4 kB a pixel, so the frame is one a whole-frame call fits in. The chroma-luma denoise beside
// cv::fastNlMeansDenoisingColored on the photo at 24 MP, both as the "Illuminated Room" preset
// sets them. Then the denoise tool's six presets through the engine on the photo at 24 MP, each
// with its peak resident size ("peak MB", from the moment before it), the goal being 2 GB.

#include "EngineBenchStart.h"

#include <VarnelDenoise/Constants.h>
#include <VarnelDenoise/EffectPresetController.h>
#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>

#include <BenchEffects.h>
#include <BenchImages.h>
#include <RunTimesReporter.h>

#include <ConfIface/ImplNames.h>
#include <ConfStore/PresetConfig.h>
#include <Paramstore/SettingsEffectDenoiseChromaLuma.h>
#include <Paramstore/SettingsEffectDenoiseDct.h>
#include <PictureCore/IPictureCore.h>

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/xphoto.hpp>

#include <cstdio>
#include <utility>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr std::uint32_t kWidth = 6000, kHeight = 4000; // 24 megapixels
constexpr double kMegapixels = kWidth * kHeight / 1e6;
constexpr std::uint32_t kPeerWidth = 1000, kPeerHeight = 750;
constexpr double kSigma = 20.0;

boost::intrusive_ptr<Proc::IDataVideo> Photo(std::uint32_t width, std::uint32_t height)
{
    Bench::StartEngine();
    return Bench::PhotoFrame(SKIMAGE_DATA_DIR "/astronaut.png", width, height);
}

void PerMegapixel(benchmark::State& state, double megapixels)
{
    state.counters["ms/MP"] = benchmark::Counter(megapixels / 1e3 * double(state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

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

// Ours: the effect of `settings`, as the presets call it, on a fresh copy of the photo at the
// size each time.
void Ours(benchmark::State& state, const Proc::SettingsBase& settings, std::uint32_t width, std::uint32_t height)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo = Photo(width, height);
    const auto effect =
        Bench::Effects({"EngineEffects"}).CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    for (auto _ : state) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo->Clone(Proc::IDataVideo::CLONE_DEEP);
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    PerMegapixel(state, width * height / 1e6);
}

// The peer: `call(source, out)`, the library on the whole photo at the size, into a new matrix.
template <class Call>
void Peer(benchmark::State& state, std::uint32_t width, std::uint32_t height, const Call& call)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo = Photo(width, height);
    const cv::Mat bgr = Bench::MatOf(photo->GetConstPlane(0), 3);
    for (auto _ : state) {
        cv::Mat source = bgr.clone();
        cv::Mat out;
        call(source, out);
        benchmark::DoNotOptimize(out.data);
    }
    PerMegapixel(state, width * height / 1e6);
}

void BM_DctOurs(benchmark::State& state)
{
    Proc::SettingsEffectDenoiseDct settings;
    settings.SetSigma(kSigma);
    Ours(state, settings, kPeerWidth, kPeerHeight);
}
BENCHMARK(BM_DctOurs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_DctDenoising(benchmark::State& state)
{
    Peer(state, kPeerWidth, kPeerHeight,
         [](const cv::Mat& source, cv::Mat& out) { cv::xphoto::dctDenoising(source, out, kSigma, 16); });
}
BENCHMARK(BM_DctDenoising)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The chroma-luma denoise's strengths in "Illuminated Room"; the library takes a quarter of each.
constexpr double kLumaStrength = 8.0, kChromaStrength = 8.0;

void BM_ChromaLumaOurs(benchmark::State& state)
{
    Proc::SettingsEffectDenoiseChromaLuma settings;
    settings.SetLumaStrength(kLumaStrength);
    settings.SetChromaStrength(kChromaStrength);
    Ours(state, settings, kWidth, kHeight);
}
BENCHMARK(BM_ChromaLumaOurs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_FastNlMeansDenoisingColored(benchmark::State& state)
{
    Peer(state, kWidth, kHeight, [](const cv::Mat& source, cv::Mat& out) {
        cv::fastNlMeansDenoisingColored(source, out, float(kLumaStrength / 4.0), float(kChromaStrength / 4.0), 7, 21);
    });
}
BENCHMARK(BM_FastNlMeansDenoisingColored)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A preset applied through the engine to the 24 MP photo, as the tool applies it; one run, as
// each takes seconds.
void BM_Preset(benchmark::State& state)
{
    const auto& [name, effects] = Presets().at(std::size_t(state.range(0)));
    state.SetLabel(name);
    IPictureCore::Initializer init;
    init.frame = Photo(kWidth, kHeight);
    auto core = IPictureCore::Create(init);
    Bench::ResetPeakResident();
    for (auto _ : state) {
        EffectsSettings package;
        package.SetEffectsConst(effects);
        package.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE);
        core->ApplyEffectsSettings(package, {});
    }
    PerMegapixel(state, kMegapixels);
    state.counters["peak MB"] = Bench::PeakResidentBytes() / 1e6;
}
BENCHMARK(BM_Preset)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::pair<const char*, const char*> pairs[] = {
        {"BM_DctOurs", "BM_DctDenoising"},
        {"BM_ChromaLumaOurs", "BM_FastNlMeansDenoisingColored"},
    };
    for (const auto& [oursName, peerName] : pairs) {
        const auto ours = reporter.seconds.find(oursName);
        const auto peer = reporter.seconds.find(peerName);
        if (ours != reporter.seconds.end() && peer != reporter.seconds.end() && peer->second > 0)
            std::printf("%s / %s on the same frame: %.2f\n", oursName, peerName, ours->second / peer->second);
    }
    benchmark::Shutdown();
    return 0;
}
