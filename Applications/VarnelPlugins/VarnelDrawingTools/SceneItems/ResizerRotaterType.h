#pragma once

namespace Zantro::Varnel {

// What a diagonal handle does: bit 1 resizes, bit 2 rotates.
enum ResizerRotaterType : int
{
    ResizerRotaterResize = 1,
    ResizerRotaterRotate = 2,
    ResizerRotaterResizeRotate = 3,
};

// The sides a border handle moves; corners combine two.
enum BorderResizerType : int
{
    BorderResizerLeft = 1,
    BorderResizerRight = 2,
    BorderResizerTop = 4,
    BorderResizerBottom = 8,
    BorderResizerTopLeft = 5,
    BorderResizerTopRight = 6,
    BorderResizerBottomLeft = 9,
    BorderResizerBottomRight = 10,
};

} // namespace Zantro::Varnel
