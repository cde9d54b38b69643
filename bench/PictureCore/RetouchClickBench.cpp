// A blemish click of the retouch tool on a 24-megapixel photo: the engine's effect-brush run
// of inpainting over the brush disc (the whole frame copied, the disc mask drawn, the effect
// run) beside the inpainting effect alone on the same frame and disc. Compare the two times.

#include "EngineBenchStart.h"

#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsPainterEffectBrush.h>

#include <ConfIface/ImplNames.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 6000, kHeight = 4000; // 24 megapixels
constexpr int kBrush = 30;
const cv::Point kAt(3000, 2000);

Proc::SettingsEffectInpaint Inpaint()
{
    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(15);
    inpaint.SetPatchSize(11);
    return inpaint;
}

boost::intrusive_ptr<Proc::IDataVideo> Photo()
{
    Bench::StartEngine();
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_BGRA,
                                                                                   Conf::FrameInfo(kWidth, kHeight));
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    cv::Mat pixels(kHeight, kWidth, CV_8UC4, plane.GetData(), std::size_t(plane.GetPitch()));
    cv::randu(pixels, cv::Scalar(60, 80, 100, 255), cv::Scalar(90, 110, 130, 256));
    cv::GaussianBlur(pixels, pixels, cv::Size(0, 0), 3);
    return frame;
}

void BM_EngineBlemishClick(benchmark::State& state)
{
    IPictureCore::Initializer init;
    init.frame = Photo();
    auto core = IPictureCore::Create(init);
    SettingsBrush brush;
    brush.SetSize(kBrush);
    brush.SetSmooth(0);
    core->SetBrushSettings(brush);
    auto painter = SettingsPainterEffectBrush::Create();
    painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    painter->SetPresetName("blemish");
    core->SetPainter(painter);
    const EffectsSettings effects(IEffectSettings::CreateEffectSettings(Inpaint()));
    for (auto _ : state) {
        core->BeginPaint(kAt.x, kAt.y);
        core->UpdateSettings(effects, true);
        core->CancelPaint(0);
    }
}
BENCHMARK(BM_EngineBlemishClick)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InpaintEffectAlone(benchmark::State& state)
{
    const auto photo = Photo();
    auto mask = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8,
                                                                                  Conf::FrameInfo(kWidth, kHeight));
    const Proc::PlaneWritable plane = mask->GetPlane(0);
    cv::Mat disc(kHeight, kWidth, CV_8U, plane.GetData(), std::size_t(plane.GetPitch()));
    cv::circle(disc.setTo(0), kAt, (kBrush - 1) / 2, cv::Scalar(255), cv::FILLED);
    const Proc::SettingsEffectInpaint settings = Inpaint();
    auto effect = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(
        Proc::SettingsEffectInpaint::CLASS_ID, ImplNames::DEFAULT, &static_cast<const Proc::SettingsBase&>(settings));
    for (auto _ : state) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo->Clone(Proc::IDataVideo::CLONE_VIEW);
        frame->SetExtraAlphaPlane(0, mask->GetConstPlane(0));
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_InpaintEffectAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
