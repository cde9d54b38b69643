#include "../EdgeRemoveTables.h"
#include "../GlobalMatting.h"
#include "../HermiteSegment.h"
#include "../ImplodeFunction.h"
#include "../Tiling.h"
#include "../TrimapPartition.h"
#include "../VectorLength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Zantro;
using namespace Zantro::Proc;
using namespace Zantro::Proc::Cutout;

namespace {

// A w x h one-byte image, filled by f(x, y).
struct Image
{
    std::uint32_t w, h;
    std::vector<std::uint8_t> bytes;
    template <class F>
    Image(std::uint32_t width, std::uint32_t height, F f) : w(width), h(height), bytes(std::size_t(width) * height)
    {
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x)
                bytes[x + std::size_t(y) * w] = std::uint8_t(f(x, y));
    }
    ByteView View() const { return {bytes.data(), std::ptrdiff_t(w), w, h, 1}; }
};

TEST(Tiling, TiledSizeIsTheSmallestGridSizeNotBelowTheFrame)
{
    struct Case
    {
        std::uint32_t size, patch, overlap, expected;
    };
    for (const Case& c : {Case{1000, 256, 32, 1152}, Case{1152, 256, 32, 1152}, Case{100, 256, 32, 256},
                          Case{256, 256, 32, 256}, Case{257, 256, 32, 480}, Case{10, 4, 0, 12}})
        EXPECT_EQ(GetTiledSize(c.size, c.patch, c.overlap), c.expected) << c.size << " " << c.patch << " " << c.overlap;
}

std::vector<std::uint8_t> Mask(std::uint32_t w, std::uint32_t h, std::uint32_t ox, std::uint32_t oy, int hc, int vc)
{
    std::vector<std::uint8_t> plane(std::size_t(w) * h, 255);
    BuildBlendMask(plane.data(), std::ptrdiff_t(w), w, h, ox, oy, hc, vc);
    return plane;
}

TEST(Tiling, BlendMaskBandsFollowThePositionClass)
{
    constexpr std::uint32_t W = 128, O = 32;
    const auto at = [](const std::vector<std::uint8_t>& m, std::uint32_t x, std::uint32_t y) {
        return int(m[x + std::size_t(y) * W]);
    };
    // First patch: nothing to fade in over.
    const auto first = Mask(W, W, O, O, 0, 0);
    EXPECT_EQ(std::count(first.begin(), first.end(), 255), std::ptrdiff_t(W * W));

    // A patch of the first row fades in from the left: step 7 at column 0, towards 255 inside.
    const auto row0 = Mask(W, W, O, O, 1, 0);
    EXPECT_EQ(at(row0, 0, 0), 7);
    EXPECT_EQ(at(row0, 0, 50), 7);
    EXPECT_LT(at(row0, 16, 50), 255);
    EXPECT_GT(at(row0, 16, 50), at(row0, 8, 50));
    EXPECT_EQ(at(row0, O, 50), 255);
    EXPECT_EQ(at(row0, 100, 0), 255); // no top band in the first row
    EXPECT_EQ(at(row0, 0, W - 1), 0); // the bottom-left square fades to 0 at the bottom edge

    // A patch of the first column fades in from the top.
    const auto col0 = Mask(W, W, O, O, 0, 1);
    EXPECT_EQ(at(col0, 0, 0), 7);
    EXPECT_EQ(at(col0, 50, 0), 7);
    EXPECT_EQ(at(col0, 50, O), 255);
    EXPECT_EQ(at(col0, W - 1, 0), 0); // the top-right square fades to 0 at the right edge

    // Inner and last patches: the corner disc is 255 at the inner corner point and the corner
    // end value 7 = (7 + 7) / 2 on its circle; beyond it 0.
    for (const auto& [hc, vc] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
        const auto m = Mask(W, W, O, O, hc, vc);
        const std::string name = std::to_string(hc) + "," + std::to_string(vc);
        EXPECT_EQ(at(m, 0, 0), 0) << name;
        EXPECT_EQ(at(m, O - 1, O - 1), 253) << name;         // S(sqrt(2) / 32, 255, 7)
        EXPECT_EQ(at(m, 0, O), 7) << name;                   // left band, below the corner
        EXPECT_EQ(at(m, O, 0), 7) << name;                   // top band, right of the corner
        EXPECT_EQ(at(m, W - 1, 0), hc == 2 ? 7 : 0) << name; // top-right fade unless last column
        EXPECT_EQ(at(m, 0, W - 1), vc == 2 ? 7 : 0) << name; // bottom-left fade unless last row
        EXPECT_EQ(at(m, W / 2, W / 2), 255) << name;
    }
}

