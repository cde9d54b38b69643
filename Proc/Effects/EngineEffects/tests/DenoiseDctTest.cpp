// The DCT and the chroma-luma denoise work tile by tile: the tiles leave no seams against the
// library's whole-frame result, a 24 MP photo stays within the memory budget, progress counts the
// tiles, and a stop request leaves the frame as it was.

#include "EffectsFixture.h"

#include <EffectParams/SettingsEffectDetailsEnhanceEx.h>
#include <Paramstore/SettingsEffectDenoiseChromaLuma.h>
#include <Paramstore/SettingsEffectDenoiseDct.h>
#include <TestSupport/SoakRun.h>
#include <TestSupport/StepCounter.h>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/xphoto/dct_image_denoising.hpp>

#include <cmath>
#include <fstream>
#include <string>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::EffectsFixture;
using Zantro::Testing::StepCounter;

namespace {

// The peak resident size of this process since the last reset, in bytes.
long long PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    }
    return -1;
}

void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

class DenoiseDct : public EffectsFixture
{
protected:
    // Flat patches and edges under Gaussian noise: what the denoise is for.
    static cv::Mat NoisyPicture(int width, int height)
    {
        cv::Mat small = Random((width + 31) / 32, (height + 31) / 32, 3, 5), picture;
        cv::resize(small, picture, cv::Size(width, height), 0, 0, cv::INTER_NEAREST);
        cv::Mat noise(picture.size(), CV_16SC3), wide;
        cv::randn(noise, 0, 12);
        picture.convertTo(wide, CV_16SC3);
        wide += noise;
        wide.convertTo(picture, CV_8UC3);
        return picture;
    }

    boost::intrusive_ptr<IOneInputEffectVideo> Denoiser(double sigma)
    {
        SettingsEffectDenoiseDct settings;
        settings.SetSigma(sigma);
        return One(settings);
    }
};

TEST_F(DenoiseDct, TilesLeaveNoSeamsAgainstTheWholeFrameResult)
{
    // Tiles of 256: two across and two down, so that a vertical, a horizontal and a crossing seam
    // are there, and the last ones narrower than the others (the last row hardly wider than a
    // block). The long form (./solvari soak) takes about 2 MP.
    const cv::Mat noisy = Zantro::Soak::Requested() ? NoisyPicture(1733, 1157) : NoisyPicture(301, 283);
    cv::Mat whole;
    cv::xphoto::dctDenoising(noisy, whole, 15.0, 16);

    StepCounter progress;
    auto effect = Denoiser(15.0);
    effect->SetProgressController(&progress);
    auto frame = FrameOf(PIX_FMT_BGR24, noisy);
    auto out = frame;
    effect->Process(out);

    EXPECT_GE(cv::PSNR(Plane(*out, 0), whole), 45.0);
    EXPECT_EQ(MaxDiff(Plane(*out, 0), whole), 0) << "each tile's core sees the blocks the whole frame has";
    EXPECT_EQ(MaxDiff(Plane(*frame, 0), noisy), 0) << "the input stays as it was";
    EXPECT_GT(progress.Maximum(), 1);
    EXPECT_EQ(progress.Steps(), progress.Maximum()) << "one step a tile";
}

TEST_F(DenoiseDct, PicturesSmallerThanABlockStayAsTheyWere)
{
    for (const cv::Size size : {cv::Size(16, 40), cv::Size(40, 16), cv::Size(5, 5)}) {
        const cv::Mat noisy = NoisyPicture(size.width, size.height);
        auto out = Run(SettingsEffectDenoiseDct(), FrameOf(PIX_FMT_BGR24, noisy));
        EXPECT_EQ(MaxDiff(Plane(*out, 0), noisy), 0) << size;
    }
}

TEST_F(DenoiseDct, A24MegapixelPhotoStaysWithinTheMemoryBudgetAndAStopLeavesItAsItWas)
{
#ifdef __SANITIZE_ADDRESS__
    // The resident size holds AddressSanitizer's shadow, red zones and quarantine too: about three
    // times what the program itself takes.
    constexpr long long BUDGET = 3 * (2LL << 30);
#else
    constexpr long long BUDGET = 2LL << 30;
#endif
    const cv::Mat noisy = NoisyPicture(6000, 4000);
    auto frame = FrameOf(PIX_FMT_BGR24, noisy);
    // Every worker holds a tile's blocks at its peak after the first tiles: stopping after a few
    // dozen of the 950 tiles measures the same peak as the whole run in a fraction of its time.
    // The long form (./solvari soak) runs nearly all of them.
    StepCounter progress(Zantro::Soak::Requested() ? 940 : 36);
    auto effect = Denoiser(15.0);
    effect->SetProgressController(&progress);

    ResetPeakResident();
    auto out = frame;
    EXPECT_ANY_THROW(effect->Process(out));
    const long long peak = PeakResidentBytes();

    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, BUDGET) << "peak " << peak / (1 << 20) << " MiB";
    EXPECT_EQ(out, frame) << "a stopped run gives no frame";
    EXPECT_EQ(MaxDiff(Plane(*frame, 0), noisy), 0) << "and leaves the photo as it was";
    EXPECT_EQ(progress.Maximum(), 950);
}

