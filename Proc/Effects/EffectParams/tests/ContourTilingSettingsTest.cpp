/*
 * Checks the settings for finding and drawing contours, drawing shapes, flood filling, and cutting
 * and stitching tiles. Tables of named rows cover emptiness and equality, and separate tests cover
 * defaults, tile overlap and clones. Contour search is the special case: its setting carries both
 * the request and the results, and equality looks at the request alone, so its clone is checked
 * field by field.
 */
#include "SettingsCases.h"

#include <EffectParams/SettingsEffectCutter.h>
#include <EffectParams/SettingsEffectDrawContours.h>
#include <EffectParams/SettingsEffectDrawShape.h>
#include <EffectParams/SettingsEffectFindContours.h>
#include <EffectParams/SettingsEffectFloodFill.h>
#include <EffectParams/SettingsEffectStitcher.h>

#include <gtest/gtest.h>

namespace Zantro::Proc {
namespace {

using namespace Testing;
using Polyline = SettingsEffectDrawContours::Polyline;

const Color kRed(255, 0, 0, 255);

// Builds a contour search that already holds results. Its request part, value 255 and
// approximation 1, matches a setting constructed from 255 alone, because 1 is the default
// approximation; only the results set it apart.
SettingsEffectFindContours Answered()
{
    SettingsEffectFindContours answer(std::vector<unsigned char>{255}, SettingsEffectFindContours::Approx(1));
    answer.SetContours({{{1, 1}, {2, 2}}});
    // One hierarchy entry goes with the one contour above. The clone test reads its parent field
    // back as -1.
    answer.SetHierarchy({{-1, -1, -1, -1}});
    return answer;
}

// Covers the plain default constructors and the values that the shorter constructors leave alone.
TEST(ContourTilingSettings, Defaults)
{
    const SettingsEffectFindContours find;
    EXPECT_TRUE(find.GetValues().empty());
    EXPECT_EQ(find.GetApprox(), 1);
    EXPECT_FALSE(find.GetNeedHierarchy());
    EXPECT_TRUE(find.GetContours().empty());
    EXPECT_TRUE(find.GetHierarchy().empty());

    // This constructor takes a single polyline and wraps it into a list of one, which the next
    // check confirms. Everything after the colour comes from the defaults.
    const SettingsEffectDrawContours draw(Polyline{{1, 2}}, kRed);
    EXPECT_EQ(draw.GetContours(), SettingsEffectDrawContours::Contours({Polyline{{1, 2}}}));
    EXPECT_EQ(draw.GetColor(), kRed);
    EXPECT_EQ(draw.GetContourIndex(), -1);
    EXPECT_EQ(draw.GetThickness(), -1);
    EXPECT_EQ(draw.GetLineType(), 2);
    EXPECT_EQ(draw.GetOffsetX(), 0);
    EXPECT_EQ(SettingsEffectDrawContours().GetColor(), Color(0, 0, 0, 255));

    const SettingsEffectDrawShape shape;
    EXPECT_EQ(shape.GetThickness(), 1);
    EXPECT_EQ(shape.GetCenterPoint(), Geometry::Point<int>(0, 0));

    const SettingsEffectFloodFill fill;
    // The start point is -1, -1 and not 0, 0, so an unset point can be told apart from the first
    // pixel.
    EXPECT_EQ(fill.GetX(), -1);
    EXPECT_EQ(fill.GetY(), -1);
    EXPECT_EQ(fill.GetConnectivity(), 4);
    EXPECT_EQ(fill.GetDiffLower(), 0);
    EXPECT_FALSE(fill.GetMaskOnly());

    const SettingsEffectCutter cutter(256, 256, 0, 0);
    EXPECT_EQ(cutter.GetPadMode(), 0);
    EXPECT_EQ(cutter.GetPadColor(), Color(0, 0, 0, 255));
    EXPECT_EQ(SettingsEffectStitcher(1, 2, 3, 4).GetCropInfo(), CropInfo());
}

// The cutter and stitcher rows pass width, height and the two overlaps in that order. A zero size
// makes them empty even with an overlap of 16, while 256 x 256 without overlap is non-empty.
TEST(ContourTilingSettings, Emptiness)
{
    // Drawing contours goes by the number of polylines, not by their points: a list holding one
    // polyline without points is already non-empty.
    const EmptinessCase cases[] = {
        Emptiness("find contours", SettingsEffectFindContours(), false),
        Emptiness("draw contours default", SettingsEffectDrawContours(), true),
        Emptiness("draw one empty polyline", SettingsEffectDrawContours(Polyline(), kRed), false),
        Emptiness("draw shape", SettingsEffectDrawShape(), false),
        Emptiness("flood fill", SettingsEffectFloodFill(), false),
        Emptiness("cutter default", SettingsEffectCutter(), true),
        Emptiness("cutter without height", SettingsEffectCutter(256, 0, 16, 16), true),
        Emptiness("cutter 256 x 256", SettingsEffectCutter(256, 256, 0, 0), false),
        Emptiness("stitcher default", SettingsEffectStitcher(), true),
        Emptiness("stitcher without width", SettingsEffectStitcher(0, 512, 0, 0), true),
        Emptiness("stitcher 512 x 512", SettingsEffectStitcher(512, 512, 0, 0), false),
    };
    for (const EmptinessCase& c : cases) {
        ExpectEmptiness(c);
    }
}

TEST(ContourTilingSettings, Equality)
{
    // Repeats the default request explicitly, without values and with approximation 1, so that the
    // hierarchy flag set next is the only difference from a default object.
    SettingsEffectFindContours lassoRequest(std::vector<unsigned char>(), SettingsEffectFindContours::Approx(1));
    lassoRequest.SetNeedHierarchy(true);
    // The first row relies on results being left out: one side has no contours, the other has one
    // with a hierarchy entry, and they are equal. Polylines are ordered, so (1, 1), (2, 2) differs
    // from (2, 2), (1, 1). The shape's end angle has a closed band, where 0.000005 and the
    // tolerance itself still equal 0.
    const EqualityCase cases[] = {
        Pair("find contours, results differ", SettingsEffectFindContours(std::vector<unsigned char>{255}), Answered(),
             true),
        Pair("lasso request against a default", SettingsEffectFindContours(), lassoRequest, false),
        Changed<SettingsEffectFindContours>(
            "find values", [](auto& s) { s.SetValues({0}); }, false),
        Pair("polylines with two points swapped", SettingsEffectDrawContours(Polyline{{1, 1}, {2, 2}}, kRed),
             SettingsEffectDrawContours(Polyline{{2, 2}, {1, 1}}, kRed), false),
        Pair("one polyline and a list of it", SettingsEffectDrawContours(Polyline{{1, 1}}, kRed),
             SettingsEffectDrawContours(SettingsEffectDrawContours::Contours{Polyline{{1, 1}}}, kRed), true),
        Changed<SettingsEffectDrawContours>(
            "draw offset", [](auto& s) { s.SetOffsetY(1); }, false),
        Changed<SettingsEffectDrawShape>(
            "end angle 0.000005", [](auto& s) { s.SetEndAngle(0.000005); }, true),
        Changed<SettingsEffectDrawShape>(
            "end angle at the tolerance", [](auto& s) { s.SetEndAngle(kTolerance); }, true),
        Changed<SettingsEffectDrawShape>(
            "end angle 0.5", [](auto& s) { s.SetEndAngle(0.5); }, false),
        Changed<SettingsEffectDrawShape>(
            "centre",
            [](auto& s) {
                // The default centre is (0, 0) in whole numbers, so a single step in y already
                // differs and no tolerance applies.
                s.SetCenterPoint({0, 1});
            },
            false),
        Changed<SettingsEffectFloodFill>(
            "mask only", [](auto& s) { s.SetMaskOnly(true); }, false),
        Changed<SettingsEffectFloodFill>(
            "fill colour alpha", [](auto& s) { s.SetColor(Color(0, 0, 0, 0)); }, false),
        Changed<SettingsEffectCutter>(
            "pad colour alpha", [](auto& s) { s.SetPadColor(Color(0, 0, 0, 254)); }, false),
        Changed<SettingsEffectCutter>(
            "pad mode", [](auto& s) { s.SetPadMode(SettingsEffectCutter::PadMode(1)); }, false),
        Changed<SettingsEffectStitcher>(
            "one crop value", [](auto& s) { s.SetCropInfo(CropInfo(0, 1, 0, 0)); }, false),
        Pair("stitcher, same values", SettingsEffectStitcher(4, 4, 1, 1), SettingsEffectStitcher(4, 4, 1, 1), true),
    };
    for (const EqualityCase& c : cases) {
        ExpectComparisons(c);
    }
}

// An overlap on either axis is enough. The -1 row shows that the test is for a non-zero value, so
// a check for greater than zero would not do.
TEST(ContourTilingSettings, Overlap)
{
    EXPECT_FALSE(SettingsEffectStitcher(512, 512, 0, 0).IsOverlapped());
    EXPECT_TRUE(SettingsEffectStitcher(512, 512, 0, 8).IsOverlapped());
    EXPECT_TRUE(SettingsEffectStitcher(512, 512, -1, 0).IsOverlapped());
}

TEST(ContourTilingSettings, CloneIsIndependent)
{
    // Done by hand because equality ignores contours and hierarchy: a clone that lost them would
    // still compare equal to its source.
    const SettingsEffectFindContours answer = Answered();
    // The pointer owns the clone and has to outlive copy below, which is only a reference to the
    // same object.
    const std::unique_ptr<SettingsBase> clone(answer.Clone());
    // Casting to a reference throws std::bad_cast if the clone has another type, so a wrong Clone
    // fails the test at once.
    const auto& copy = dynamic_cast<const SettingsEffectFindContours&>(*clone);
    EXPECT_EQ(copy.GetContours(), answer.GetContours());
    // Stops the test on a wrong size before element 0 is read.
    ASSERT_EQ(copy.GetHierarchy().size(), 1u);
    EXPECT_EQ(copy.GetHierarchy()[0].parent, -1);

    // Clearing the list in one object must leave the polyline in the other, which would fail if
    // the two shared their contours.
    ExpectIndependentClone(SettingsEffectDrawContours(Polyline{{1, 1}}, kRed), [](auto& s) { s.SetContours({}); });
    ExpectIndependentClone(SettingsEffectCutter(8, 8, 1, 1), [](auto& s) { s.SetOverlapX(2); });
}

} // namespace
} // namespace Zantro::Proc
