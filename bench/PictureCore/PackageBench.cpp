// A tool's package re-rendered through its reset index on a 24-megapixel photo (the slider of an
// applied preset moved again: the entry renders on the state its package began on), beside the
// same effect chain run directly through the effect factory. Compare the pair's times.

#include "EngineBenchStart.h"

#include <PictureCore/IPictureCore.h>

#include <ConfIface/ImplNames.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <benchmark/benchmark.h>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr std::uint32_t kWidth = 6000, kHeight = 4000; // 24 megapixels

Proc::SettingsEffectColorBalance Balance(int brightness)
{
    return Proc::SettingsEffectColorBalance(brightness, 15, 0, 0);
}

boost::intrusive_ptr<Proc::IDataVideo> Photo()
{
    Bench::StartEngine();
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_BGRA,
                                                                                   Conf::FrameInfo(kWidth, kHeight));
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        std::uint8_t* row = plane.GetOffsetPtr(0, y);
        for (std::uint32_t x = 0; x < kWidth * 4; ++x)
            row[x] = std::uint8_t((x * 7 + y * 3) & 0xFF);
    }
    return frame;
}

// Each step applies the next value as the tool does and undoes it, so the history stays short.
void BM_ResetIndexPackage(benchmark::State& state)
{
    IPictureCore::Initializer init;
    init.frame = Photo();
    auto core = IPictureCore::Create(init);
    EffectsSettings first(IEffectSettings::CreateEffectSettings(Balance(10)));
    first.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
    first.SetResetIndex(0);
    core->ApplyEffectsSettings(first, {});
    int brightness = 10;
    for (auto _ : state) {
        brightness = brightness % 60 + 1;
        EffectsSettings next(IEffectSettings::CreateEffectSettings(Balance(brightness)));
        next.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
        next.SetResetIndex(0);
        core->ApplyEffectsSettings(next, {});
        core->Undo();
    }
}
BENCHMARK(BM_ResetIndexPackage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DirectChain(benchmark::State& state)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo = Photo();
    auto& effects = *Core::ServiceHub::Instance().GetEffectFactory();
    int brightness = 10;
    for (auto _ : state) {
        brightness = brightness % 60 + 1;
        const Proc::SettingsEffectColorBalance settings = Balance(brightness);
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo->Clone(Proc::IDataVideo::CLONE_VIEW);
        effects.CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings)->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_DirectChain)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
