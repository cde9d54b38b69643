#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <Paramstore/Geometry/Point.h>

#include <cstdint>
#include <vector>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore::CoreUtil {

// A closed outline in image pixels.
using Contour = std::vector<Geometry::Point<int>>;

// The outlines of the pixels of `marks` (8-bit grey, plane 0: a marking frame) that hold one of
// `indexes`: the outer outline of each area and the outline of each hole in it, in the order
// found. `smoothing` (0: none) rounds the area by a blur of that many pixels before it is
// traced, as the selection painters' smooth boundary does.
PICTURECORE_EXPORT std::vector<Contour> FindContours(const Proc::IDataVideo& marks,
                                                     const std::vector<std::uint8_t>& indexes, int smoothing);
// Whether `marks` (8-bit grey, plane 0) holds a pixel of every one of `indexes` (`all`), or of
// any one; rows are searched with memchr until that is known.
PICTURECORE_EXPORT bool HoldsMarks(const Proc::IDataVideo& marks, const std::vector<std::uint8_t>& indexes, bool all);
// Paints `contours` into `frame` (8-bit grey, plane 0) with 255: their areas when `fill` (holes
// kept clear, by the even-odd rule), else their lines.
PICTURECORE_EXPORT void PaintContours(const std::vector<Contour>& contours, Proc::IDataVideo& frame, bool fill);

} // namespace Zantro::PictureCore::CoreUtil
