#pragma once

#include <ProcIface/Plane.h>

#include <QImage>

#include <opencv2/core/mat.hpp>

namespace Zantro::Bench {

// Views of the same pixels for the two sides of a comparison, none of them a copy: each is valid
// while what it views is alive and unchanged in size.

// An image of 8-bit channels (Grayscale8, RGB888 or a 32-bit format) as an OpenCV image of one,
// three or four channels in the image's own byte order.
cv::Mat MatOf(const QImage& image);

// A frame plane of 8-bit samples, `channels` to a pixel, as an OpenCV image.
cv::Mat MatOf(const Proc::PlaneReadOnly& plane, int channels);

// A BGRA frame plane as an ARGB32 image; the writable plane's image can be painted on.
QImage ImageOf(const Proc::PlaneReadOnly& plane);
QImage ImageOf(const Proc::PlaneWritable& plane);

} // namespace Zantro::Bench
