/*
 * Checks the value behaviour of the blur and stylise settings: their defaults, when one counts as
 * empty, when two count as equal, and whether a clone can be edited without touching its source.
 * The emptiness and equality tests build a table of named rows and pass each row to a shared
 * checker, so new coverage is normally one more row. Tolerance constants place doubles just
 * inside, exactly on and just beyond the comparison band. Radial modes get a test of their own,
 * since comparing two settings that share an unknown mode throws instead of answering.
 */
#include "SettingsCases.h"

#include <EffectParams/SettingsEffectAcid.h>
#include <EffectParams/SettingsEffectBlurAdaptive.h>
#include <EffectParams/SettingsEffectBlurBokeh.h>
#include <EffectParams/SettingsEffectBlurMotion.h>
#include <EffectParams/SettingsEffectBlurRadial.h>
#include <EffectParams/SettingsEffectCharcoal.h>
#include <EffectParams/SettingsEffectColoredGlass.h>
#include <EffectParams/SettingsEffectDreamscope.h>
#include <EffectParams/SettingsEffectImplode.h>
#include <EffectParams/SettingsEffectPixelate.h>
#include <EffectParams/SettingsEffectShade.h>
#include <EffectParams/SettingsEffectSketch.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace Zantro::Proc {
namespace {

using namespace Testing;
using Radial = SettingsEffectBlurRadial;

// Sets only mode, strength and x, so two results built from the same arguments differ in nothing
// else. The mode is passed on unchecked, which lets the tests hand in a value such as Mode(7) that
// has no named enumerator here.
Radial RadialBlur(Radial::Mode mode, double strength, double x = 0.5)
{
    return With<Radial>([&](auto& s) {
        s.SetMode(mode);
        s.SetStrength(strength);
        s.SetX(x);
    });
}

// Fills in the two path parts and leaves the suffix at its default of .t7, so ("a/b", "c")
// resolves to a/b/c.t7.
SettingsEffectDreamscope Dreamscope(const char* modelsPath, const char* modelName)
{
    return With<SettingsEffectDreamscope>([&](auto& s) {
        s.SetModelsPath(modelsPath);
        s.SetModelName(modelName);
    });
}

// Doubles are compared here without a tolerance, so a default must be exactly the literal written.
// Many equality rows below measure their edits from these values, for example 0.5 - kInside for
// the bokeh threshold, and have to move along when a default changes.
TEST(BlurStyliseSettings, Defaults)
{
    const SettingsEffectBlurBokeh bokeh;
    // The default picture already has its prefix but no name. The missing name alone keeps a bokeh
    // empty, as the emptiness rows show with strength 1.0 and size 0.05.
    EXPECT_EQ(bokeh.GetBokeh().GetPrefix(), SettingsEffectVideoGenerator::Bokeh);
    EXPECT_TRUE(bokeh.GetBokeh().GetName().empty());
    EXPECT_EQ(bokeh.GetSize(), 0.05);
    EXPECT_EQ(bokeh.GetBokehGain(), 5.0);
    EXPECT_EQ(bokeh.GetImageGain(), 5.0);
    EXPECT_EQ(bokeh.GetThreshold(), 0.5);
    EXPECT_EQ(bokeh.GetBokehThreshold(), 0.75);
    EXPECT_EQ(bokeh.GetImageThreshold(), 0.75);

    // Sketch holds nested noise, motion, charcoal and compose settings and gives them values of
    // its own. Its charcoal sigma is 3.0, while a standalone charcoal starts at 0.5, so the nested
    // defaults cannot be taken from the nested types.
    const SettingsEffectSketch sketch;
    EXPECT_EQ(sketch.GetColor(), Color(0, 0, 0, 255));
    EXPECT_EQ(sketch.GetNoiseSettings(), SettingsEffectNoiseVideo(100, SettingsEffectNoiseVideo::Method(0)));
    EXPECT_EQ(sketch.GetMotionSettings().GetMode(), Radial::Directional);
    EXPECT_EQ(sketch.GetMotionSettings().GetStrength(), 0.1);
    EXPECT_EQ(sketch.GetMotionSettings().GetAngle(), 135.0);
    EXPECT_EQ(sketch.GetMotionSettings().GetX(), 0.5);
    EXPECT_TRUE(sketch.GetMotionSettings().GetTrace().empty());
    EXPECT_EQ(sketch.GetCharcoalSettings().GetRadius(), 3);
    EXPECT_EQ(sketch.GetCharcoalSettings().GetSigma(), 3.0);
    EXPECT_EQ(sketch.GetComposeSettings().GetOperator(), 8);

    const SettingsEffectPixelate pixelate;
    // Comparing with bare numbers pins the numeric values of the methods, so renumbering them
    // shows up here.
    EXPECT_EQ(pixelate.GetMethodDownscale(), 1);
    EXPECT_EQ(pixelate.GetMethodUpscale(), 4);
    const SettingsEffectDreamscope dreamscope;
    EXPECT_EQ(dreamscope.GetModelSuffix(), ".t7");
    EXPECT_TRUE(dreamscope.GetModel64Bit());
    EXPECT_EQ(dreamscope.GetWorkingSize(), 768);
    EXPECT_EQ(dreamscope.GetDenoiseChroma(), 30);
    EXPECT_EQ(dreamscope.GetDenoiseBlurRadius(), 5.0);
    EXPECT_EQ(dreamscope.GetDenoiseBlurSigma(), 10);
    EXPECT_EQ(SettingsEffectCharcoal().GetSigma(), 0.5);
    EXPECT_EQ(SettingsEffectAcid(5, 0.25).GetSigma(), 0.25);
    EXPECT_EQ(SettingsEffectBlurAdaptive().GetRadius(), 3.0);
}

// What makes a setting empty differs by type. Shade and sketch are non-empty straight from their
// default constructors, whereas motion, radial, bokeh, charcoal and dreamscope start out empty.
TEST(BlurStyliseSettings, Emptiness)
{
    // Shared by the bokeh rows that ask for a name. The builder below varies name, strength and
    // size separately, so a row can spoil one condition while the other two stay good.
    SettingsEffectVideoGenerator named(SettingsEffectVideoGenerator::Bokeh, "bokeh-star");
    const auto bokeh = [&](bool withName, double strength, double size) {
        return With<SettingsEffectBlurBokeh>([&](auto& s) {
            if (withName) {
                s.SetBokeh(named);
            }
            s.SetStrength(strength);
            s.SetSize(size);
        });
    };
    // For adaptive radius, directional strength, bokeh size and implode, a value exactly at the
    // tolerance still counts as zero. Pixelate differs twice: its strength at the tolerance is
    // already non-empty, and -3.0 is empty because the sign matters, while implode at -3.0 is
    // non-empty. Folding these checks into one common helper would break one side or the other.
    const EmptinessCase cases[] = {
        Emptiness("adaptive default", SettingsEffectBlurAdaptive(), false),
        Emptiness("adaptive sigma 0", With<SettingsEffectBlurAdaptive>([](auto& s) { s.SetSigma(0.0); }), true),
        Emptiness("adaptive radius at the tolerance",
                  With<SettingsEffectBlurAdaptive>([](auto& s) { s.SetRadius(kTolerance); }), true),
        Emptiness("motion default", SettingsEffectBlurMotion(), true),
        Emptiness("motion radius 1", With<SettingsEffectBlurMotion>([](auto& s) { s.SetRadius(1); }), false),
        Emptiness("radial default", Radial(), true),
        Emptiness("radial strength beyond", RadialBlur(Radial::Radial, kBeyond), false),
        Emptiness("directional at the tolerance", RadialBlur(Radial::Directional, -kTolerance), true),
        Emptiness("trace with one step and no strength", With<Radial>([](auto& s) {
                      // In trace mode the steps decide and the strength does not. One step without
                      // any strength set is non-empty here, and the next row, with strength 1.0
                      // but no step, is empty.
                      s.SetMode(Radial::Trace);
                      s.AddStep(1, 2);
                  }),
                  false),
        Emptiness("trace without steps but strength", RadialBlur(Radial::Trace, 1.0), true),
        Emptiness("bokeh default", SettingsEffectBlurBokeh(), true),
        Emptiness("bokeh without picture name", bokeh(false, 1.0, 0.05), true),
        Emptiness("bokeh with picture name", bokeh(true, 1.0, 0.05), false),
        Emptiness("bokeh size at the tolerance", bokeh(true, 1.0, kTolerance), true),
        Emptiness("bokeh strength beyond", bokeh(true, kBeyond, 0.05), false),
        Emptiness("acid (5, 0.5)", SettingsEffectAcid(5, 0.5), false),
        Emptiness("acid (0, 2.0)", SettingsEffectAcid(0, 2.0), true),
        Emptiness("charcoal default", SettingsEffectCharcoal(), true),
        Emptiness("coloured glass default", SettingsEffectColoredGlass(), true),
        Emptiness("coloured glass alpha 1", With<SettingsEffectColoredGlass>([](auto& s) { s.SetAlpha(1); }), false),
        Emptiness("implode -3", SettingsEffectImplode(-3.0), false),
        Emptiness("implode at the tolerance", SettingsEffectImplode(kTolerance), true),
        Emptiness("pixelate -3", With<SettingsEffectPixelate>([](auto& s) { s.SetStrength(-3.0); }), true),
        Emptiness("pixelate at the tolerance", With<SettingsEffectPixelate>([](auto& s) { s.SetStrength(kTolerance); }),
                  false),
        Emptiness("shade", SettingsEffectShade(), false),
        Emptiness("sketch", SettingsEffectSketch(), false),
        Emptiness("dreamscope default", SettingsEffectDreamscope(), true),
        Emptiness("dreamscope working size 0", With<SettingsEffectDreamscope>([](auto& s) {
                      // The name is filled in so that a missing model name cannot be the reason
                      // for the result; the row is about the working size of 0.
                      s.SetModelName("candy");
                      s.SetWorkingSize(0);
                  }),
                  true),
        Emptiness("dreamscope with model", Dreamscope("m", "candy"), false),
    };
    for (const EmptinessCase& c : cases) {
        ExpectEmptiness(c);
    }
}

// A Changed row states one edit to a default object and whether the result still equals the
// default. A Pair row supplies both sides itself, for cases where neither side is a default.
TEST(BlurStyliseSettings, Equality)
{
    // Lets the rows step across the band: 1.0 and 1.000005 are 0.000005 apart and equal, 1.0 and
    // 1.0001 are 0.0001 apart and differ.
    const auto pixelate = [](double strength) {
        return With<SettingsEffectPixelate>([&](auto& s) { s.SetStrength(strength); });
    };
    // Both traces begin at (1, 2), so lastY alone separates them: 4 against 5 gives (3, 4) against
    // (3, 5), which differ. The strength is a parameter to show that trace mode leaves it out,
    // since 0.0 and 1.0 compare equal when the steps match.
    const auto trace = [](std::int32_t lastY, double strength) {
        return With<Radial>([&](auto& s) {
            s.SetMode(Radial::Trace);
            s.SetStrength(strength);
            s.AddStep(1, 2).AddStep(3, lastY);
        });
    };
    // Radial equality needs matching modes and then looks at the fields that the mode uses.
    // Centres 0.1 and 0.9 are equal under Directional but not under Radial. With Mode(7) on one
    // side only, the answer is a plain false, because the differing modes settle it before any
    // lookup by mode.
    const EqualityCase cases[] = {
        Changed<SettingsEffectBlurAdaptive>(
            "adaptive sigma inside", [](auto& s) { s.SetSigma(1.0 + kInside); }, true),
        Changed<SettingsEffectBlurMotion>(
            "motion angle at the tolerance", [](auto& s) { s.SetAngle(kTolerance); }, true),
        Changed<SettingsEffectBlurMotion>(
            "motion radius", [](auto& s) { s.SetRadius(2); }, false),
        Pair("directional, other centre", RadialBlur(Radial::Directional, 0.3, 0.1),
             RadialBlur(Radial::Directional, 0.3, 0.9), true),
        Pair("radial, other centre", RadialBlur(Radial::Radial, 0.3, 0.1), RadialBlur(Radial::Radial, 0.3, 0.9), false),
        Pair("radial strength beyond", RadialBlur(Radial::Radial, 0.3), RadialBlur(Radial::Radial, 0.3 + kBeyond),
             false),
        Pair("modes differ, values match", RadialBlur(Radial::Radial, 0.3), RadialBlur(Radial::Directional, 0.3),
             false),
        Pair("traces equal, strengths differ", trace(4, 0.0), trace(4, 1.0), true),
        Pair("traces differ", trace(4, 0.0), trace(5, 0.0), false),
        Pair("one unknown mode", RadialBlur(Radial::Mode(7), 0.3), RadialBlur(Radial::Radial, 0.3), false),
        Changed<SettingsEffectBlurBokeh>(
            "bokeh threshold inside", [](auto& s) { s.SetThreshold(0.5 - kInside); }, true),
        Changed<SettingsEffectBlurBokeh>(
            "bokeh image gain beyond", [](auto& s) { s.SetImageGain(5.0 + kBeyond); }, false),
        Changed<SettingsEffectBlurBokeh>(
            "bokeh picture folder",
            [](auto& s) {
                // Equality has to reach into the nested picture: the prefix stays Bokeh and the
                // folder argument is what the row is about.
                s.SetBokeh(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Bokeh, "", "folder"));
            },
            false),
        Pair("acid sigma inside", SettingsEffectAcid(5, 0.5), SettingsEffectAcid(5, 0.5 + kInside), true),
        Pair("acid radius", SettingsEffectAcid(5, 0.5), SettingsEffectAcid(4, 0.5), false),
        Changed<SettingsEffectColoredGlass>(
            "coloured glass colour", [](auto& s) { s.SetColor(Color(0, 0, 1, 255)); }, false),
        Pair("implode mode", SettingsEffectImplode(10.0), SettingsEffectImplode(10.0, SettingsEffectImplode::Outward),
             false),
        Pair("implode strength inside", SettingsEffectImplode(10.0), SettingsEffectImplode(10.0 + kInside), true),
        Pair("pixelate 1.0 and 1.000005", pixelate(1.0), pixelate(1.000005), true),
        Pair("pixelate 1.0 and 1.0001", pixelate(1.0), pixelate(1.0001), false),
        // The pixelate band is open: the tolerance itself already differs.
        Pair("pixelate at the tolerance", pixelate(0.0), pixelate(kTolerance), false),
        Changed<SettingsEffectPixelate>(
            "pixelate up-scaling method", [](auto& s) { s.SetMethodUpscale(SettingsResizer::ResizeMethods(1)); },
            false),
        Changed<SettingsEffectShade>(
            "shade elevation beyond", [](auto& s) { s.SetElevation(kBeyond); }, false),
        Changed<SettingsEffectShade>(
            "shade colored", [](auto& s) { s.SetColored(true); }, false),
        Changed<SettingsEffectSketch>(
            "sketch motion strength", [](auto& s) { s.GetMotionSettings().SetStrength(0.2); }, false),
        Changed<SettingsEffectSketch>(
            "sketch noise", [](auto& s) { s.GetNoiseSettings().SetAmount(50); }, false),
        Changed<SettingsEffectSketch>(
            "sketch charcoal sigma inside", [](auto& s) { s.GetCharcoalSettings().SetSigma(3.0 + kInside); }, true),
        Changed<SettingsEffectSketch>(
            "sketch compose", [](auto& s) { s.GetComposeSettings().SetOperator(SettingsEffectCompose::Operator(1)); },
            false),
        Pair("dreamscope a/b + c and a + b/c", Dreamscope("a/b", "c"), Dreamscope("a", "b/c"), true),
        Pair("dreamscope denoise chroma", Dreamscope("a", "c"), With<SettingsEffectDreamscope>([](auto& s) {
                 // Starting from the same path and name as the left side leaves the chroma as the
                 // only difference. At 1 against the default 30 the two still compare equal, so
                 // this field takes no part in equality.
                 s = Dreamscope("a", "c");
                 s.SetDenoiseChroma(1);
             }),
             true),
        Pair("dreamscope working size", Dreamscope("a", "c"), With<SettingsEffectDreamscope>([](auto& s) {
                 // The same arrangement for the working size, which does count: 512 against the
                 // default 768 makes the two unequal.
                 s = Dreamscope("a", "c");
                 s.SetWorkingSize(512);
             }),
             false),
    };
    for (const EqualityCase& c : cases) {
        ExpectComparisons(c);
    }
    // Shows why the a/b + c row above expects equality: both splits join to this one path, so the
    // comparison goes by the joined result and not by the separate parts.
    EXPECT_EQ(Dreamscope("a/b", "c").GetFullPath(), "a/b/c.t7");
}

