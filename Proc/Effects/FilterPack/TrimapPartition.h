#pragma once

// Cuts a trimap (0 background, 128 unknown, 255 foreground, one byte a pixel) into the
// rectangles to matte, each holding unknown pixels with known background and foreground near
// them: a breadth-first quadtree that accepts a region whole when it is small (under a tenth
// of the image) or poor in known pixels, and otherwise keeps its useful quadrants, merges weak
// ones with a side neighbour and goes on with the boxes of their unknown pixels.

#include "ByteView.h"

#include <Paramstore/CropInfo.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Zantro::Proc::Cutout {

struct RegionStats
{
    std::uint32_t unknown = 0;
    std::uint32_t background = 0;
    std::uint32_t foreground = 0;
    CropInfo unknownBox = CropInfo::EmptyBox();
    CropInfo backgroundBox = CropInfo::EmptyBox();
    CropInfo foregroundBox = CropInfo::EmptyBox();

    RegionStats& operator+=(const RegionStats& other);
    bool IsComplete() const { return unknown != 0 && background != 0 && foreground != 0; }
    // Complete, with more than 5 % background and more than 10 % foreground.
    bool IsGood() const;
};

// Positions relative to the view.
RegionStats ComputeRegionStats(const ByteView& frame);
// The quadrants of the region at rect (its view given): unknown boxes in image coordinates.
std::array<RegionStats, 4> SplitQuadrants(const ByteView& region, const CropInfo& rect);
// The rectangles (left, right, top, bottom) in the order they were accepted.
std::vector<CropInfo> PartitionRegions(const ByteView& trimap);

} // namespace Zantro::Proc::Cutout
