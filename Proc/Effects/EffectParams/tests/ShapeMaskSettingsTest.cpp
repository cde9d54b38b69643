/*
 * Checks the shape mask settings and the two effects that carry such a mask, vignette and
 * tilt-shift: their defaults, the mapping of points into mask coordinates, uniform masks,
 * emptiness, equality and cloning. The larger tests hold a table of rows and walk it in a loop,
 * putting the row's name in the failure trace. Settings are built by Mask, With and Changed, which
 * start from a default object and alter it through setters, so many expected values rest on the
 * defaults. No state passes between tests.
 */
#include "SettingsCases.h"

#include <EffectParams/SettingsEffectShapeMask.h>
#include <EffectParams/SettingsEffectTiltShift.h>
#include <EffectParams/SettingsEffectVignette.h>

#include <gtest/gtest.h>

#include <cmath>

namespace Zantro::Proc {
namespace {

using namespace Testing;
using Shape = SettingsEffectShapeMask::Shape;

// Fields without a parameter keep their defaults, a centre of 0.5, 0.5 and no rotation, and the
// expected values in the tables below depend on that.
SettingsEffectShapeMask Mask(Shape shape, double width, double height, std::uint8_t foreground = 255,
                             std::uint8_t background = 0)
{
    return With<SettingsEffectShapeMask>([&](auto& m) {
        m.SetShape(shape);
        m.SetWidth(width);
        m.SetHeight(height);
        m.SetForeground(foreground);
        m.SetBackground(background);
    });
}

TEST(ShapeMaskSettings, Defaults)
{
    const SettingsEffectShapeMask mask;
    EXPECT_EQ(mask.GetShape(), SettingsEffectShapeMask::Ellipse);
    EXPECT_EQ(mask.GetThresholdMode(), SettingsEffectShapeMask::Absolute);
    EXPECT_EQ(mask.GetX(), 0.5);
    EXPECT_EQ(mask.GetWidth(), 0.5);
    EXPECT_EQ(mask.GetThreshold(), 2.0);
    EXPECT_EQ(mask.GetForeground(), 255);
    EXPECT_EQ(mask.GetBackground(), 0);

    // The braced list holds copies of the two masks and lives until the loop ends, so the
    // references stay valid although the temporary effects they came from are gone.
    for (const SettingsEffectShapeMask& alpha :
         {SettingsEffectVignette().GetAlpha(), SettingsEffectTiltShift().GetAlpha()}) {
        // Both effects turn the plain mask's values round: 0 inside the ellipse and 255 outside,
        // so they leave the middle alone and act around it.
        EXPECT_EQ(alpha.GetForeground(), 0);
        EXPECT_EQ(alpha.GetBackground(), 255);
        EXPECT_EQ(alpha.GetShape(), SettingsEffectShapeMask::Ellipse);
    }
    EXPECT_EQ(SettingsEffectVignette().GetColor(), Color(0, 0, 0, 255));
    EXPECT_EQ(SettingsEffectTiltShift().GetBlur(), 100);
    EXPECT_EQ(SettingsEffectTiltShift().GetSharpen(), 0);
}

TEST(ShapeMaskSettings, Normalizer)
{
    // The point is in the same units as size. The expected pair is its offset from the mask centre
    // counted in half extents, so 1 or -1 is the edge along that axis.
    struct Case
    {
        const char* name;
        SettingsEffectShapeMask mask;
        SettingsEffectShapeMask::Pair size;
        SettingsEffectShapeMask::Pair point;
        SettingsEffectShapeMask::Pair expected;
    };
    const auto rotated = [](SettingsEffectShapeMask mask, double angle) {
        mask.SetRotationAngle(angle);
        return mask;
    };
    // In the first row the half extent is 0.5 * 1 / 2 = 0.25 and the corner lies 0.5 before the
    // centre, which gives -0.5 / 0.25 = -2 on both axes. The unturned rectangle has half extents
    // 100 x 50, so its corner, offset by (100, 50), gives (1, 1).
    const Case cases[] = {
        {"default ellipse, corner", SettingsEffectShapeMask(), {1, 1}, {0, 0}, {-2, -2}},
        // Half extents 50 x 50 whatever the height.
        {"circle on 200 x 100", Mask(SettingsEffectShapeMask::Circle, 1.0, 0.1), {200, 100}, {150, 100}, {1, 1}},
        {"square on 200 x 100", Mask(SettingsEffectShapeMask::Square, 1.0, 3.0), {200, 100}, {50, 0}, {-1, -1}},
        {"rectangle on 200 x 100", Mask(SettingsEffectShapeMask::Rectangle, 1.0, 1.0), {200, 100}, {200, 100}, {1, 1}},
        // A quarter turn: moving right moves along -v, moving down along +u.
        {"rectangle turned 90, right",
         rotated(Mask(SettingsEffectShapeMask::Rectangle, 1.0, 1.0), 90),
         {100, 100},
         {100, 50},
         {0, -1}},
        {"rectangle turned 90, down",
         rotated(Mask(SettingsEffectShapeMask::Rectangle, 1.0, 1.0), 90),
         {100, 100},
         {50, 100},
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [u, v] = c.mask.GetNormalizer(c.size)(c.point);
        // The cosine of a quarter turn does not come out as exactly 0 in double precision, so the
        // turned rows need a small allowance.
        EXPECT_NEAR(u, c.expected.first, 1e-12);
        EXPECT_NEAR(v, c.expected.second, 1e-12);
    }
}

TEST(ShapeMaskSettings, NormalizerDoesNotFollowLaterChanges)
{
    SettingsEffectShapeMask mask;
    // The returned callable keeps the geometry of the moment it was made. Had it followed the
    // later width of 2 and x of 0, the first coordinate would be 0 / 1 = 0 instead of -2.
    const auto normalize = mask.GetNormalizer({1, 1});
    mask.SetWidth(2.0);
    mask.SetX(0.0);
    EXPECT_NEAR(normalize({0, 0}).first, -2.0, 1e-12);
}

TEST(ShapeMaskSettings, UniformMasks)
{
    struct Case
    {
        const char* name;
        SettingsEffectShapeMask mask;
        // The two flags do not exclude each other: when foreground equals background, both are
        // true whatever the shape and size.
        bool foregroundOnly;
        bool backgroundOnly;
    };
    // An ellipse of 1.5 has half extents of 0.75, so a frame corner lies at 0.5 / 0.75 = 0.667 on
    // each axis; the squares add up to 0.89, within 1. At 1.2 they add up to 1.39 and the corners
    // stay outside. For background only, a width or height of at most 0.00001 is enough, negative
    // values included. Shape values outside the enumerators satisfy neither flag, even at 9.0.
    const Case cases[] = {
        {"default", SettingsEffectShapeMask(), false, false},
        {"foreground equals background", Mask(SettingsEffectShapeMask::Rectangle, 0.0, 0.0, 7, 7), true, true},
        {"ellipse 1.5 covers the corners", Mask(SettingsEffectShapeMask::Ellipse, 1.5, 1.5), true, false},
        {"ellipse 1.2 does not", Mask(SettingsEffectShapeMask::Ellipse, 1.2, 1.2), false, false},
        // Circles and squares follow the shorter side: only a uniform mask covers every frame.
        {"circle 1.5", Mask(SettingsEffectShapeMask::Circle, 1.5, 0.0), false, true},
        {"circle 1.5 with foreground equal to background", Mask(SettingsEffectShapeMask::Circle, 1.5, 1.5, 7, 7), true,
         true},
        // Rectangles count only corners within half their extent.
        {"rectangle 1.5", Mask(SettingsEffectShapeMask::Rectangle, 1.5, 1.5), false, false},
        {"rectangle 2.0", Mask(SettingsEffectShapeMask::Rectangle, 2.0, 2.0), true, false},
        {"square 2.0", Mask(SettingsEffectShapeMask::Square, 2.0, 0.5), false, false},
        {"unknown shape", Mask(Shape(4), 9.0, 9.0), false, false},
        {"negative shape", Mask(Shape(-1), 9.0, 9.0), false, false},
        {"width 0", Mask(SettingsEffectShapeMask::Ellipse, 0.0, 0.5), false, true},
        {"width at the tolerance", Mask(SettingsEffectShapeMask::Ellipse, 0.00001, 0.5), false, true},
        {"width beyond the tolerance", Mask(SettingsEffectShapeMask::Ellipse, 0.00002, 0.5), false, false},
        {"negative height", Mask(SettingsEffectShapeMask::Ellipse, 0.5, -1.0), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mask.IsForegroundOnly(), c.foregroundOnly);
        EXPECT_EQ(c.mask.IsBackgroundOnly(), c.backgroundOnly);
        // A mask is not empty even when uniform; whether it makes an effect do nothing is for the
        // effect to decide, as the Emptiness test checks.
        EXPECT_FALSE(c.mask.IsEmpty());
    }
}

TEST(ShapeMaskSettings, Emptiness)
{
    const auto vignette = [](const SettingsEffectShapeMask& alpha, Color color = Color(0, 0, 0, 255)) {
        return With<SettingsEffectVignette>([&](auto& s) {
            s.SetAlpha(alpha);
            s.SetColor(color);
        });
    };
    const auto tiltShift = [](const SettingsEffectShapeMask& alpha, int blur, int sharpen) {
        return With<SettingsEffectTiltShift>([&](auto& s) {
            s.SetAlpha(alpha);
            s.SetBlur(blur);
            s.SetSharpen(sharpen);
        });
    };
    // Foreground 0 over an ellipse that reaches the corners makes the mask 0 in the whole frame.
    // That alone empties either effect, however strong its colour or blur.
    const SettingsEffectShapeMask covering = Mask(SettingsEffectShapeMask::Ellipse, 1.5, 1.5, 0, 255);
    const EmptinessCase cases[] = {
        Emptiness("default vignette", SettingsEffectVignette(), false),
        Emptiness("vignette whose mask is 0 everywhere", vignette(covering, Color(255, 0, 0, 255)), true),
        Emptiness("vignette of a uniform half mask",
                  vignette(Mask(SettingsEffectShapeMask::Ellipse, 0.5, 0.5, 128, 128)), false),
        Emptiness("vignette whose colour covers everything",
                  vignette(Mask(SettingsEffectShapeMask::Ellipse, 1.5, 1.5, 255, 0)), false),
        Emptiness("default tilt-shift", SettingsEffectTiltShift(), false),
        Emptiness("tilt-shift without blur or sharpening", tiltShift(SettingsEffectTiltShift().GetAlpha(), 0, 0), true),
        Emptiness("tilt-shift sharpening only", tiltShift(SettingsEffectTiltShift().GetAlpha(), 0, 5), false),
        Emptiness("tilt-shift whose mask keeps the picture", tiltShift(covering, 100, 0), true),
        Emptiness("tilt-shift blurred everywhere",
                  tiltShift(Mask(SettingsEffectShapeMask::Ellipse, 1.5, 1.5, 255, 0), 100, 0), false),
    };
    for (const EmptinessCase& c : cases) {
        ExpectEmptiness(c);
    }
}

TEST(ShapeMaskSettings, Equality)
{
    // Each row differs from the default object in one respect, so a failure points at one field.
    // Not-a-number compares false with everything, so a check written as "unequal if the
    // difference exceeds the tolerance" would wrongly call that row equal.
    const EqualityCase cases[] = {
        Changed<SettingsEffectShapeMask>(
            "x inside", [](auto& m) { m.SetX(0.5 + kInside); }, true),
        Changed<SettingsEffectShapeMask>(
            "x beyond", [](auto& m) { m.SetX(0.5 + kBeyond); }, false),
        Changed<SettingsEffectShapeMask>(
            "rotation at the tolerance", [](auto& m) { m.SetRotationAngle(kTolerance); }, true),
        Changed<SettingsEffectShapeMask>(
            "background tilt beyond", [](auto& m) { m.SetBackgroundTilt(-kBeyond); }, false),
        Changed<SettingsEffectShapeMask>(
            "shape", [](auto& m) { m.SetShape(SettingsEffectShapeMask::Circle); }, false),
        Changed<SettingsEffectShapeMask>(
            "threshold mode", [](auto& m) { m.SetThresholdMode(SettingsEffectShapeMask::Relative); }, false),
        Changed<SettingsEffectShapeMask>(
            "foreground", [](auto& m) { m.SetForeground(254); }, false),
        Changed<SettingsEffectShapeMask>(
            "not-a-number width", [](auto& m) { m.SetWidth(std::nan("")); }, false),
        Changed<SettingsEffectVignette>(
            "vignette colour", [](auto& s) { s.SetColor(Color(0, 0, 0, 254)); }, false),
        Changed<SettingsEffectVignette>(
            "vignette mask inside",
            [](auto& s) {
                // The change has to start from the effect's own mask. A plain default mask has
                // foreground and background the other way round, and would make the objects
                // unequal whatever the height.
                s.SetAlpha(With<SettingsEffectShapeMask>([&](auto& m) {
                    m = s.GetAlpha();
                    m.SetHeight(0.5 - kInside);
                }));
            },
            true),
        Changed<SettingsEffectTiltShift>(
            "tilt-shift sharpen", [](auto& s) { s.SetSharpen(1); }, false),
        Changed<SettingsEffectTiltShift>(
            "tilt-shift mask", [](auto& s) { s.SetAlpha(SettingsEffectShapeMask()); }, false),
    };
    for (const EqualityCase& c : cases) {
        ExpectComparisons(c);
    }

    // The partial comparisons split the class: sharpening counts towards IsBlurEqual and not
    // towards IsAlphaEqual, while the mask does the reverse.
    SettingsEffectTiltShift sharper;
    sharper.SetSharpen(3);
    EXPECT_TRUE(SettingsEffectTiltShift().IsAlphaEqual(sharper));
    EXPECT_FALSE(SettingsEffectTiltShift().IsBlurEqual(sharper));
    SettingsEffectTiltShift otherMask;
    otherMask.SetAlpha(SettingsEffectShapeMask());
    EXPECT_FALSE(SettingsEffectTiltShift().IsAlphaEqual(otherMask));
    EXPECT_TRUE(SettingsEffectTiltShift().IsBlurEqual(otherMask));
}

TEST(ShapeMaskSettings, CloneIsIndependent)
{
    // Each change must move the value beyond the tolerance, such as y from 0.5 to 0.9 or blur from
    // 100 to 3, because the helper also expects the clone to differ from the changed source.
    ExpectIndependentClone(Mask(SettingsEffectShapeMask::Square, 0.3, 0.4), [](auto& m) { m.SetY(0.9); });
    ExpectIndependentClone(SettingsEffectVignette(), [](auto& s) { s.SetAlpha(SettingsEffectShapeMask()); });
    ExpectIndependentClone(SettingsEffectTiltShift(), [](auto& s) { s.SetBlur(3); });
}

} // namespace
} // namespace Zantro::Proc
