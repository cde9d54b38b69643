// A blemish click of the retouch tool on the astronaut's cheek, the photo scaled to 24 megapixels,
// at brush 60 and at brush 315 (a brush of 50 screen pixels at 15 % zoom), on her face's left
// edge where hair and background meet at brush 333 (40 at 12 %, a spot healed in three), and on her
// other cheek beside its smile fold at brush 333 (a spot healed from grain alone), and below and
// beside her left eye at brush 415 (50 at 12 %, a disc over the eye reaching the temple's hair), and over that
// eye below her fringe at brush 331 (50 at 15 %, a disc whose ring meets the fringe on a short arc) and at
// brush 415 (50 at 12 %, a ring running from the fringe and side hair into the eye socket's skin), and on her
// hair's outline right of the fringe at brush 415 (50 at 12 %, hair healed from hair beside the background), and
// on her cheek just above the smile crease at brush 157 (30 at 19 %, the window's fit zoom): the
// engine's effect-brush run of inpainting over the brush disc, beside the inpainting effect alone on the
// same frame and disc, and beside cv::inpaint (Telea) on the same disc, once over the whole frame
// (a new picture, as the click's history state is) and once over the patch the engine searches
// (the disc's box widened by the lookup size). Each click row also times Telea healing its disc in
// that patch of the frame, in the same iteration, as vs_telea.

#include "RetouchBenchPhoto.h"

#include <PeerFill.h>

#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsPainterEffectBrush.h>

#include <ConfIface/ImplNames.h>
#include <EffectParams/SettingsEffectInpaint.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kWidth = 6000, kHeight = 4000; // 24 megapixels
// The cheek below her right eye, her face's left edge and her left cheek beside its smile fold, on
// the photo of 512 x 512, stretched to the camera's 3:2 frame.
const cv::Point kAt(205 * kWidth / 512, 128 * kHeight / 512), kFacesEdge(182 * kWidth / 512, 120 * kHeight / 512),
    kBesideTheFold(240 * kWidth / 512, 128 * kHeight / 512), kBesideTheEye(2957, 966), kUnderTheFringe(2898, 808),
    kOnTheHairsOutline(3469, 633), kInsideTheHair(3297, 630), kAboveTheCrease(2342, 953);

Proc::SettingsEffectInpaint Inpaint()
{
    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(15);
    inpaint.SetPatchSize(11);
    return inpaint;
}

int RadiusOf(const benchmark::State& state)
{
    return (int(state.range(0)) - 1) / 2;
}

// The photo as the engine holds it once opened: BGRA; built once for every case, and kept past
// the engine's end at exit.
boost::intrusive_ptr<Proc::IDataVideo> Photo()
{
    Bench::StartRetouchEngine();
    static const auto* const built = new boost::intrusive_ptr<Proc::IDataVideo>([] {
        const cv::Mat photo = cv::imread(SKIMAGE_DATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
        if (photo.empty())
            throw std::runtime_error("astronaut.png is not readable");
        auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
            PIX_FMT_BGRA, Conf::FrameInfo(kWidth, kHeight));
        const Proc::PlaneWritable plane = frame->GetPlane(0);
        cv::Mat scaled;
        cv::resize(photo, scaled, cv::Size(kWidth, kHeight), 0, 0, cv::INTER_CUBIC);
        cv::cvtColor(scaled, Bench::MatOf(plane, 4), cv::COLOR_BGR2BGRA);
        return frame;
    }());
    return *built;
}

// The disc on a black mask of the frame's size.
cv::Mat Disc(int radius, cv::Point at = kAt)
{
    cv::Mat disc(kHeight, kWidth, CV_8U, cv::Scalar(0));
    cv::circle(disc, at, radius, cv::Scalar(255), cv::FILLED);
    return disc;
}

// The patch the inpainting searches: the disc's box widened by the lookup size in tenths of its
// side (and by at least the patch size), within the frame.
cv::Rect PatchArea(int radius, cv::Point at)
{
    const Proc::SettingsEffectInpaint settings = Inpaint();
    const int side = 2 * radius + 1;
    const int margin = std::max(settings.GetPatchSize(), int(std::ceil(side * settings.GetLookupSize() / 10.0)));
    return cv::Rect(at.x - radius - margin, at.y - radius - margin, side + 2 * margin, side + 2 * margin) &
           cv::Rect(0, 0, kWidth, kHeight);
}

