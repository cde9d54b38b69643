/*
 * Checks how a mask blender mixes an input frame with a processed one. The first test supplies the
 * processed frame and reads one pixel from each mask half; the second supplies none, so the result
 * must come from the blender's own effect chain, and then tries a mask of the wrong size.
 */
#include "EffectsFixture.h"

#include <PictureCore/SettingsEffectMaskBlender.h>

#include <Paramstore/SettingsEffectColorBalance.h>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::PictureCore::SettingsEffectMaskBlender;

namespace {

class MaskBlenderTest : public Testing::EffectsFixture
{
protected:
    // A grey 8 x 8 frame of `value`.
    boost::intrusive_ptr<IDataVideo> Grey(int value)
    {
        return FrameOf(PIX_FMT_GRAY8, cv::Mat(8, 8, CV_8U, cv::Scalar(value)));
    }
};

TEST_F(MaskBlenderTest, BlendsTheProcessedFrameByMaskAndStrength)
{
    // Input grey 10, processed grey 250, mask: left half 0, right half 255.
    struct Case
    {
        const char* name;
        // Weight of the input out of 255; the processed frame gets the rest. At 128 the masked
        // half gives (10 * 128 + 250 * 127) / 255 = 129.5, expected as 130.
        int strength;
        bool useMask;
        bool inside;
        int left;
        int right;
    };
    const Case cases[] = {
        {"strength 0 takes the processed frame in the mask", 0, true, true, 10, 250},
        {"full strength keeps the input", 255, true, true, 10, 10},
        {"half strength mixes", 128, true, true, 10, 130},
        {"outside the mask when not swapped", 0, true, false, 250, 10},
        {"without the external mask the whole frame", 0, false, true, 250, 250},
    };
    cv::Mat halves(8, 8, CV_8U, cv::Scalar(255));
    // colRange shares pixels with halves and excludes its end, so this clears columns 0 to 3; the
    // checks read columns 1 and 6.
    halves.colRange(0, 4).setTo(0);
    const auto mask = FrameOf(PIX_FMT_GRAY8, halves);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsEffectMaskBlender s;
        s.SetEffectImpl(PictureCore::IEffectSettings::CreateEffectSettings(SettingsEffectColorBalance(30)), true);
        s.SetBlendingStrength(c.strength);
        s.SetUseExternalMask(c.useMask);
        s.SetSwapFramesIfMaskFound(c.inside);
        s.SetMask(mask);
        // With this frame set, the expected values come from 250 itself, not from the chain's
        // output.
        s.SetBackgroundFrame(Grey(250));
        const auto input = Grey(10);
        const auto out = Run(s, input);
        EXPECT_NE(out.get(), input.get());
        EXPECT_EQ(Plane(*input, 0).at<std::uint8_t>(0, 7), 10) << "the input is only read";
        EXPECT_EQ(Plane(*out, 0).at<std::uint8_t>(3, 1), c.left);
        EXPECT_EQ(Plane(*out, 0).at<std::uint8_t>(3, 6), c.right);
    }
}

TEST_F(MaskBlenderTest, RunsItsBackgroundChainWhenNoResultIsGiven)
{
    const cv::Mat pixels = Random(16, 16, 4);
    SettingsEffectColorBalance brighter(40);
    const auto direct = Run(brighter, FrameOf(PIX_FMT_BGRA, pixels));

    SettingsEffectMaskBlender s;
    s.SetEffectImpl(PictureCore::IEffectSettings::CreateEffectSettings(SettingsEffectColorBalance(10)), true);
    // The later entry must win: the output is compared with a direct run at 40, not 10.
    s.SetEffectImpl(PictureCore::IEffectSettings::CreateEffectSettings(brighter), true);
    ASSERT_EQ(s.GetBackgroundEffects().size(), 1u) << "an entry of the same class is replaced";
    const auto out = Run(s, FrameOf(PIX_FMT_BGRA, pixels));
    cv::Mat diff;
    cv::absdiff(Plane(*out, 0), Plane(*direct, 0), diff);
    // countNonZero accepts a single channel only, so the four channels are flattened first.
    EXPECT_EQ(cv::countNonZero(diff.reshape(1)), 0);

    // A mask of another size is refused.
    s.SetUseExternalMask(true);
    // Grey makes an 8 x 8 mask, while the frame is 16 x 16.
    s.SetMask(Grey(255));
    EXPECT_THROW(Run(s, FrameOf(PIX_FMT_BGRA, pixels)), std::exception);
}

} // namespace