class DenoiseChromaLuma : public DenoiseDct
{
protected:
    boost::intrusive_ptr<IOneInputEffectVideo> Denoiser(double luma, double chroma)
    {
        SettingsEffectDenoiseChromaLuma settings;
        settings.SetLumaStrength(luma);
        settings.SetChromaStrength(chroma);
        return One(settings);
    }
};

TEST_F(DenoiseChromaLuma, TilesLeaveNoSeamsAgainstTheWholeFrameResultAndAStopLeavesTheFrame)
{
    // Tiles of 448: two across and two down, the last column a few pixels wide and the last row
    // narrower than the margin, so that a seam and an edge of the frame meet in one tile.
    const cv::Mat noisy = NoisyPicture(470, 457);
    cv::Mat whole;
    cv::fastNlMeansDenoisingColored(noisy, whole, 20 / 4.f, 40 / 4.f, 7, 21);

    StepCounter progress;
    auto effect = Denoiser(20, 40);
    effect->SetProgressController(&progress);
    auto frame = FrameOf(PIX_FMT_BGR24, noisy);
    auto out = frame;
    effect->Process(out);
    EXPECT_EQ(MaxDiff(Plane(*out, 0), whole), 0) << "each tile's core sees the pixels the whole frame has";
    EXPECT_EQ(MaxDiff(Plane(*frame, 0), noisy), 0) << "the input stays as it was";
    EXPECT_EQ(progress.Maximum(), 4);
    EXPECT_EQ(progress.Steps(), 4) << "one step a tile";

    StepCounter stopping(1);
    effect->SetProgressController(&stopping);
    out = frame;
    EXPECT_ANY_THROW(effect->Process(out));
    EXPECT_EQ(out, frame) << "a stopped run gives no frame";
    EXPECT_EQ(MaxDiff(Plane(*frame, 0), noisy), 0) << "and leaves the photo as it was";
    effect->SetProgressController(nullptr);
}

// The detail enhancement works tile by tile as well: no seams against the library's whole-frame
// result, one step a tile, and a stop ends the run once the tiles under way are done, the photo as
// it was.
class DetailsEnhance : public DenoiseDct
{
protected:
    boost::intrusive_ptr<IOneInputEffectVideo> Enhancer(double strength)
    {
        SettingsEffectDetailsEnhanceEx settings;
        settings.SetStrength(strength);
        return One(settings);
    }
};

TEST_F(DetailsEnhance, TilesLeaveNoSeamsAgainstTheWholeFrameResultAtEachStrength)
{
    const cv::Mat noisy = NoisyPicture(1733, 1157);
    cv::Mat whole;
    cv::detailEnhance(noisy, whole, 10.f, 0.15f);

    // Below 100 the enhancement is mixed into the photo, above it pushed further: the level the
    // tiles may differ by, from the order of the library's float sums, grows with the strength.
    for (const double strength : {35.0, 100.0, 150.0}) {
        cv::Mat expected;
        cv::addWeighted(whole, strength / 100, noisy, 1 - strength / 100, 0.0, expected);
        StepCounter progress;
        auto effect = Enhancer(strength);
        effect->SetProgressController(&progress);
        auto frame = FrameOf(PIX_FMT_BGR24, noisy);
        auto out = frame;
        effect->Process(out);

        EXPECT_LE(MaxDiff(Plane(*out, 0), expected), std::ceil(strength / 100)) << strength << "%";
        EXPECT_GE(cv::PSNR(Plane(*out, 0), expected), 60.0) << strength << "%";
        EXPECT_EQ(MaxDiff(Plane(*frame, 0), noisy), 0) << "the input stays as it was";
        EXPECT_EQ(progress.Maximum(), 6);
        EXPECT_EQ(progress.Steps(), progress.Maximum()) << "one step a tile";
    }
}

TEST_F(DetailsEnhance, AStopOnA24MegapixelPhotoEndsWithTheTilesUnderWayAndLeavesItAsItWas)
{
    const cv::Mat photo = NoisyPicture(6000, 4000);
    auto frame = FrameOf(PIX_FMT_BGR24, photo);
    // Asks to stop at the first finished tile: the other workers end the tile each has begun,
    // a fraction of a second on this photo, and start no other.
    StepCounter progress(1);
    auto effect = Enhancer(70);
    effect->SetProgressController(&progress);
    auto out = frame;
    EXPECT_ANY_THROW(effect->Process(out));
    EXPECT_EQ(progress.Maximum(), 48);
    EXPECT_LE(progress.Steps(), std::min(8, cv::getNumThreads())) << "of 48 tiles";
    EXPECT_EQ(out, frame) << "a stopped run gives no frame";
    EXPECT_EQ(MaxDiff(Plane(*frame, 0), photo), 0) << "and leaves the photo as it was";
}

} // namespace
