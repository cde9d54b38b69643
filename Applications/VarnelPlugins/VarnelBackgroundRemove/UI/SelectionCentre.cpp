#include "SelectionCentre.h"

#include <Paramstore/CropInfo.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

std::pair<double, double> SelectionCentre(const CropInfo& box, std::uint32_t width, std::uint32_t height)
{
    // A lasso-only or automatic selection can leave the box empty; the middle then, rather
    // than a point far outside the image or a division by zero.
    if (width == 0 || height == 0 || box.IsEmptyBox() || box.right > width || box.bottom > height)
        return {0.5, 0.5};
    return {(box.left + (box.right - box.left) * 0.5) / width, (box.top + (box.bottom - box.top) * 0.5) / height};
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
