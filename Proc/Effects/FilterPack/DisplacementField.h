#pragma once

// The accumulated displacement of the push brush: for every pixel of the picture the offset
// (du, dv) such that the pixel shows the reference picture's point (x - du, y - dv).

#include <cstdint>
#include <utility>
#include <vector>

namespace Zantro::Proc {

class DisplacementField
{
public:
    // A rectangle of pixels, ends excluded; all zero when empty.
    struct Rect
    {
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        bool IsEmpty() const { return x0 == 0 && x1 == 0 && y0 == 0 && y1 == 0; }
    };

    bool Fits(std::uint32_t width, std::uint32_t height) const { return width_ == width && height_ == height; }
    // width x height pairs (0, 0).
    void Reset(std::uint32_t width, std::uint32_t height);

    // Pushes the pixels under a brush of `size` pixels across along the stroke from (fromX,
    // fromY) to (toX, toY): by 20 % of the size at strength 100 within a quarter of the brush
    // radius of the segment, fading to nothing at the radius. Pushes in one direction do not
    // add up beyond the strongest; opposite ones cancel. A negative strength pushes backwards.
    // Returns the rectangle that changed, empty when the brush misses the field or the size
    // is not positive.
    Rect AddStroke(int fromX, int fromY, int toX, int toY, int size, double strength);

    const std::pair<float, float>& At(std::uint32_t x, std::uint32_t y) const
    {
        return pairs_[std::size_t(y) * width_ + x];
    }

private:
    std::pair<float, float>& Pair(std::uint32_t x, std::uint32_t y) { return pairs_[std::size_t(y) * width_ + x]; }

    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    // Row after row, as the remapping reads it.
    std::vector<std::pair<float, float>> pairs_;
};

} // namespace Zantro::Proc
