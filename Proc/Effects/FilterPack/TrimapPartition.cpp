/*
 * Measures rectangles of a trimap by counting its three values, and accepts, drops or subdivides
 * each one on those counts. PartitionRegions works in rounds: ComputeRegionStats judges a
 * rectangle, SplitQuadrants measures its quarters, and the unknown boxes of the useful quarters
 * form the next round's list. Those boxes are in image coordinates, so a rectangle of any round
 * can be cut straight from the full trimap.
 */
#include "TrimapPartition.h"

namespace Zantro::Proc::Cutout {

namespace {

// The total must not be zero: IsGood tests IsComplete first, and PartitionRegions has already
// found unknown and background pixels.
double Fraction(std::uint32_t part, std::uint32_t total)
{
    return double(part) / double(total);
}

bool PureBackground(const RegionStats& s)
{
    return s.background > 0 && s.unknown == 0 && s.foreground == 0;
}

bool PureForeground(const RegionStats& s)
{
    return s.foreground > 0 && s.unknown == 0 && s.background == 0;
}

// Quadrants are numbered 0 and 1 across the top, 2 and 3 across the bottom, so only the diagonal
// pairs 0 + 3 and 1 + 2 add up to 3.
bool Diagonal(int a, int b)
{
    return a + b == 3;
}

struct Quadrant
{
    int index;
    RegionStats stats;
};

} // namespace

RegionStats& RegionStats::operator+=(const RegionStats& other)
{
    unknown += other.unknown;
    background += other.background;
    foreground += other.foreground;
    unknownBox = CropInfo::Union(unknownBox, other.unknownBox);
    backgroundBox = CropInfo::Union(backgroundBox, other.backgroundBox);
    foregroundBox = CropInfo::Union(foregroundBox, other.foregroundBox);
    return *this;
}

bool RegionStats::IsGood() const
{
    // Both limits are strict: of 1000 counted pixels, 60 background and 100 foreground fail, while
    // 101 foreground pass.
    const std::uint32_t total = unknown + background + foreground;
    return IsComplete() && Fraction(background, total) > 0.05 && Fraction(foreground, total) > 0.1;
}

RegionStats ComputeRegionStats(const ByteView& frame)
{
    RegionStats s;
    for (std::uint32_t y = 0; y < frame.height; ++y)
        for (std::uint32_t x = 0; x < frame.width; ++x)
            switch (*frame.At(x, y)) {
            case 128:
                ++s.unknown;
                s.unknownBox.Apart(x, y);
                break;
            case 0:
                ++s.background;
                s.backgroundBox.Apart(x, y);
                break;
            case 255:
                ++s.foreground;
                s.foregroundBox.Apart(x, y);
                break;
            // Other values enter neither a count nor a box, so the fractions are shares of the
            // counted pixels, not of the area.
            default:
                break;
            }
    return s;
}

std::array<RegionStats, 4> SplitQuadrants(const ByteView& region, const CropInfo& rect)
{
    // Odd sizes leave the extra column or row to the right or bottom: 5 x 3 splits into widths 2
    // and 3, heights 1 and 2, with each pixel in exactly one quadrant.
    const std::uint32_t w = region.width, h = region.height;
    const std::uint32_t qx[4] = {0, w / 2, 0, w / 2};
    const std::uint32_t qy[4] = {0, 0, h / 2, h / 2};
    const std::uint32_t qw[4] = {w / 2, w - w / 2, w / 2, w - w / 2};
    const std::uint32_t qh[4] = {h / 2, h / 2, h - h / 2, h - h / 2};
    std::array<RegionStats, 4> quadrants;
    for (int q = 0; q < 4; ++q) {
        RegionStats s = ComputeRegionStats(region.Region(qx[q], qy[q], qw[q], qh[q]));
        // A box that took in no pixel stays empty, so that a merge adds nothing from it.
        const std::uint32_t dx = rect.left + qx[q], dy = rect.top + qy[q];
        // Only the unknown box is shifted; the background and foreground boxes stay relative to
        // their quadrant.
        if (!s.unknownBox.IsEmptyBox()) {
            s.unknownBox.left += dx;
            s.unknownBox.right += dx;
            s.unknownBox.top += dy;
            s.unknownBox.bottom += dy;
        }
        quadrants[std::size_t(q)] = s;
    }
    return quadrants;
}

std::vector<CropInfo> PartitionRegions(const ByteView& trimap)
{
    const double area = double(trimap.width) * double(trimap.height);
    std::vector<CropInfo> work{CropInfo(0, trimap.width, 0, trimap.height)};
    std::vector<CropInfo> result;
    while (!work.empty()) {
        std::vector<CropInfo> next;
        for (const CropInfo& rect : work) {
            const ByteView frame = trimap.Region(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
            // Measured against the whole image, not the parent: in a 1000 x 1000 trimap 300 x 300
            // is small (0.09), 400 x 300 is not (0.12).
            const bool small = double(frame.width) * double(frame.height) / area < 0.1;
            const RegionStats s = ComputeRegionStats(frame);
            if (s.unknown == 0 || s.background == 0)
                continue;
            const std::uint32_t total = s.unknown + s.background + s.foreground;
            if (s.foreground == 0 || small || Fraction(s.background, total) <= 0.05 ||
                Fraction(s.foreground, total) <= 0.1) {
                if (s.foreground != 0)
                    result.push_back(rect);
                continue;
            }
            const std::array<RegionStats, 4> q = SplitQuadrants(frame, rect);
            // Splitting needs a complete quadrant on each diagonal, hence two complete side
            // neighbours. If only 0 and 3 are complete, the region is accepted whole.
            if ((!q[1].IsComplete() && !q[2].IsComplete()) || (!q[0].IsComplete() && !q[3].IsComplete())) {
                result.push_back(rect);
                continue;
            }
            std::vector<Quadrant> good, weak;
            for (int i = 0; i < 4; ++i) {
                const RegionStats& qs = q[std::size_t(i)];
                if (PureBackground(qs) || PureForeground(qs))
                    continue;
                (qs.IsGood() ? good : weak).push_back({i, qs});
            }
            if (good.empty()) {
                result.push_back(rect);
            } else if (weak.size() < good.size()) {
                // With four quadrants there is at most one weak one here and at least two good
                // ones, so a side neighbour is always found. With 3 weak and 0, 1, 2 good, 0 is
                // skipped as diagonal, 1 is merged, and 0 and 2 go on alone.
                std::vector<RegionStats> merged;
                for (const Quadrant& w : weak)
                    for (auto g = good.begin(); g != good.end(); ++g)
                        if (!Diagonal(w.index, g->index)) {
                            RegionStats m = w.stats;
                            m += g->stats;
                            merged.push_back(m);
                            good.erase(g);
                            break;
                        }
                for (const RegionStats& m : merged)
                    next.push_back(m.unknownBox);
                for (const Quadrant& g : good)
                    next.push_back(g.stats.unknownBox);
            } else if (weak.size() != 2 || Diagonal(weak[0].index, weak[1].index)) {
                result.push_back(rect);
            } else {
                // Two weak neighbours can make up for each other: 10 background and 5 foreground
                // of 100, with 3 and 30 of 100, give 6.5 % and 17.5 %, which is good.
                RegionStats m = weak[0].stats;
                m += weak[1].stats;
                if (m.IsGood()) {
                    next.push_back(m.unknownBox);
                    for (const Quadrant& g : good)
                        next.push_back(g.stats.unknownBox);
                } else {
                    result.push_back(rect);
                }
            }
        }
        // A new box lies within one quadrant or two side neighbours, about half its parent at
        // most, so regions soon become small and the loop ends.
        work = std::move(next);
    }
    return result;
}

} // namespace Zantro::Proc::Cutout