TEST(Matting, BoundaryPixelsSkipTheOutermostRowsAndColumns)
{
    // Foreground on the left half, unknown on the right; row 0 and column 0 are never taken.
    const Image t(6, 4, [](std::uint32_t x, std::uint32_t) { return x < 3 ? 255 : 128; });
    const std::vector<Point> f = FindBoundaryPixels(t.View(), 255, 128);
    const std::vector<Point> expected = {{2, 1}, {2, 2}};
    EXPECT_EQ(f, expected);
    // Foreground next to unknown only on the border row: no sample.
    const Image border(5, 5, [](std::uint32_t, std::uint32_t y) { return y == 0 ? 255 : 128; });
    EXPECT_TRUE(FindBoundaryPixels(border.View(), 255, 128).empty());
}

TEST(Matting, NearestDistanceAndAlphaEstimate)
{
    const std::vector<Point> list = {{0, 0}, {3, 4}, {10, 10}};
    EXPECT_FLOAT_EQ(NearestDistance(list, {3, 9}), 5.0f);
    EXPECT_FLOAT_EQ(NearestDistance(list, {1, 1}), std::sqrt(2.0f));

    const std::uint8_t white[3] = {255, 255, 255}, black[3] = {0, 0, 0}, grey[3] = {51, 51, 51};
    const std::uint8_t beyond[3] = {255, 255, 255};
    EXPECT_FLOAT_EQ(EstimateAlpha(white, black, grey), 0.2f);
    EXPECT_FLOAT_EQ(EstimateAlpha(black, white, grey), 0.8f);
    EXPECT_FLOAT_EQ(EstimateAlpha(grey, black, beyond), 1.0f); // clamped
    EXPECT_FLOAT_EQ(EstimateAlpha(white, grey, black), 0.0f);
    EXPECT_TRUE(std::isnan(EstimateAlpha(grey, grey, white))); // 0/0: such a pair is never taken
}

TEST(Matting, SolverRecoversALinearRampAndKeepsKnownValues)
{
    // Background black on the left, foreground white on the right, a grey ramp between.
    const std::uint32_t w = 24, h = 8;
    const Image colour(w, h, [](std::uint32_t x, std::uint32_t) {
        return x < 8 ? 0 : x >= 16 ? 255 : (x - 7) * 255 / 9;
    });
    std::vector<std::uint8_t> rgb;
    for (std::uint8_t v : colour.bytes)
        rgb.insert(rgb.end(), {v, v, v});
    const ByteView c{rgb.data(), std::ptrdiff_t(w * 3), w, h, 3};
    const Image trimap(w, h, [](std::uint32_t x, std::uint32_t) { return x < 8 ? 0 : x >= 16 ? 255 : 128; });
    int steps = 0;
    std::vector<std::uint8_t> alpha;
    ASSERT_TRUE(GlobalMatting(
        trimap.View(), c, [&steps] { return ++steps > 0; }, alpha));
    EXPECT_EQ(steps, 11);
    for (std::uint32_t y = 1; y + 1 < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x) {
            const int a = alpha[x + y * w];
            const int expected = x < 8 ? 0 : x >= 16 ? 255 : colour.bytes[x + y * w];
            EXPECT_NEAR(a, expected, 1) << x << "," << y;
        }

    // A stop before the first iteration: false, nothing written.
    std::vector<std::uint8_t> untouched;
    EXPECT_FALSE(GlobalMatting(
        trimap.View(), c, [] { return false; }, untouched));
    EXPECT_TRUE(untouched.empty());
    // No background next to the band: false.
    const Image noBackground(w, h, [](std::uint32_t x, std::uint32_t) { return x >= 16 ? 255 : 128; });
    EXPECT_FALSE(GlobalMatting(
        noBackground.View(), c, [] { return true; }, untouched));
}

TEST(Matting, PartitionEdgeCases)
{
    // No unknown, no background, no foreground: nothing to matte.
    const Image known(40, 40, [](std::uint32_t x, std::uint32_t) { return x < 20 ? 0 : 255; });
    EXPECT_TRUE(PartitionRegions(known.View()).empty());
    const Image noForeground(40, 40, [](std::uint32_t x, std::uint32_t) { return x < 20 ? 0 : 128; });
    EXPECT_TRUE(PartitionRegions(noForeground.View()).empty());
    const Image noBackground(40, 40, [](std::uint32_t x, std::uint32_t) { return x < 20 ? 255 : 128; });
    EXPECT_TRUE(PartitionRegions(noBackground.View()).empty());

    // Poor in background (at most 5 %): the whole trimap is the only region.
    const Image poor(40, 40, [](std::uint32_t x, std::uint32_t y) {
        return y == 0 && x < 20 ? 0 : x < 20 ? 128 : 255;
    });
    const std::vector<CropInfo> whole = PartitionRegions(poor.View());
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0], CropInfo(0, 40, 0, 40));

    // A vertical band across the whole height: every quadrant holds some of each, so the
    // trimap splits and the regions shrink to the band's boxes, which all hold the band.
    const Image band(80, 80, [](std::uint32_t x, std::uint32_t) { return x < 30 ? 0 : x < 50 ? 128 : 255; });
    const std::vector<CropInfo> regions = PartitionRegions(band.View());
    ASSERT_FALSE(regions.empty());
    std::vector<int> covered(80 * 80, 0);
    for (const CropInfo& r : regions) {
        EXPECT_LT(r.left, r.right);
        EXPECT_LE(r.right, 80u);
        for (std::uint32_t y = r.top; y < r.bottom; ++y)
            for (std::uint32_t x = r.left; x < r.right; ++x)
                covered[x + y * 80] = 1;
    }
    for (std::uint32_t y = 0; y < 80; ++y)
        for (std::uint32_t x = 30; x < 50; ++x)
            EXPECT_EQ(covered[x + y * 80], 1) << "unknown pixel " << x << "," << y << " in no region";

    // Diagonal weak quadrants are never merged: the parent comes back whole.
    const Image diagonal(40, 40, [](std::uint32_t x, std::uint32_t y) {
        const bool left = x < 20, top = y < 20;
        if (left == top)
            return x % 2 ? 0 : 255; // quadrants 0 and 3: known only, weak
        return (x + y) % 3 == 0 ? 128 : (x + y) % 3 == 1 ? 0 : 255;
    });
    const std::vector<CropInfo> parent = PartitionRegions(diagonal.View());
    ASSERT_EQ(parent.size(), 1u);
    EXPECT_EQ(parent[0], CropInfo(0, 40, 0, 40));
}

