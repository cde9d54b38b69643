#pragma once

#include <QPainterPath>

#include <vector>

namespace Zantro::Varnel::VarnelText {

// The path cut into pieces that can be filled one after another with the same result as the
// whole: each piece gathers the subpaths whose control-point boxes, widened by `margin`, meet, so
// no two pieces share a point within `margin` (a glyph and its holes, overlapping letters stay
// together). Filling many small pieces is much cheaper for Qt's rasterizer than one path that
// spans a large box. The pieces keep the path's fill rule and the order of its subpaths.
std::vector<QPainterPath> SplitIntoDisjointPieces(const QPainterPath& path, double margin);

} // namespace Zantro::Varnel::VarnelText
