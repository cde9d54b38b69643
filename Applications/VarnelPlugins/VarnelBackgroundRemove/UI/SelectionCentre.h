#pragma once

#include <cstdint>
#include <utility>

namespace Zantro {
struct CropInfo;
}

namespace Zantro::Varnel::VarnelBackgroundRemove {

// Where the cut-out starts: the centre of the selection's box in fractions of the image, or the
// middle when the box is empty or outside the image or the image has no size.
std::pair<double, double> SelectionCentre(const CropInfo& box, std::uint32_t width, std::uint32_t height);

} // namespace Zantro::Varnel::VarnelBackgroundRemove
