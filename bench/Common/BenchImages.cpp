#include "BenchImages.h"

#include <cstddef>

namespace Zantro::Bench {

cv::Mat MatOf(const QImage& image)
{
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                   std::size_t(image.bytesPerLine()));
}

QImage ImageOf(const Proc::PlaneReadOnly& plane)
{
    return QImage(plane.GetData(), int(plane.GetWidth() / 4), int(plane.GetHeight()), int(plane.GetPitch()),
                  QImage::Format_ARGB32);
}

QImage ImageOf(const Proc::PlaneWritable& plane)
{
    return QImage(plane.GetData(), int(plane.GetWidth() / 4), int(plane.GetHeight()), int(plane.GetPitch()),
                  QImage::Format_ARGB32);
}

} // namespace Zantro::Bench
