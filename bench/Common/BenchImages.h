#pragma once

#include <ProcIface/Plane.h>

#include <QImage>

#include <opencv2/core/mat.hpp>

namespace Zantro::Bench {

// Views of the same pixels for the two sides of a comparison, none of them a copy: each is valid
// while what it views is alive and unchanged in size.

// A 32-bit image's rows as a 4-channel OpenCV image.
cv::Mat MatOf(const QImage& image);

// A BGRA frame plane as an ARGB32 image; the writable plane's image can be painted on.
QImage ImageOf(const Proc::PlaneReadOnly& plane);
QImage ImageOf(const Proc::PlaneWritable& plane);

} // namespace Zantro::Bench
