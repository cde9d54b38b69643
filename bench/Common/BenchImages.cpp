/*
 * Wraps image and plane memory in the header objects of OpenCV and Qt. Each view is given the
 * source's row stride, so padded rows line up.
 */
#include "BenchImages.h"

#include <opencv2/core/base.hpp>

#include <cstddef>

namespace Zantro::Bench {

cv::Mat MatOf(const QImage& image)
{
    // Other depths (1-bit, 16-bit, 64-bit) have no byte per channel to view.
    const int channels = image.depth() / 8;
    CV_Assert(channels == 1 || channels == 3 || channels == 4);
    return cv::Mat(image.height(), image.width(), CV_8UC(channels), const_cast<uchar*>(image.constBits()),
                   std::size_t(image.bytesPerLine()));
}

cv::Mat MatOf(const Proc::PlaneReadOnly& plane, int channels)
{
    // The plane's width counts bytes, so 18000 with three channels gives 6000 columns.
    return cv::Mat(int(plane.GetHeight()), int(plane.GetWidth()) / channels, CV_8UC(channels),
                   const_cast<uchar*>(plane.GetData()), std::size_t(plane.GetPitch()));
}

QImage ImageOf(const Proc::PlaneReadOnly& plane)
{
    return QImage(plane.GetData(), int(plane.GetWidth() / 4), int(plane.GetHeight()), int(plane.GetPitch()),
                  QImage::Format_ARGB32);
}

QImage ImageOf(const Proc::PlaneWritable& plane)
{
    // A non-const pointer lets QImage paint into the plane itself; over const data it would detach
    // to a copy first.
    return QImage(plane.GetData(), int(plane.GetWidth() / 4), int(plane.GetHeight()), int(plane.GetPitch()),
                  QImage::Format_ARGB32);
}

} // namespace Zantro::Bench
