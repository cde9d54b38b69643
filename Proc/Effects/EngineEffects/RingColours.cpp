/*
 * Keeps a table of 32 x 32 x 32 flags, one per cell of colour. Add marks cells, Spread widens what
 * is marked so far, and Holds reads one flag. A colour added after Spread marks its own cell
 * alone, so the adding comes first.
 */
#include "RingColours.h"

namespace Zantro::Proc::PlatformEffects {

std::size_t RingColours::Index(int b, int g, int r)
{
    return (std::size_t(b) * kCells + std::size_t(g)) * kCells + std::size_t(r);
}

void RingColours::Add(const cv::Vec3b& bgr)
{
    held_[Index(bgr[0] / kCell, bgr[1] / kCell, bgr[2] / kCell)] = 1;
}

void RingColours::Spread(int reach)
{
    // One axis at a time.
    for (int axis = 0; axis < 3; ++axis) {
        // A separate table, since marks written into held_ would be met again by the scan and
        // spread further along the same axis.
        std::vector<std::uint8_t> spread(held_.size(), 0);
        for (int b = 0; b < kCells; ++b)
            for (int g = 0; g < kCells; ++g)
                for (int r = 0; r < kCells; ++r) {
                    if (!held_[Index(b, g, r)])
                        continue;
                    for (int d = -reach; d <= reach; ++d) {
                        int c[3] = {b, g, r};
                        c[axis] += d;
                        if (c[axis] >= 0 && c[axis] < kCells)
                            spread[Index(c[0], c[1], c[2])] = 1;
                    }
                }
        held_.swap(spread);
    }
}

bool RingColours::Holds(const cv::Vec3b& bgr) const
{
    return held_[Index(bgr[0] / kCell, bgr[1] / kCell, bgr[2] / kCell)] != 0;
}

} // namespace Zantro::Proc::PlatformEffects
