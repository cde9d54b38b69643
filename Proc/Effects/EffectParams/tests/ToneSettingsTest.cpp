/*
 * Checks the settings of the tone effects, such as auto enhance, luma balance, CLAHE and the
 * histogram: defaults, emptiness, equality, cloning and the rounding of histogram sizes. Emptiness
 * and equality are tables of named rows handed to the shared Expect helpers, which ask through the
 * base class or through all the ways of comparing. Fractional fields are compared within a
 * tolerance, so their rows come in pairs just inside and just beyond it.
 */
#include "SettingsCases.h"

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectCLAHE.h>
#include <EffectParams/SettingsEffectColorBalanceAuto.h>
#include <EffectParams/SettingsEffectDetailsEnhance.h>
#include <EffectParams/SettingsEffectDetailsEnhanceEx.h>
#include <EffectParams/SettingsEffectHistogram.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <EffectParams/SettingsEffectTintTemperature.h>
#include <EffectParams/SettingsEffectVibrance.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace Zantro::Proc {
namespace {

using namespace Testing;

TEST(ToneSettings, Defaults)
{
    EXPECT_EQ(SettingsEffectAutoEnhance().GetIntensity(), 100.0);
    const SettingsEffectReduceLocalLuma local;
    EXPECT_EQ(local.GetStrength(), 1.0);
    // The bitwise or is 0 only if all four values are 0.
    EXPECT_EQ(local.GetX() | local.GetY() | local.GetWidth() | local.GetHeight(), 0);
    const SettingsEffectHistogram histogram;
    EXPECT_EQ(histogram.GetWidth(), 256u);
    EXPECT_EQ(histogram.GetHeightLevel(), 50u);
    EXPECT_EQ(histogram.GetHeightScale(), 12u);
    EXPECT_EQ(histogram.GetSharpen(), -1);
    EXPECT_EQ(histogram.GetPixelFormat(), 2);
    EXPECT_EQ(histogram.GetFlags(), -1);
    // Three different numbers are passed so that mixed-up constructor arguments would show.
    const SettingsEffectBalanceLuma luma(1, 2, 3, true);
    EXPECT_EQ(luma.GetShadows(), 1);
    EXPECT_EQ(luma.GetHighlights(), 2);
    EXPECT_EQ(luma.GetExposure(), 3);
    EXPECT_TRUE(luma.GetAutoContrast());
}

TEST(ToneSettings, DefaultIntensity)
{
    struct Case
    {
        double intensity;
        bool isDefault;
    };
    // A deviation of 0.00001 to either side still counts as the default and one of 0.0001 no
    // longer does, so the limit is an absolute distance from 100 and works both ways.
    for (const Case& c : {Case{100.0, true}, Case{100.00001, true}, Case{99.99999, true}, Case{100.0001, false},
                          Case{99.9999, false}, Case{0.0, false}}) {
        SCOPED_TRACE(c.intensity);
        EXPECT_EQ(SettingsEffectAutoEnhance(c.intensity).IsIntensityDefault(), c.isDefault);
    }
}

TEST(ToneSettings, Emptiness)
{
    // Empty does not mean a zero number for every class: auto enhance at intensity 0 is still not
    // empty. For CLAHE and details ex the size of the value counts, not its sign, so -0.00001 is
    // empty and -0.5 is not. For local luma the strength decides: a zero rectangle at strength 1
    // is not empty, while a real rectangle at strength 0.00001 is.
    const EmptinessCase cases[] = {
        Emptiness("auto enhance", SettingsEffectAutoEnhance(0.0), false),
        Emptiness("balance luma default", SettingsEffectBalanceLuma(), true),
        Emptiness("balance luma auto contrast only", SettingsEffectBalanceLuma(0, 0, 0, true), false),
        Emptiness("balance luma exposure", SettingsEffectBalanceLuma(0, 0, -1), false),
        Emptiness("colour balance default", SettingsEffectColorBalanceAuto(), true),
        Emptiness("colour balance light",
                  With<SettingsEffectColorBalanceAuto>([](auto& s) { s.SetLightBalance(true); }), false),
        Emptiness("tint temperature default", SettingsEffectTintTemperature(), true),
        Emptiness("temperature", With<SettingsEffectTintTemperature>([](auto& s) { s.SetTemperature(-5); }), false),
        Emptiness("vibrance default", SettingsEffectVibrance(), true),
        Emptiness("vibrance 1", With<SettingsEffectVibrance>([](auto& s) { s.SetStrength(1); }), false),
        Emptiness("details default", SettingsEffectDetailsEnhance(), true),
        Emptiness("details ex at the tolerance",
                  With<SettingsEffectDetailsEnhanceEx>([](auto& s) { s.SetStrength(kTolerance); }), true),
        Emptiness("details ex beyond", With<SettingsEffectDetailsEnhanceEx>([](auto& s) { s.SetStrength(-kBeyond); }),
                  false),
        Emptiness("clahe 0.000005", SettingsEffectCLAHE(0.000005), true),
        Emptiness("clahe at minus the tolerance", SettingsEffectCLAHE(-kTolerance), true),
        Emptiness("clahe -0.5", SettingsEffectCLAHE(-0.5), false),
        Emptiness("local luma default", SettingsEffectReduceLocalLuma(), false),
        Emptiness("local luma zero rectangle", SettingsEffectReduceLocalLuma(0, 0, 0, 0, 1.0), false),
        Emptiness("local luma strength at the tolerance", SettingsEffectReduceLocalLuma(1, 1, 9, 9, kTolerance), true),
        Emptiness("histogram", SettingsEffectHistogram(), false),
    };
    for (const EmptinessCase& c : cases) {
        ExpectEmptiness(c);
    }
}

TEST(ToneSettings, Equality)
{
    // Around 50 the rows use kInside, since 50 + 0.00001 is rounded and may land on either side of
    // the limit; around 0 the limit itself can be tested. The last row holds because the setter
    // stores 255 as 256, the default width, and the comparison sees only the stored value.
    const EqualityCase cases[] = {
        Pair("auto enhance inside", SettingsEffectAutoEnhance(50.0), SettingsEffectAutoEnhance(50.0 + kInside), true),
        Pair("auto enhance beyond", SettingsEffectAutoEnhance(50.0), SettingsEffectAutoEnhance(50.0 + kBeyond), false),
        Pair("balance luma", SettingsEffectBalanceLuma(1, 2, 3, false), SettingsEffectBalanceLuma(1, 2, 3, true),
             false),
        Changed<SettingsEffectColorBalanceAuto>(
            "colour balance exposure", [](auto& s) { s.SetExposure(1); }, false),
        Changed<SettingsEffectTintTemperature>(
            "tint", [](auto& s) { s.SetTint(1); }, false),
        Changed<SettingsEffectVibrance>(
            "vibrance", [](auto& s) { s.SetStrength(1); }, false),
        Changed<SettingsEffectDetailsEnhance>(
            "details", [](auto& s) { s.SetStrength(-1); }, false),
        Changed<SettingsEffectDetailsEnhanceEx>(
            "details ex at the tolerance", [](auto& s) { s.SetStrength(kTolerance); }, true),
        Changed<SettingsEffectDetailsEnhanceEx>(
            "details ex beyond", [](auto& s) { s.SetStrength(kBeyond); }, false),
        Pair("clahe at minus the tolerance", SettingsEffectCLAHE(0.0), SettingsEffectCLAHE(-kTolerance), true),
        Pair("clahe beyond", SettingsEffectCLAHE(0.0), SettingsEffectCLAHE(-kBeyond), false),
        Pair("local luma strength 0.000005", SettingsEffectReduceLocalLuma(),
             SettingsEffectReduceLocalLuma(0, 0, 0, 0, 1.000005), true),
        Pair("local luma strength 0.0001", SettingsEffectReduceLocalLuma(),
             SettingsEffectReduceLocalLuma(0, 0, 0, 0, 1.0001), false),
        Pair("local luma rectangle", SettingsEffectReduceLocalLuma(), SettingsEffectReduceLocalLuma(0, 0, 0, 1), false),
        Changed<SettingsEffectHistogram>(
            "histogram flags", [](auto& s) { s.SetFlags(5); }, false),
        Changed<SettingsEffectHistogram>(
            "histogram pixel format", [](auto& s) { s.SetPixelFormat(3); }, false),
        Changed<SettingsEffectHistogram>(
            "histogram width rounded to the same", [](auto& s) { s.SetWidth(255); }, true),
    };
    for (const EqualityCase& c : cases) {
        ExpectComparisons(c);
    }
}

TEST(ToneSettings, HistogramSizesAreStoredEven)
{
    struct Case
    {
        std::uint32_t given;
        std::uint32_t stored;
    };
    // Odd sizes go up to the next even number, 51 to 52, and even ones, 0 included, stay. The
    // largest value is odd too, but adding 1 would wrap round to 0, so it goes down by 1 instead.
    const Case cases[] = {{255, 256}, {256, 256}, {51, 52}, {12, 12}, {0, 0}, {1, 2}, {UINT32_MAX, UINT32_MAX - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // A new object for each row keeps a size stored by an earlier row from meeting the
        // expectation.
        SettingsEffectHistogram histogram;
        histogram.SetWidth(c.given);
        histogram.SetHeightLevel(c.given);
        histogram.SetHeightScale(c.given);
        EXPECT_EQ(histogram.GetWidth(), c.stored);
        EXPECT_EQ(histogram.GetHeightLevel(), c.stored);
        EXPECT_EQ(histogram.GetHeightScale(), c.stored);
    }
    // Sharpen and flags are not sizes: odd and negative values must come back exactly as given.
    SettingsEffectHistogram histogram;
    histogram.SetSharpen(-3);
    histogram.SetFlags(5);
    EXPECT_EQ(histogram.GetSharpen(), -3);
    EXPECT_EQ(histogram.GetFlags(), 5);
}

TEST(ToneSettings, CloneIsIndependent)
{
    // Each change alters one field to a clearly different value, height 4 to 40, flags -1 to 1,
    // auto contrast true to false, so the source stops being equal to its clone.
    ExpectIndependentClone(SettingsEffectReduceLocalLuma(1, 2, 3, 4, 0.5), [](auto& s) { s.SetHeight(40); });
    ExpectIndependentClone(SettingsEffectHistogram(), [](auto& s) { s.SetFlags(1); });
    ExpectIndependentClone(SettingsEffectBalanceLuma(1, 2, 3, true), [](auto& s) { s.SetAutoContrast(false); });
}

} // namespace
} // namespace Zantro::Proc
