// The first make-up stroke after a tool is chosen, on the astronaut photo enlarged to 24 MP: the
// lipstick painter set, a stroke across the lips, its release and an undo. The release mixes in
// the colour replaced over the whole photo, which renders beside the window from the moment the
// painter is set; a stroke released at once waits for it, so the row is the whole cost. Each
// iteration sets a new colour, as a first stroke finds nothing kept. Beside it, OpenCV does the
// same work on the same pixels: the key mask at 512 px scaled up, a frame of the colour, the blend
// by the mask, the photo's luma kept, and the mix back by the stroke's mask.

#include "RetouchBenchPhoto.h"

#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsPainterEffectBlender.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

constexpr int kPhotoWidth = 6000, kPhotoHeight = 4000;
// The lips of the astronaut photo, scaled to the enlargement.
constexpr int kLipsY = 1640;
const Color kLipColour(160, 80, 80);
const Color kLipstickColours[] = {Color(200, 30, 60), Color(170, 40, 90)};

cv::Mat LipsPhoto()
{
    cv::Mat photo = cv::imread(SKIMAGE_DATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
    cv::resize(photo, photo, cv::Size(kPhotoWidth, kPhotoHeight), 0, 0, cv::INTER_CUBIC);
    cv::cvtColor(photo, photo, cv::COLOR_BGR2BGRA);
    return photo;
}

boost::intrusive_ptr<IPictureCore> LipsCore()
{
    Bench::StartRetouchEngine();
    const cv::Mat photo = LipsPhoto();
    IPictureCore::Initializer init;
    init.frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
        PIX_FMT_BGRA, Conf::FrameInfo(std::uint32_t(kPhotoWidth), std::uint32_t(kPhotoHeight)));
    photo.copyTo(Bench::MatOf(init.frame->GetConstPlane(0), 4));
    auto core = IPictureCore::Create(init);
    SettingsBrush brush;
    brush.SetSize(66);
    brush.SetSmooth(30);
    core->SetBrushSettings(brush);
    return core;
}

boost::intrusive_ptr<SettingsPainterEffectBlenderWithBrush> Lipstick(const Color& colour)
{
    Proc::SettingsEffectReplaceChroma chroma(colour, kLipColour);
    chroma.SetMinThreshold(0.5);
    chroma.SetUseBaseColor(true);
    chroma.SetCorrectLuma(true);
    EffectsSettings settings(IEffectSettings::CreateEffectSettings(chroma));
    settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    settings.SetPresetName("lipstick");
    auto painter = SettingsPainterEffectBlenderWithBrush::Create();
    painter->SetEffectsSettings(settings);
    return painter;
}

void BM_EngineLipstickFirstStroke(benchmark::State& state)
{
    auto core = LipsCore();
    std::size_t round = 0;
    for (auto _ : state) {
        core->SetPainter(Lipstick(kLipstickColours[++round % 2]));
        core->BeginPaint(2700, kLipsY);
        for (int x = 2740; x <= 3100; x += 40)
            core->Paint(x, kLipsY);
        core->EndPaint(3100, kLipsY, 0);
        core->Undo();
    }
}
BENCHMARK(BM_EngineLipstickFirstStroke)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColourReplacedByOpenCV(benchmark::State& state)
{
    const cv::Mat photo = LipsPhoto();
    cv::Mat strokes = cv::Mat::zeros(photo.size(), CV_8U);
    cv::line(strokes, {2700, kLipsY}, {3100, kLipsY}, 255, 66);
    const cv::Scalar key(kLipColour.b, kLipColour.g, kLipColour.r, 255);
    std::size_t round = 0;
    for (auto _ : state) {
        const Color& c = kLipstickColours[++round % 2];
        cv::Mat small, distance, keyMask, mask;
        cv::resize(photo, small, cv::Size(512, 341), 0, 0, cv::INTER_AREA);
        cv::absdiff(small, key, distance);
        cv::transform(distance, keyMask, cv::Matx14f(0.33f, 0.33f, 0.33f, 0.0f));
        cv::threshold(keyMask, keyMask, 64, 255, cv::THRESH_BINARY_INV);
        cv::resize(keyMask, mask, photo.size(), 0, 0, cv::INTER_LINEAR);
        const cv::Mat colour(photo.size(), CV_8UC4, cv::Scalar(c.b, c.g, c.r, 255));
        cv::Mat blended = photo.clone();
        colour.copyTo(blended, mask);
        cv::Mat lumaPhoto, lumaOut;
        cv::cvtColor(photo, lumaPhoto, cv::COLOR_BGRA2GRAY);
        cv::cvtColor(blended, lumaOut, cv::COLOR_BGRA2GRAY);
        cv::Mat ratio, ratios;
        cv::divide(lumaPhoto, lumaOut, ratio, 128.0);
        cv::cvtColor(ratio, ratios, cv::COLOR_GRAY2BGRA);
        cv::multiply(blended, ratios, blended, 1.0 / 128.0);
        cv::Mat out = photo.clone();
        blended.copyTo(out, strokes);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_ColourReplacedByOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
