#pragma once

#include <Paramstore/ParamstoreExport.h>

#include <cstdint>

namespace Zantro {

// Four margins, or a box: left, right, top, bottom. As a box, right and bottom are one past the
// last covered column and row, so (left, top, right - left, bottom - top) is its rectangle.
struct PARAMSTORE_EXPORT CropInfo
{
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    std::uint32_t top = 0;
    std::uint32_t bottom = 0;

    constexpr CropInfo() = default;
    constexpr CropInfo(std::uint32_t l, std::uint32_t r, std::uint32_t t, std::uint32_t b)
        : left(l), right(r), top(t), bottom(b)
    {}

    // A box that covers no pixel yet; Apart grows it.
    static constexpr CropInfo EmptyBox() { return CropInfo(0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0); }
    bool IsEmptyBox() const { return left >= right || top >= bottom; }

    // Grows the box to cover pixel (x, y).
    void Apart(std::uint32_t x, std::uint32_t y);
    // The box covering both boxes; a box that covers no pixel adds nothing.
    static CropInfo Union(const CropInfo& a, const CropInfo& b);

    friend constexpr bool operator==(const CropInfo& a, const CropInfo& b)
    {
        return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
    }
    friend constexpr bool operator!=(const CropInfo& a, const CropInfo& b) { return !(a == b); }
};

// Four margins in fractional pixels: left, right, top, bottom.
struct CropInfoF
{
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

} // namespace Zantro
