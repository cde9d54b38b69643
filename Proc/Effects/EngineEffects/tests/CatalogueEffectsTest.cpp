// The effects only the effects catalogue names, against the OpenCV operations they rest on.

#include "EffectsFixture.h"

#include <Paramstore/SettingsEffectColorFilter.h>
#include <Paramstore/SettingsEffectColorMixBurn.h>
#include <Paramstore/SettingsEffectFishEye.h>
#include <Paramstore/SettingsEffectHalfTone.h>
#include <Paramstore/SettingsEffectLightLeaks.h>
#include <Paramstore/SettingsEffectPopArt.h>
#include <Paramstore/SettingsEffectRetroArtefacts.h>
#include <Paramstore/SettingsEffectRetroColors.h>
#include <Paramstore/SettingsEffectSharpen.h>
#include <Paramstore/SettingsEffectTileStub.h>
#include <Paramstore/SettingsEffectVignetteFilter.h>

#include <opencv2/imgproc.hpp>

#include <memory>

namespace Zantro::Proc::Testing {
namespace {

using CatalogueEffects = EffectsFixture;

// Each effect is made with its default settings, which the first test expects to change the
// picture; an effect added here is run on every format there.
std::vector<std::unique_ptr<SettingsBase>> AllEffects()
{
    std::vector<std::unique_ptr<SettingsBase>> all;
    all.push_back(std::make_unique<SettingsEffectColorFilter>());
    all.push_back(std::make_unique<SettingsEffectVignetteFilter>());
    all.push_back(std::make_unique<SettingsEffectFishEye>());
    all.push_back(std::make_unique<SettingsEffectColorMixBurn>());
    all.push_back(std::make_unique<SettingsEffectRetroColors>());
    all.push_back(std::make_unique<SettingsEffectRetroArtefacts>());
    all.push_back(std::make_unique<SettingsEffectSharpen>());
    all.push_back(std::make_unique<SettingsEffectLightLeaks>());
    all.push_back(std::make_unique<SettingsEffectHalfTone>());
    all.push_back(std::make_unique<SettingsEffectTileStub>());
    all.push_back(std::make_unique<SettingsEffectPopArt>());
    return all;
}

// Runs each effect with its defaults on four formats and compares plane 0 with a copy taken before
// the run, so one pass shows both that the input stayed as it was and that the output differs.
TEST_F(CatalogueEffects, KeepTheFormatAndSizeAndLeaveTheirInputAlone)
{
    const struct
    {
        PixFmt format;
        int channels;
    } formats[] = {{PIX_FMT_BGR24, 3}, {PIX_FMT_RGBA, 4}, {PIX_FMT_GRAY8, 1}, {PIX_FMT_YUV420P, 1}};
    for (const auto& settings : AllEffects()) {
        for (const auto& f : formats) {
            SCOPED_TRACE(settings->GetClassId() + " on format " + std::to_string(int(f.format)));
            // Odd sizes: the last cells, tiles and rows are partial.
            const cv::Mat pixels = Random(f.format == PIX_FMT_YUV420P ? 38 : 37, 26, f.channels);
            auto input = f.format == PIX_FMT_YUV420P ? NewFrame(f.format, 38, 26) : FrameOf(f.format, pixels);
            if (f.format == PIX_FMT_YUV420P) {
                for (int p = 0; p < 3; ++p) {
                    // Plane gives a view of the frame's memory; copyTo finds the size and type
                    // already right, so it does not reallocate and the noise lands in the frame.
                    cv::Mat plane = Plane(*input, p);
                    Random(plane.cols, plane.rows, 1, p).copyTo(plane);
                }
            }
            // A clone, because a view would change along with the frame and hide a write to the
            // input.
            const cv::Mat before = Plane(*input, 0).clone();
            const auto output = Run(*settings, input);
            EXPECT_EQ(output->GetPixFmt(), f.format);
            EXPECT_EQ(output->GetFrameInfo().width, input->GetFrameInfo().width);
            EXPECT_EQ(output->GetFrameInfo().height, input->GetFrameInfo().height);
            EXPECT_EQ(MaxDiff(Plane(*input, 0), before), 0.0) << "the input frame is not written";
            EXPECT_GT(MaxDiff(Plane(*output, 0), before), 0.0) << "the defaults change the picture";
            // The fish eye samples from other positions, so its alpha need not stay where it was.
            if (f.format == PIX_FMT_RGBA && settings->GetClassId() != SettingsEffectFishEye::CLASS_ID) {
                cv::Mat alphaIn, alphaOut;
                cv::extractChannel(before, alphaIn, 3);
                cv::extractChannel(Plane(*output, 0), alphaOut, 3);
                EXPECT_EQ(MaxDiff(alphaIn, alphaOut), 0.0) << "alpha is kept";
            }
        }
    }
}

// Builds the expected picture with plain OpenCV calls, effect by effect, from the same random
// frame. One level of difference is let through where the two sides may round at different steps.
TEST_F(CatalogueEffects, MatchTheOpenCvOperationsTheyRestOn)
{
    const cv::Mat bgr = Random(64, 48, 3);
    const auto frame = FrameOf(PIX_FMT_BGR24, bgr);

    SettingsEffectColorFilter glass;
    glass.SetColor(Color(200, 100, 50));
    glass.SetDensity(70);
    cv::Mat expected;
    // Color takes red first and the scalar blue first, hence 50, 100, 200. A blue of 200 becomes
    // 200 * 50 / 255 = 39, and at density 70 the blend gives 0.3 * 200 + 0.7 * 39 = 87.
    cv::multiply(bgr, cv::Scalar(50, 100, 200), expected, 1.0 / 255.0);
    cv::addWeighted(bgr, 0.3, expected, 0.7, 0.0, expected);
    EXPECT_LE(MaxDiff(Plane(*Run(glass, frame), 0), expected), 1.0) << "colour filter";

    SettingsEffectSharpen sharpen;
    sharpen.SetAmount(1.2);
    sharpen.SetRadius(2.0);
    cv::GaussianBlur(bgr, expected, cv::Size(), 2.0);
    // Sharpening adds the difference from the blur: p + 1.2 * (p - blur) is 2.2 * p - 1.2 * blur.
    // With p = 100 and blur = 90 that is 112.
    cv::addWeighted(bgr, 2.2, expected, -1.2, 0.0, expected);
    EXPECT_LE(MaxDiff(Plane(*Run(sharpen, frame), 0), expected), 1.0) << "sharpen";

    // Tiles without joints on a size of whole tiles: the area means, shown by nearest neighbour.
    SettingsEffectTileStub tiles;
    tiles.SetTileSize(8);
    tiles.SetGap(0);
    cv::Mat means;
    cv::resize(bgr, means, cv::Size(8, 6), 0, 0, cv::INTER_AREA);
    cv::resize(means, expected, bgr.size(), 0, 0, cv::INTER_NEAREST);
    EXPECT_EQ(MaxDiff(Plane(*Run(tiles, frame), 0), expected), 0.0) << "tiles";
    tiles.SetGap(2);
    // The frame stays in a variable because the matrix only views its pixels and would outlive a
    // temporary.
    const auto jointedFrame = Run(tiles, frame);
    const cv::Mat jointed = Plane(*jointedFrame, 0);
    // Row 7 is the last of the first tile and falls in the joint of width 2, while row 3, column 3
    // is inside the tile and keeps the mean of all 64 pixels.
    EXPECT_EQ(jointed.at<cv::Vec3b>(7, 3), cv::Vec3b(40, 40, 40)) << "the joint colour";
    EXPECT_EQ(jointed.at<cv::Vec3b>(3, 3), means.at<cv::Vec3b>(0, 0));

    SettingsEffectPopArt pop;
    cv::Mat luma;
    cv::transform(bgr, luma, cv::Matx13f(0.114f, 0.587f, 0.299f));
    const auto poppedFrame = Run(pop, frame);
    const cv::Mat popped = Plane(*poppedFrame, 0);
    const Color colours[4] = {pop.GetColorFirst(), pop.GetColorSecond(), pop.GetColorThird(), pop.GetColorFourth()};
    for (int y = 0; y < bgr.rows; y += 5) {
        for (int x = 0; x < bgr.cols; x += 5) {
            // Dividing by 64 sorts luma into four equal bands: 63 gives the first colour, 64 the
            // second, 255 the fourth.
            const Color& c = colours[luma.at<std::uint8_t>(y, x) / 64];
            EXPECT_EQ(popped.at<cv::Vec3b>(y, x), cv::Vec3b(c.b, c.g, c.r)) << x << "," << y;
        }
    }

    // Colour burn of one level against its formula.
    SettingsEffectColorMixBurn burn;
    burn.SetColor(Color(255, 128, 0));
    burn.SetAlpha(100);
    const cv::Mat grey(4, 4, CV_8UC3, cv::Scalar::all(200));
    const cv::Vec3b burnt = Plane(*Run(burn, FrameOf(PIX_FMT_BGR24, grey)), 0).at<cv::Vec3b>(1, 1);
    // Burn is 255 - (255 - p) * 255 / c. For p = 200, red 255 leaves 200, green 128 gives 255 -
    // 109.57, rounded to 145, and blue 0 must give 0, where the formula would divide by zero.
    EXPECT_EQ(burnt, cv::Vec3b(0, std::uint8_t(std::lround(255 - 55 * 255.0 / 128)), 200));
}

TEST_F(CatalogueEffects, TheFishEyeIsTheRemapOfItsRadialMap)
{
    const cv::Mat bgr = Random(41, 31, 3);
    const auto frame = FrameOf(PIX_FMT_BGR24, bgr);
    SettingsEffectFishEye lens;
    lens.SetDeviation(0);
    EXPECT_EQ(MaxDiff(Plane(*Run(lens, frame), 0), bgr), 0.0) << "no deviation, no change";

    lens.SetDeviation(-80);
    cv::Mat mx(bgr.size(), CV_32F), my(bgr.size(), CV_32F);
    // The centre of 41 x 31 pixels is (20, 15), the unit of distance is half the diagonal, and a
    // deviation of -80 corresponds to k = -80 / 200.
    const float cx = 20.0f, cy = 15.0f, half = std::hypot(20.5f, 15.5f), k = -0.4f;
    for (int y = 0; y < bgr.rows; ++y)
        for (int x = 0; x < bgr.cols; ++x) {
            // scale is 1 at a distance of 1 and 1.4 in the centre, so the corners hardly move and
            // the middle samples farther out.
            const float dx = (x - cx) / half, dy = (y - cy) / half, scale = 1 + k * (dx * dx + dy * dy - 1);
            mx.at<float>(y, x) = cx + dx * scale * half;
            my.at<float>(y, x) = cy + dy * scale * half;
        }
    cv::Mat expected;
    cv::remap(bgr, expected, mx, my, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    EXPECT_LE(MaxDiff(Plane(*Run(lens, frame), 0), expected), 1.0);

    lens.SetDeviation(101);
    EXPECT_THROW(Run(lens, frame), EffectException);
}

TEST_F(CatalogueEffects, RadialEffectsLeaveWhatLiesOutsideTheirReach)
{
    const cv::Mat grey(40, 60, CV_8UC3, cv::Scalar(90, 120, 150));
    const auto frame = FrameOf(PIX_FMT_BGR24, grey);

    SettingsEffectVignetteFilter vignette;
    vignette.SetRInternal(30.0);
    vignette.SetRExternal(90.0);
    const auto darkenedFrame = Run(vignette, frame);
    const cv::Mat darkened = Plane(*darkenedFrame, 0);
    // This pixel lies 0.02 half diagonals from the centre, inside 0.3; the corner lies at 0.98,
    // beyond 0.9.
    EXPECT_EQ(darkened.at<cv::Vec3b>(20, 30), cv::Vec3b(90, 120, 150)) << "the centre";
    EXPECT_EQ(darkened.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0)) << "the corner beyond the outer radius";
    EXPECT_LT(darkened.at<cv::Vec3b>(5, 10)[2], 150);

    SettingsEffectLightLeaks leak;
    leak.SetPosX(0.0);
    leak.SetPosY(0.0);
    leak.SetRadius(0.3);
    const auto litFrame = Run(leak, frame);
    const cv::Mat lit = Plane(*litFrame, 0);
    EXPECT_GT(lit.at<cv::Vec3b>(0, 0)[2], 150) << "screening only lightens";
    EXPECT_EQ(lit.at<cv::Vec3b>(39, 59), cv::Vec3b(90, 120, 150)) << "beyond the radius";
    leak.SetRadius(0.0);
    EXPECT_THROW(Run(leak, frame), EffectException);
}

TEST_F(CatalogueEffects, ArtefactsAreTheSameForTheSameSeed)
{
    const cv::Mat grey(120, 160, CV_8UC3, cv::Scalar::all(128));
    const auto frame = FrameOf(PIX_FMT_BGR24, grey);
    SettingsEffectRetroArtefacts artefacts;
    const cv::Mat first = Plane(*Run(artefacts, frame), 0).clone();
    EXPECT_EQ(MaxDiff(Plane(*Run(artefacts, frame), 0), first), 0.0) << "a redrawn preview does not flicker";
    artefacts.SetSeed(2);
    EXPECT_GT(MaxDiff(Plane(*Run(artefacts, frame), 0), first), 0.0);
    // With no scratches and no dust nothing depends on the seed any more, so the grey comes back.
    artefacts.SetScratches(0);
    artefacts.SetDust(0);
    EXPECT_EQ(MaxDiff(Plane(*Run(artefacts, frame), 0), grey), 0.0);
}

TEST_F(CatalogueEffects, HalfToneDotsGrowWithDarkness)
{
    // Four cells of 12 columns: the left two dark, the right two light.
    cv::Mat ramp(12, 48, CV_8UC3);
    for (int x = 0; x < ramp.cols; ++x)
        ramp.col(x).setTo(cv::Scalar::all(x < 24 ? 30 : 220));
    SettingsEffectHalfTone halfTone;
    halfTone.SetCellSize(12);
    const auto printedFrame = Run(halfTone, FrameOf(PIX_FMT_BGR24, ramp));
    const cv::Mat printed = Plane(*printedFrame, 0);
    const auto paper = [&](int x0) {
        // countNonZero takes one channel only, so reshape turns the cell into 12 rows of 36 bytes;
        // the count is of bytes, up to 432.
        return cv::countNonZero(printed(cv::Rect(x0, 0, 12, 12)).reshape(1) == 255);
    };
    EXPECT_LT(paper(0), paper(36)) << "a dark cell shows less paper";
    // Row 6, column 42 is the middle of the last cell, which spans columns 36 to 47.
    EXPECT_EQ(printed.at<cv::Vec3b>(6, 42), cv::Vec3b(220, 220, 220)) << "the dot has the cell's colour";
    EXPECT_EQ(printed.at<cv::Vec3b>(0, 36), cv::Vec3b(255, 255, 255)) << "paper in a light cell's corner";
}

} // namespace
} // namespace Zantro::Proc::Testing