// Once both modes match, the comparison picks its fields by mode, and 7 selects none. All three
// ways of comparing must then raise std::logic_error, even though the two objects were built from
// identical arguments.
TEST(BlurStyliseSettings, ComparingAnUnknownCommonModeThrows)
{
    const Radial a = RadialBlur(Radial::Mode(7), 0.3);
    const Radial b = RadialBlur(Radial::Mode(7), 0.3);
    // The cast to void discards the result on purpose, which avoids an unused-value warning inside
    // the macro.
    EXPECT_THROW((void)(a == b), std::logic_error);
    EXPECT_THROW((void)(a != b), std::logic_error);
    EXPECT_THROW((void)a.IsEqualTo(b), std::logic_error);
    // The sketch compares its nested motion settings, so their exception has to pass through it.
    // Comparing the object with itself also rules out a shortcut that returns true for identical
    // addresses.
    SettingsEffectSketch sketch;
    sketch.GetMotionSettings().SetMode(Radial::Mode(7));
    // A hand-written try block is used because the message is checked too, which EXPECT_THROW does
    // not do. ADD_FAILURE covers the path on which nothing is thrown.
    try {
        (void)(sketch == sketch);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Unknown mode");
    }
}

// AddStep must return the object itself. If it returned a copy, the second call would add (5, 6)
// to a temporary and radial would hold one step instead of two.
TEST(BlurStyliseSettings, StepsChain)
{
    Radial radial;
    radial.AddStep(3, 4).AddStep(Radial::TraceItem{5, 6});
    // ASSERT ends the test on a wrong size, so the indexing below never goes past the end of the
    // trace.
    ASSERT_EQ(radial.GetTrace().size(), 2u);
    EXPECT_EQ(radial.GetTrace()[0].x, 3);
    EXPECT_EQ(radial.GetTrace()[0].y, 4);
    EXPECT_EQ(radial.GetTrace()[1].x, 5);
    EXPECT_EQ(radial.GetTrace()[1].y, 6);
    // SetSteps replaces the whole list, unlike AddStep, which appends; an empty list therefore
    // clears the trace.
    radial.SetSteps({});
    EXPECT_TRUE(radial.GetTrace().empty());
}

// Each edit changes something that equality takes into account. Trace mode is chosen for the first
// row because steps are compared in it.
TEST(BlurStyliseSettings, CloneIsIndependent)
{
    ExpectIndependentClone(RadialBlur(Radial::Trace, 0.0), [](auto& s) { s.AddStep(1, 1); });
    ExpectIndependentClone(SettingsEffectBlurBokeh(), [](auto& s) {
        s.SetBokeh(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Bokeh, "heart"));
    });
    // The edit goes into the nested charcoal, so a clone that shared nested settings with its
    // source would be caught.
    ExpectIndependentClone(SettingsEffectSketch(), [](auto& s) { s.GetCharcoalSettings().SetRadius(9); });
    // The suffix is part of the full path, so this edit turns a/b.t7 into a/b.t8.
    ExpectIndependentClone(Dreamscope("a", "b"), [](auto& s) { s.SetModelSuffix(".t8"); });
}

} // namespace
} // namespace Zantro::Proc