// The click, and in the same iteration Telea healing the same disc on the same frame in the
// engine's patch (see PeerFillInto), reported as vs_telea (ours / Telea) and telea_s.
void BlemishClick(benchmark::State& state, cv::Point at)
{
    PictureCore::IPictureCore::Initializer init;
    init.frame = Photo();
    auto core = PictureCore::IPictureCore::Create(init);
    PictureCore::SettingsBrush brush;
    brush.SetSize(unsigned(state.range(0)));
    brush.SetSmooth(0);
    core->SetBrushSettings(brush);
    auto painter = SettingsPainterEffectBrush::Create();
    painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    painter->SetPresetName("blemish");
    core->SetPainter(painter);
    const EffectsSettings effects(IEffectSettings::CreateEffectSettings(Inpaint()));
    // The click takes less than a copy of the whole frame would, so the peer's frame is copied once
    // and only its patch is written each time (Telea reads no pixel under the disc).
    cv::Mat healed = Bench::MatOf(init.frame->GetConstPlane(0), 4).clone();
    const cv::Mat disc = Disc(RadiusOf(state), at);
    const cv::Rect patch = PatchArea(RadiusOf(state), at);
    const double teleaRadius = Inpaint().GetPatchSize() / 2.0;
    double ours = 0, telea = 0;
    for (auto _ : state) {
        const double t = Bench::Seconds([&] {
            core->BeginPaint(at.x, at.y);
            core->UpdateSettings(effects, true);
            core->CancelPaint(0);
        });
        state.SetIterationTime(t);
        ours += t;
        telea += Bench::Seconds([&] {
            Bench::PeerFillInto(healed, disc, patch, [&](const cv::Mat& part, const cv::Mat& partHole, cv::Mat& out) {
                cv::inpaint(part, partHole, out, teleaRadius, cv::INPAINT_TELEA);
            });
            benchmark::DoNotOptimize(healed.data);
        });
    }
    state.counters["vs_telea"] = ours / telea;
    state.counters["telea_s"] = telea / double(state.iterations());
}

void BM_EngineBlemishClick(benchmark::State& state)
{
    BlemishClick(state, kAt);
}
BENCHMARK(BM_EngineBlemishClick)->Arg(60)->Arg(315)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EngineBlemishClickOnTheFacesEdge(benchmark::State& state)
{
    BlemishClick(state, kFacesEdge);
}
BENCHMARK(BM_EngineBlemishClickOnTheFacesEdge)->Arg(333)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EngineBlemishClickBesideTheFold(benchmark::State& state)
{
    BlemishClick(state, kBesideTheFold);
}
BENCHMARK(BM_EngineBlemishClickBesideTheFold)->Arg(333)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EngineBlemishClickBesideTheEye(benchmark::State& state)
{
    BlemishClick(state, kBesideTheEye);
}
BENCHMARK(BM_EngineBlemishClickBesideTheEye)->Arg(415)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EngineBlemishClickUnderTheFringe(benchmark::State& state)
{
    BlemishClick(state, kUnderTheFringe);
}
BENCHMARK(BM_EngineBlemishClickUnderTheFringe)->Arg(331)->Arg(415)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EngineBlemishClickOnTheHairsOutline(benchmark::State& state)
{
    BlemishClick(state, kOnTheHairsOutline);
}
BENCHMARK(BM_EngineBlemishClickOnTheHairsOutline)->Arg(257)->Arg(415)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EngineBlemishClickInsideTheHair(benchmark::State& state)
{
    BlemishClick(state, kInsideTheHair);
}
BENCHMARK(BM_EngineBlemishClickInsideTheHair)->Arg(257)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EngineBlemishClickAboveTheCrease(benchmark::State& state)
{
    BlemishClick(state, kAboveTheCrease);
}
BENCHMARK(BM_EngineBlemishClickAboveTheCrease)->Arg(157)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_InpaintEffectAlone(benchmark::State& state)
{
    const auto photo = Photo();
    auto mask = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8,
                                                                                  Conf::FrameInfo(kWidth, kHeight));
    const Proc::PlaneWritable plane = mask->GetPlane(0);
    Disc(RadiusOf(state)).copyTo(Bench::MatOf(plane, 1));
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
BENCHMARK(BM_InpaintEffectAlone)->Arg(60)->Arg(315)->Unit(benchmark::kMillisecond)->UseRealTime();

