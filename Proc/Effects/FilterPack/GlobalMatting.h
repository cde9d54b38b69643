#pragma once

// The global sampling matting solver: for every unknown pixel of a trimap (value exactly 128)
// the pair of known-foreground and known-background boundary samples that best explains its
// colour, found by random initialisation, propagation between neighbours and a shrinking random
// search over the sample lists (ten iterations). Randomised: each call seeds its engines from
// the random device.

#include "ByteView.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Zantro::Proc::Cutout {

struct Point
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
};

struct MattingSample
{
    int foregroundIndex = 0;
    int backgroundIndex = 0;
    float foregroundDistance = 0;
    float backgroundDistance = 0;
    float cost = 0;
    float alpha = 0;
};

// [y][x]; empty when a stop was asked for.
using SampleTable = std::vector<std::vector<MattingSample>>;

// Called once after the initialisation and once after each iteration: false stops the solver.
using ProgressStep = std::function<bool()>;

// Pixels of value a with a 4-neighbour of value b, rows 1 to height - 2 and columns 1 to
// width - 2 only, in row-major order.
std::vector<Point> FindBoundaryPixels(const ByteView& trimap, std::uint8_t a, std::uint8_t b);

// The distance from p to the nearest point of list (not empty).
float NearestDistance(const std::vector<Point>& list, const Point& p);

// The alpha that explains colour i as a mix of f and b, clamped to [0, 1]; NaN when f equals b.
float EstimateAlpha(const std::uint8_t* f, const std::uint8_t* b, const std::uint8_t* i);

SampleTable MatchSamples(const ByteView& colour, const ByteView& trimap, const std::vector<Point>& background,
                         const std::vector<Point>& foreground, const ProgressStep& step);

// The alpha of the region: out (trimap's size, one byte a pixel, out[x + y * width]) keeps 0 and
// 255 of the trimap and gets alpha x 255, truncated, everywhere else. False, out untouched,
// when the region has no foreground or no background boundary sample or a stop was asked for.
bool GlobalMatting(const ByteView& trimap, const ByteView& colour, const ProgressStep& step,
                   std::vector<std::uint8_t>& out);

} // namespace Zantro::Proc::Cutout
