#pragma once

// Drawing a colour into every plane of a frame of any format, for the contour and shape effects.

#include <ProcIface/IDataVideo.h>

#include <Paramstore/Color.h>

#include <opencv2/core/mat.hpp>

#include <functional>

namespace Zantro::Proc::PlatformEffects {

// Calls draw(plane, value, shift) for every plane of frame: the plane as a matrix of its
// pixels, the colour as that plane's sample values (grey: the colour's luma; luma/chroma: the
// colour's components; alpha: its alpha) and the plane's subsampling, by which the caller
// divides its coordinates (a point p maps to p / 2^shift).
void DrawOnPlanes(IDataVideo& frame, const Color& color,
                  const std::function<void(cv::Mat& plane, const cv::Scalar& value, cv::Point shift)>& draw);

// The OpenCV line type of a drawing settings' line type: 1 four-connected, 2 eight-connected,
// 3 anti-aliased; others throw EffectException.
int LineTypeOf(int lineType);

} // namespace Zantro::Proc::PlatformEffects
