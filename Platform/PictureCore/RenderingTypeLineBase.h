#pragma once

#include <cstdint>

namespace Zantro::PictureCore {

// How the engine draws a line (outlines of shapes and frames): its dash style and its width,
// which the factor scales to the image.
struct RenderingTypeLineBase
{
    enum StyleType : int
    {
        STYLE_SOLID = 0,
        STYLE_DASH = 1,
        STYLE_DOT = 2,
        STYLE_DASH_DOT = 3,
        STYLE_DASH_DOT_DOT = 4,
    };

    StyleType style = STYLE_SOLID;
    std::uint32_t width = 1;
    double factor = 1.0;
};

using StyleType = RenderingTypeLineBase::StyleType;

} // namespace Zantro::PictureCore
