#pragma once

#include <FilterPackInt/FilterPackIntExport.h>

#include <ConfIface/FrameInfo.h>
#include <Paramstore/Geometry/Point.h>

#include <vector>

namespace Zantro::Proc {

// Smooths a contour of pixel points lying in `frame`: resamples it evenly, convolves the samples
// with a Gaussian whose width grows with `strength` and rounds them back, dropping points on a
// straight line between their neighbours. Stretches between points on the frame border are
// smoothed apart, so the border stays where it is. Strength 0 (or less) returns the contour.
FILTERPACKINT_EXPORT std::vector<Geometry::Point<int>> SmoothContour(const std::vector<Geometry::Point<int>>& contour,
                                                                     const Conf::FrameInfo& frame, int strength,
                                                                     bool closed);

} // namespace Zantro::Proc
