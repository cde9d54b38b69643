/*
 * Checks the settings of the colour effects for defaults, emptiness, equality and independent
 * clones, using tables of named rows that loops feed to shared checkers. Colours are compared
 * exactly, alpha included, while thresholds get a small tolerance. Gradients and palettes are
 * keyed colour maps, so further tests pin how stops with the same key are handled and that a
 * palette takes over a map moved into it.
 */
#include "SettingsCases.h"

#include <EffectParams/SettingsEffectBiColorToning.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectBlendPalette.h>
#include <EffectParams/SettingsEffectColorReduce.h>
#include <EffectParams/SettingsEffectGradient.h>
#include <EffectParams/SettingsEffectGradientPosterize.h>
#include <EffectParams/SettingsEffectGrayscale.h>
#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <EffectParams/SettingsEffectSepia.h>
#include <EffectParams/SettingsEffectSplitToning.h>
#include <EffectParams/SettingsEffectWhiteBalance.h>

#include <gtest/gtest.h>

namespace Zantro::Proc {
namespace {

using namespace Testing;

// Both colours are opaque, so a row that is about alpha has to spell out its own colour. The
// unnamed namespace keeps these constants private to this source file, which lets another test
// file define its own kRed.
const Color kRed(255, 0, 0, 255);
const Color kBlue(0, 0, 255, 255);

// The doubles must match their literals exactly. The Changed rows in the equality test are offsets
// from these defaults, so the two tests have to be edited together.
TEST(ColorSettings, Defaults)
{
    const SettingsEffectSplitToning split;
    EXPECT_EQ(split.GetColorFirst(), Color(0, 0, 0, 255));
    EXPECT_EQ(split.GetColorSecond(), Color(255, 255, 255, 255));
    const SettingsEffectBlackWhite blackWhite;
    EXPECT_EQ(blackWhite.GetThreshold(), 0.5);
    EXPECT_EQ(blackWhite.GetBlack(), Color(0, 0, 0, 255));
    EXPECT_EQ(blackWhite.GetWhite(), Color(255, 255, 255, 255));
    const SettingsEffectColorReduce reduce;
    EXPECT_EQ(reduce.GetThreshold(), 1.2);
    EXPECT_EQ(reduce.GetReducedColor(), SettingsEffectColorReduce::Red);
    const SettingsEffectReplaceChroma chroma;
    EXPECT_EQ(chroma.GetReplaceColor(), Color::White(Color::OPAQUE));
    EXPECT_EQ(chroma.GetBaseColor(), Color::Black(Color::OPAQUE));
    // Full strength is why a default replace-chroma setting counts as non-empty; the emptiness
    // table shows that strength 0 turns it empty.
    EXPECT_EQ(chroma.GetStrength(), 255);
    EXPECT_EQ(chroma.GetMaxValue(), 255);
    EXPECT_EQ(chroma.GetMinValue(), 0);
    // The equality rows probe around this pair: the maximum is moved from 0.0 to kTolerance and
    // kBeyond, the minimum from 1.0 to 1.0 - kInside.
    EXPECT_EQ(chroma.GetMaxThreshold(), 0.0);
    EXPECT_EQ(chroma.GetMinThreshold(), 1.0);
    EXPECT_TRUE(chroma.GetUseBaseColor());
    EXPECT_TRUE(chroma.GetKeepLuma());
    EXPECT_FALSE(chroma.GetCorrectLuma());
    const SettingsEffectBlendPalette palette;
    // Alpha is at its full 255, yet a default palette is empty, because without entries the alpha
    // does not matter.
    EXPECT_EQ(palette.GetAlpha(), 255);
    EXPECT_EQ(palette.GetPositionX(), 0);
}

// Two-colour toning, black and white, and colour reduce are non-empty at their defaults, so a
// default object cannot be assumed to be empty.
TEST(ColorSettings, Emptiness)
{
    // White balance goes by whether the colour is grey: 128, 128, 128 is empty even with alpha 0,
    // and a single channel one step off, 128, 128, 129, is enough to make it non-empty. For sepia
    // the band is closed, so a threshold exactly at the tolerance still counts as zero. One entry
    // is enough to make a gradient or a palette non-empty.
    const EmptinessCase cases[] = {
        Emptiness("white balance default", SettingsEffectWhiteBalance(), true),
        Emptiness("white balance transparent grey", SettingsEffectWhiteBalance(Color(128, 128, 128, 0)), true),
        Emptiness("white balance not grey", SettingsEffectWhiteBalance(Color(128, 128, 129, 255)), false),
        Emptiness("grayscale default", SettingsEffectGrayscale(), true),
        Emptiness("grayscale method 1", SettingsEffectGrayscale(SettingsEffectGrayscale::Method(1)), false),
        Emptiness("replace chroma default", SettingsEffectReplaceChroma(), false),
        Emptiness("replace chroma strength 0", With<SettingsEffectReplaceChroma>([](auto& s) {
                      // The red replacement colour is set to show that strength 0 outweighs it:
                      // the setting is empty whatever colour it would apply.
                      s.SetStrength(0);
                      s.SetReplaceColor(kRed);
                  }),
                  true),
        Emptiness("sepia at the tolerance", With<SettingsEffectSepia>([](auto& s) { s.SetThreshold(kTolerance); }),
                  true),
        Emptiness("sepia beyond", With<SettingsEffectSepia>([](auto& s) { s.SetThreshold(kBeyond); }), false),
        Emptiness("two-colour toning", SettingsEffectBiColorToning(), false),
        Emptiness("black and white", SettingsEffectBlackWhite(), false),
        Emptiness("colour reduce", SettingsEffectColorReduce(), false),
        Emptiness("gradient default", SettingsEffectGradient(), true),
        Emptiness("gradient of one stop", SettingsEffectGradient({128, kRed}), false),
        Emptiness("posterize default", SettingsEffectGradientPosterize(), true),
        Emptiness("posterize 2", With<SettingsEffectGradientPosterize>([](auto& s) { s.SetColorCount(2); }), false),
        Emptiness("palette empty with alpha 255", SettingsEffectBlendPalette(), true),
        Emptiness("palette of one entry", SettingsEffectBlendPalette(SettingsEffectBlendPalette::ColorMap{{0, kRed}}),
                  false),
    };
    for (const EmptinessCase& c : cases) {
        ExpectEmptiness(c);
    }
}

// The first row makes no edit at all, which checks that two separately built default objects are
// equal.
TEST(ColorSettings, Equality)
{
    // Passing both fields each time lets the rows vary one and hold the other. Thresholds 1.2 and
    // 1.200005 are equal at the same channel, and Red against Green differs at the same threshold.
    const auto reduce = [](double threshold, SettingsEffectColorReduce::ReducedColor color) {
        return With<SettingsEffectColorReduce>([=](auto& s) {
            s.SetThreshold(threshold);
            s.SetReducedColor(color);
        });
    };
    using ColorMap = SettingsEffectGradient::ColorMap;
    // A change of one in a colour is enough to differ, such as black with alpha 254 instead of
    // 255, while a threshold may move up to and including the tolerance in either direction. The
    // sepia row uses the negative side of the band. ColorMap is taken from the gradient but also
    // builds the palettes, so the map types of both classes have to stay compatible.
    const EqualityCase cases[] = {
        Changed<SettingsEffectBiColorToning>(
            "toning, same colours", [](auto&) {}, true, false),
        Changed<SettingsEffectSplitToning>(
            "split toning second colour", [](auto& s) { s.SetColorSecond(kRed); }, false, false),
        Changed<SettingsEffectBlackWhite>(
            "black and white, black alpha", [](auto& s) { s.SetBlack(Color(0, 0, 0, 254)); }, false),
        Changed<SettingsEffectBlackWhite>(
            "black and white threshold inside", [](auto& s) { s.SetThreshold(0.5 + kInside); }, true),
        Changed<SettingsEffectBlackWhite>(
            "black and white threshold beyond", [](auto& s) { s.SetThreshold(0.5 + kBeyond); }, false),
        Changed<SettingsEffectSepia>(
            "sepia at the tolerance", [](auto& s) { s.SetThreshold(-kTolerance); }, true),
        Changed<SettingsEffectGrayscale>(
            "grayscale method", [](auto& s) { s.SetMethod(SettingsEffectGrayscale::Method(1)); }, false),
        Pair("colour reduce 1.2 and 1.200005", reduce(1.2, SettingsEffectColorReduce::Red),
             reduce(1.200005, SettingsEffectColorReduce::Red), true),
        Pair("colour reduce beyond", reduce(1.2, SettingsEffectColorReduce::Red),
             reduce(1.2 + kBeyond, SettingsEffectColorReduce::Red), false),
        Pair("colour reduce channel", reduce(1.2, SettingsEffectColorReduce::Red),
             reduce(1.2, SettingsEffectColorReduce::Green), false),
        Pair("white balance", SettingsEffectWhiteBalance(kRed), SettingsEffectWhiteBalance(kBlue), false),
        Changed<SettingsEffectReplaceChroma>(
            "replace chroma base point", [](auto& s) { s.SetBasePointY(1); }, false),
        Changed<SettingsEffectReplaceChroma>(
            "replace chroma min threshold inside", [](auto& s) { s.SetMinThreshold(1.0 - kInside); }, true),
        Changed<SettingsEffectReplaceChroma>(
            "replace chroma max threshold at the tolerance", [](auto& s) { s.SetMaxThreshold(kTolerance); }, true),
        Changed<SettingsEffectReplaceChroma>(
            "replace chroma max threshold beyond", [](auto& s) { s.SetMaxThreshold(kBeyond); }, false),
        Changed<SettingsEffectReplaceChroma>(
            "replace chroma keep luma", [](auto& s) { s.SetKeepLuma(false); }, false),
        Pair("gradients differing in alpha", SettingsEffectGradient({7, kRed}),
             SettingsEffectGradient({7, Color(255, 0, 0, 0)}), false),
        Pair("gradients differing in a key", SettingsEffectGradient({7, kRed}), SettingsEffectGradient({8, kRed}),
             false),
        Pair("gradients from a map and from stops", SettingsEffectGradient(ColorMap{{1, kRed}, {9, kBlue}}),
             SettingsEffectGradient({9, kBlue}).AddGradient({1, kRed}), true),
        Changed<SettingsEffectGradientPosterize>(
            "posterize", [](auto& s) { s.SetColorCount(3); }, false),
        Pair("palettes differing in alpha", SettingsEffectBlendPalette(ColorMap{{0, kRed}}),
             With<SettingsEffectBlendPalette>([](auto& s) {
                 // The entries repeat those of the left side, so the alpha of 10 against the
                 // default 255 is the only difference.
                 s.SetPalette({{0, kRed}});
                 s.SetAlpha(10);
             }),
             false),
        Changed<SettingsEffectBlendPalette>(
            "palette position", [](auto& s) { s.SetPositionY(3); }, false),
    };
    for (const EqualityCase& c : cases) {
        ExpectComparisons(c);
    }
}

// Pins what happens to a repeated key and to stops that arrive out of order.
TEST(ColorSettings, GradientStops)
{
    SettingsEffectGradient gradient;
    // The second stop at 128 is dropped because the key is already taken: red stays and blue is
    // ignored. Overwriting instead would leave blue at 128 and fail the comparison below. The stop
    // at 0 comes last but still matches the expected map, since the order of the calls does not
    // count.
    gradient.AddGradient({128, kRed}).AddGradient({128, kBlue}).AddGradient({0, kBlue});
    const SettingsEffectGradient::ColorMap expected = {{0, kBlue}, {128, kRed}};
    EXPECT_EQ(gradient.GetGradient(), expected);
}

// Covers the constructor that receives a temporary or moved map, where the entries should be
// transferred and not duplicated.
TEST(ColorSettings, PaletteTakesOverAMovedMap)
{
    SettingsEffectBlendPalette::ColorMap source = {{1, kRed}, {2, kBlue}};
    // The explicit std::move selects the taking-over path; passing source by its plain name would
    // leave it untouched.
    const SettingsEffectBlendPalette palette(std::move(source));
    // Reading source after the move is the point of the test. A constructor that copied would
    // leave both entries behind and fail here.
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(palette.GetPalette().size(), 2u);
    // The lookup uses at() because the palette is const and a missing key should raise an error
    // instead of adding an entry.
    EXPECT_EQ(palette.GetPalette().at(2), kBlue);
}

// The map-based settings are edited once by adding a key and once by clearing everything, so a map
// shared between clone and source would show up either way.
TEST(ColorSettings, CloneIsIndependent)
{
    ExpectIndependentClone(SettingsEffectGradient({5, kRed}), [](auto& s) { s.AddGradient({6, kBlue}); });
    ExpectIndependentClone(SettingsEffectBlendPalette(SettingsEffectBlendPalette::ColorMap{{5, kRed}}),
                           [](auto& s) { s.SetPalette({}); });
    ExpectIndependentClone(SettingsEffectReplaceChroma(kRed, kBlue), [](auto& s) { s.SetBaseColor(kRed); });
}

} // namespace
} // namespace Zantro::Proc