// Telea's fast marching over the disc, on the whole frame and its mask as the effect gets them.
void BM_TeleaOnFrame(benchmark::State& state)
{
    cv::Mat bgr;
    cv::cvtColor(Bench::MatOf(Photo()->GetConstPlane(0), 4), bgr, cv::COLOR_BGRA2BGR);
    const cv::Mat disc = Disc(RadiusOf(state));
    cv::Mat out;
    for (auto _ : state) {
        cv::inpaint(bgr, disc, out, Inpaint().GetPatchSize() / 2.0, cv::INPAINT_TELEA);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_TeleaOnFrame)->Arg(60)->Arg(315)->Unit(benchmark::kMillisecond)->UseRealTime();

// The patch the inpainting searches in 3 channels, and the disc within it.
struct Patch
{
    explicit Patch(int radius, cv::Point at = kAt)
    {
        const cv::Rect area = PatchArea(radius, at);
        cv::cvtColor(Bench::MatOf(Photo()->GetConstPlane(0), 4)(area), bgr, cv::COLOR_BGRA2BGR);
        hole = Disc(radius, at)(area).clone();
    }

    cv::Mat bgr;
    cv::Mat hole;
};

// Telea's fast marching over the disc within the patch.
void TeleaOnPatch(benchmark::State& state, cv::Point at)
{
    const Patch patch(RadiusOf(state), at);
    cv::Mat out;
    for (auto _ : state) {
        cv::inpaint(patch.bgr, patch.hole, out, Inpaint().GetPatchSize() / 2.0, cv::INPAINT_TELEA);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["patch"] = patch.bgr.cols;
}

void BM_TeleaOnPatch(benchmark::State& state)
{
    TeleaOnPatch(state, kAt);
}
BENCHMARK(BM_TeleaOnPatch)->Arg(60)->Arg(315)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TeleaOnPatchOnTheFacesEdge(benchmark::State& state)
{
    TeleaOnPatch(state, kFacesEdge);
}
BENCHMARK(BM_TeleaOnPatchOnTheFacesEdge)->Arg(333)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TeleaOnPatchBesideTheFold(benchmark::State& state)
{
    TeleaOnPatch(state, kBesideTheFold);
}
BENCHMARK(BM_TeleaOnPatchBesideTheFold)->Arg(333)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TeleaOnPatchBesideTheEye(benchmark::State& state)
{
    TeleaOnPatch(state, kBesideTheEye);
}
BENCHMARK(BM_TeleaOnPatchBesideTheEye)->Arg(415)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TeleaOnPatchUnderTheFringe(benchmark::State& state)
{
    TeleaOnPatch(state, kUnderTheFringe);
}
BENCHMARK(BM_TeleaOnPatchUnderTheFringe)->Arg(331)->Arg(415)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TeleaOnPatchOnTheHairsOutline(benchmark::State& state)
{
    TeleaOnPatch(state, kOnTheHairsOutline);
}
BENCHMARK(BM_TeleaOnPatchOnTheHairsOutline)->Arg(415)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TeleaOnPatchInsideTheHair(benchmark::State& state)
{
    TeleaOnPatch(state, kInsideTheHair);
}
BENCHMARK(BM_TeleaOnPatchInsideTheHair)->Arg(257)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TeleaOnPatchAboveTheCrease(benchmark::State& state)
{
    TeleaOnPatch(state, kAboveTheCrease);
}
BENCHMARK(BM_TeleaOnPatchAboveTheCrease)->Arg(157)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
