#pragma once

#include "TextLayout.h"

namespace Zantro::Varnel::VarnelText {

// A text block of the canvas. Its layout is the one text layout of the text tool: the canvas
// tool, the panel, the item and its metrics all measure and draw with it.
class TextItem
{
public:
    // The outline of the record's text (the placeholder when it is empty): lines aligned, letters
    // turned, sheared, in perspective and bent, grown by the margin and scaled to the requested
    // size. Built at a fixed 96 dpi.
    static TextLayout Layout(const TextRendering& rendering);
    // Writes the layout's width and height into the record's natural size.
    static void MeasureNaturalSize(TextRendering& rendering);
};

} // namespace Zantro::Varnel::VarnelText
