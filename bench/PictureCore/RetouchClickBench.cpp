// A blemish click of the retouch tool at brush 60 on a 24-megapixel photo: the engine's
// effect-brush run of inpainting over the brush disc, beside the inpainting effect alone on the
// same frame and disc, and beside cv::inpaint (Telea) on the same disc, once over the whole
// frame (a new picture, as the click's history state is) and once over the patch the engine
// searches (the disc's box widened by the lookup size). Compare the engine's time with Telea's.

#include "RetouchBenchPhoto.h"

#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsPainterEffectBrush.h>

#include <ConfIface/ImplNames.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <cmath>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 6000, kHeight = 4000; // 24 megapixels
constexpr int kBrush = 60;
constexpr int kRadius = (kBrush - 1) / 2;
const cv::Point kAt(3000, 2000);

Proc::SettingsEffectInpaint Inpaint()
{
    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(15);
    inpaint.SetPatchSize(11);
    return inpaint;
}

// The disc on a black mask of the frame's size.
cv::Mat Disc()
{
    cv::Mat disc(kHeight, kWidth, CV_8U, cv::Scalar(0));
    cv::circle(disc, kAt, kRadius, cv::Scalar(255), cv::FILLED);
    return disc;
}

void BM_EngineBlemishClick(benchmark::State& state)
{
    auto core = Bench::RetouchCore(kWidth, kHeight, kBrush, 0);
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
    const auto photo = Bench::SkinPhoto(kWidth, kHeight);
    auto mask = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8,
                                                                                  Conf::FrameInfo(kWidth, kHeight));
    const Proc::PlaneWritable plane = mask->GetPlane(0);
    Disc().copyTo(cv::Mat(kHeight, kWidth, CV_8U, plane.GetData(), std::size_t(plane.GetPitch())));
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

// Telea's fast marching over the disc, on the whole frame and its mask as the effect gets them.
void BM_TeleaOnFrame(benchmark::State& state)
{
    cv::Mat bgr;
    cv::cvtColor(Bench::PhotoPixels(Bench::SkinPhoto(kWidth, kHeight)), bgr, cv::COLOR_BGRA2BGR);
    const cv::Mat disc = Disc();
    cv::Mat out;
    for (auto _ : state) {
        cv::inpaint(bgr, disc, out, Inpaint().GetPatchSize() / 2.0, cv::INPAINT_TELEA);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_TeleaOnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The patch the inpainting searches: the disc's box widened by the lookup size in tenths of its
// side (and by at least the patch size), in 3 channels, and the disc within it.
struct Patch
{
    Patch()
    {
        const Proc::SettingsEffectInpaint settings = Inpaint();
        const int side = 2 * kRadius + 1;
        const int margin = std::max(settings.GetPatchSize(), int(std::ceil(side * settings.GetLookupSize() / 10.0)));
        const cv::Rect area(kAt.x - kRadius - margin, kAt.y - kRadius - margin, side + 2 * margin, side + 2 * margin);
        cv::cvtColor(Bench::PhotoPixels(Bench::SkinPhoto(kWidth, kHeight))(area), bgr, cv::COLOR_BGRA2BGR);
        hole = Disc()(area).clone();
    }

    cv::Mat bgr;
    cv::Mat hole;
};

// Telea's fast marching over the disc within the patch.
void BM_TeleaOnPatch(benchmark::State& state)
{
    const Patch patch;
    cv::Mat out;
    for (auto _ : state) {
        cv::inpaint(patch.bgr, patch.hole, out, Inpaint().GetPatchSize() / 2.0, cv::INPAINT_TELEA);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["patch"] = patch.bgr.cols;
}
BENCHMARK(BM_TeleaOnPatch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
