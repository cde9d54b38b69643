/*
 * Runs configured effects over random frames and compares the bytes of every plane before and
 * after. Process takes the frame pointer by reference and may point it at a new frame, so each
 * test holds a second pointer to the input for the comparison. The one-input effects come from a
 * table that also says which result format to expect. The two-input effect has a test of its own,
 * which checks the mask as well.
 */
#include "FilterPackFixture.h"

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectBiColorToning.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectColorReduce.h>
#include <EffectParams/SettingsEffectDetailsEnhance.h>
#include <EffectParams/SettingsEffectGradient.h>
#include <EffectParams/SettingsEffectGradientPosterize.h>
#include <EffectParams/SettingsEffectHistogram.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectWhiteBalance.h>

#include <memory>

using namespace Zantro;
using namespace Zantro::Proc;
using Zantro::Proc::Testing::FilterPackFixture;

namespace {

// Every effect on every format the platform knows, on sizes of one pixel and odd sizes: no
// effect writes into the frame it was handed, and each delivers its result in the format it
// promises.
class InputFrames : public FilterPackFixture
{
protected:
    // Owns the settings, because the table outlives the effects, which are created anew from it
    // for each format and size.
    struct EffectCase
    {
        std::unique_ptr<SettingsBase> settings;
        // PIX_FMT_NONE: the input's format comes back.
        PixFmt output = PIX_FMT_NONE;
        // The effect leaves its working format as it is.
        bool keepsWorkingFormat = false;
    };

    static std::vector<EffectCase> Cases()
    {
        std::vector<EffectCase> cases;
        // Takes ownership of s. The unique_ptr makes a case movable but not copyable, so the table
        // is filled by push_back and not from an initializer list.
        const auto add = [&cases](SettingsBase* s, PixFmt output = PIX_FMT_NONE, bool working = false) {
            cases.push_back({std::unique_ptr<SettingsBase>(s), output, working});
        };
        add(new SettingsEffectAutoEnhance(100.0));
        add(new SettingsEffectAutoEnhance(30.0));
        add(new SettingsEffectBalanceLuma(20, 10, 5, true));
        add(new SettingsEffectBiColorToning());
        add(new SettingsEffectBlackWhite());
        auto* balance = new SettingsEffectColorBalanceAuto();
        balance->SetWhiteBalance(true);
        balance->SetLightBalance(true);
        balance->SetExposure(5);
        add(balance);
        add(new SettingsEffectColorReduce());
        auto* details = new SettingsEffectDetailsEnhance();
        details->SetStrength(60);
        add(details);
        auto* gradient = new SettingsEffectGradient({0, Color(0, 0, 80)});
        gradient->AddGradient({255, Color(255, 240, 200)});
        add(gradient);
        auto* posterize = new SettingsEffectGradientPosterize();
        posterize->SetColorCount(4);
        // Its result format is left unchecked, but its size is still compared with the input's.
        add(posterize, PIX_FMT_NONE, true);
        // The histogram is a picture of its own, so naming an output format also switches off the
        // size comparison.
        add(new SettingsEffectHistogram(), PIX_FMT_RGBA);
        add(new SettingsEffectReplaceChroma(Color(20, 200, 20), Color(200, 30, 30)));
        // The same colours as the case above, with the base colour switched off.
        auto* fill = new SettingsEffectReplaceChroma(Color(20, 200, 20), Color(200, 30, 30));
        fill->SetUseBaseColor(false);
        add(fill);
        auto* tint = new SettingsEffectTintTemperature();
        tint->SetTint(10);
        tint->SetTemperature(-20);
        add(tint);
        add(new SettingsEffectWhiteBalance(Color(250, 200, 200)));
        return cases;
    }

    struct Size
    {
        std::uint32_t width, height;
    };
    // In a format with halved chroma, a width of 5 or 17 leaves a last column without a partner,
    // and a height of 3 a last row.
    static constexpr Size kSizes[] = {{1, 1}, {5, 3}, {17, 2}};
};

TEST_F(InputFrames, OneInputEffectsLeaveTheirInputAndKeepTheirPromisedFormat)
{
    const auto cases = Cases();
    for (const PixFmtDescription& d : PixFmtDescription::GetPixelFormatDescroptionsList()) {
        const PixFmt format = PixFmt(d.GetPixFmt());
        // The converter cannot produce palette frames, so nothing returns to that format.
        if (d.GetFlags() & PixFmtDescription::FLAG_PALETTE)
            continue;
        for (const Size& size : kSizes) {
            for (const EffectCase& c : cases) {
                const std::string what = c.settings->GetClassId() + " on " + d.GetName() + " " +
                                         std::to_string(size.width) + "x" + std::to_string(size.height);
                auto input = NewFrame(format, size.width, size.height);
                // The seed depends on width and format, so the samples vary between cases yet
                // repeat from run to run.
                Randomize(*input, size.width * 31 + unsigned(format));
                const auto before = AllBytes(*input);
                // This copies the pointer and not the pixels, so a write through frame would show
                // up in input.
                auto frame = input;
                // The assertions stop the test here, because the checks below dereference frame.
                ASSERT_NO_THROW(One(*c.settings)->Process(frame)) << what;
                ASSERT_TRUE(frame) << what;
                EXPECT_EQ(AllBytes(*input), before) << what;
                if (c.output != PIX_FMT_NONE) {
                    EXPECT_EQ(frame->GetPixFmt(), c.output) << what;
                } else if (!c.keepsWorkingFormat) {
                    // Effects that convert to a working format have to convert back, so a BGR24
                    // input must return as BGR24.
                    EXPECT_EQ(frame->GetPixFmt(), format) << what;
                }
                if (c.output == PIX_FMT_NONE) {
                    EXPECT_EQ(frame->GetFrameInfo().width, size.width) << what;
                    EXPECT_EQ(frame->GetFrameInfo().height, size.height) << what;
                }
            }
        }
    }
}

// Palette formats take part here, because the format of the result is not checked.
TEST_F(InputFrames, ReduceLocalLumaLeavesBothInputs)
{
    for (const PixFmtDescription& d : PixFmtDescription::GetPixelFormatDescroptionsList()) {
        for (const Size& size : kSizes) {
            const std::string what = d.GetName() + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
            auto input = NewFrame(PixFmt(d.GetPixFmt()), size.width, size.height);
            Randomize(*input, 9);
            // The mask is larger than the image, 7 x 4 for an image of 5 x 3, so its size cannot
            // stand in for the image's.
            auto mask = NewFrame(PIX_FMT_GRAY8, size.width + 2, size.height + 1);
            Randomize(*mask, 4);
            const auto before = AllBytes(*input);
            const auto maskBefore = AllBytes(*mask);
            auto frame = input;
            // The first argument is negative and the last exceeds the height: an image of 5 x 3
            // gives -1, 0, 5 and 7.
            ASSERT_NO_THROW(
                Two(SettingsEffectReduceLocalLuma(-1, 0, int(size.width), int(size.height) + 4))->Process(frame, mask))
                << what;
            EXPECT_EQ(AllBytes(*input), before) << what;
            EXPECT_EQ(AllBytes(*mask), maskBefore) << what;
        }
    }
}

} // namespace
