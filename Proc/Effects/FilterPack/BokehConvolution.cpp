#include "BokehConvolution.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Zantro::Proc {

const std::vector<float>& BokehConvolution::Run(const std::vector<float>& image, std::uint32_t width,
                                                std::uint32_t height, const std::vector<float>& kernel,
                                                std::uint32_t kw, std::uint32_t kh)
{
    const std::size_t pitch = BokehRowPitch(width);
    sum_.resize(std::size_t(height) * pitch);
    const cv::Mat source(int(height), int(width), CV_32FC3, const_cast<float*>(image.data()));
    const cv::Mat weights(int(kh), int(kw), CV_32F, const_cast<float*>(kernel.data()));
    // Written in place: the result keeps its row pitch. A kernel this large is applied in the
    // frequency domain by OpenCV.
    cv::Mat sum(int(height), int(width), CV_32FC3, sum_.data(), pitch * sizeof(float));
    cv::filter2D(source, sum, CV_32F, weights, cv::Point(int(kw / 2), int(kh / 2)), 0.0, cv::BORDER_REFLECT_101);
    CV_Assert(sum.data == reinterpret_cast<uchar*>(sum_.data()));
    sum += source;
    return sum_;
}

} // namespace Zantro::Proc