TEST(Numerics, ImplodePointsOnA200Frame)
{
    struct Case
    {
        double strength;
        int mode;
        int x, y;
        float ex, ey;
    };
    for (const Case& c :
         {Case{100, 0, 100, 100, 100, 100}, Case{100, 1, 100, 100, 100, 100}, Case{100, 0, 150, 100, 175, 100},
          Case{100, 0, 125, 100, 146.09375f, 100}, Case{100, 1, 150, 100, 137.5f, 100},
          Case{100, 7, 150, 100, 137.5f, 100}, Case{50, 0, 100, 150, 100, 162.5f}, Case{-100, 0, 150, 100, 125, 100},
          Case{100, 0, 0, 100, 0, 100}, Case{100, 0, 0, 0, 0, 0}}) {
        const auto [x, y] = MakeImplodeFunction(200, 200, c.strength, c.mode)(c.x, c.y);
        EXPECT_FLOAT_EQ(x, c.ex) << c.strength << " mode " << c.mode << " (" << c.x << ", " << c.y << ")";
        EXPECT_FLOAT_EQ(y, c.ey) << c.strength << " mode " << c.mode << " (" << c.x << ", " << c.y << ")";
    }
    EXPECT_NEAR(MakeImplodeFunction(200, 200, 100, 0)(1, 100).first, 0.9705, 1e-4);
}

TEST(Numerics, VectorLengthAndHermiteSegment)
{
    EXPECT_EQ(VectorLength(3, 4, 0), 5.0);
    EXPECT_EQ(VectorLength(1, 2, 2), 3.0);
    EXPECT_EQ(VectorLength(0, 0, 0), 0.0);
    EXPECT_NEAR(VectorLength(-255, 255, -255), 441.673, 1e-3);
    EXPECT_EQ(VectorLength(-255, 255, -255), VectorLength(255, 255, 255));

    // ReplaceChroma's closeness curve: flat outside the keys, 2d^3 - 3d^2 + 1 inside.
    const HermiteSegment<double, int> curve(0, 255, 100, 0);
    EXPECT_EQ(curve.Clamped(-5), 255);
    EXPECT_EQ(curve.Clamped(150), 0);
    EXPECT_DOUBLE_EQ(curve.Clamped(50), 127.5);
    EXPECT_DOUBLE_EQ(curve(25), 255 * (2 * 0.015625 - 3 * 0.0625 + 1));
}

TEST(EdgeRemoveTables, OpacityTable)
{
    const auto identity = EdgeOpacityTable(255);
    for (int j = 0; j < 256; ++j)
        EXPECT_EQ(identity[std::size_t(j)], j);
    const auto half = EdgeOpacityTable(128);
    EXPECT_EQ(half[0], 0);
    EXPECT_EQ(half[64], 127);
    EXPECT_EQ(half[127], 253);
    EXPECT_EQ(half[128], 255);
    EXPECT_EQ(half[200], 255);
}

TEST(EdgeRemoveTables, WalkOffsetsAndPixels)
{
    EXPECT_EQ(EdgeWalkSides(1)[0], std::vector<int>{0});
    EXPECT_TRUE(EdgeWalkSides(1)[1].empty());
    EXPECT_EQ(EdgeWalkSides(3)[0], (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(EdgeWalkSides(3)[1], (std::vector<int>{-1, -2}));
    // A horizontal stroke (1, 0): the walk goes down the column, positive offsets upwards.
    EXPECT_EQ(EdgeWalkPixel(10, 20, 1, 0, 2), std::make_pair(10, 18));
    EXPECT_EQ(EdgeWalkPixel(10, 20, 1, 0, -2), std::make_pair(10, 22));
    // Halves round away from zero.
    EXPECT_EQ(EdgeWalkPixel(2.5, 3.5, 0, 0, 0), std::make_pair(3, 4));
}

} // namespace
