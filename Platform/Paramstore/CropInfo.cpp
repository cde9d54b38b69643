/*
 * Grows and joins boxes by taking the minimum of their near edges and the maximum of their
 * exclusive far edges.
 */
#include "CropInfo.h"

#include <algorithm>

namespace Zantro {

void CropInfo::Apart(std::uint32_t x, std::uint32_t y)
{
    // From EmptyBox, pixel (5, 7) gives left 5, right 6, top 7, bottom 8.
    left = std::min(left, x);
    right = std::max(right, x + 1);
    top = std::min(top, y);
    bottom = std::max(bottom, y + 1);
}

CropInfo CropInfo::Union(const CropInfo& a, const CropInfo& b)
{
    // Without this, an all-zero empty box would pull left and top to 0.
    if (a.IsEmptyBox())
        return b;
    if (b.IsEmptyBox())
        return a;
    return CropInfo(std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.top, b.top),
                    std::max(a.bottom, b.bottom));
}

} // namespace Zantro
