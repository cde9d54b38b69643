#pragma once

#include <opencv2/core/mat.hpp>

#include <vector>

namespace Zantro::Proc::PlatformEffects {

// The colours found around a hole, on a grid of cells of 8 units a channel: whether a colour lies
// within some cells of one of them takes one lookup.
class RingColours
{
public:
    void Add(const cv::Vec3b& bgr);

    // Each colour added holds the cells within `reach` of its own along each channel (a box).
    void Spread(int reach);

    bool Holds(const cv::Vec3b& bgr) const;

private:
    static constexpr int kCell = 8, kCells = 256 / kCell;

    static std::size_t Index(int b, int g, int r);

    std::vector<std::uint8_t> held_ = std::vector<std::uint8_t>(std::size_t(kCells) * kCells * kCells, 0);
};

} // namespace Zantro::Proc::PlatformEffects
