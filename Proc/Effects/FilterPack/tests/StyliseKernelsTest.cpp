// The numeric cores of the stylise effects against outside oracles: the SSE2 blend rows
// against their scalar twins, the bokeh convolution against OpenCV, the Hermite ramp.

#include "../BokehConvolution.h"
#include "../HermiteSegment.h"

#include <PixelKernels/BlendKernels.h>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Zantro::Proc;

namespace {

std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes)
        b = std::uint8_t(random());
    return bytes;
}

// Rows of odd lengths reach the kernels' tails; alphas 0 and 255 must be exact.
TEST(StyliseKernels, BlendRowsMatchTheirScalarTwins)
{
    for (std::uint32_t width : {1u, 15u, 16u, 17u, 100u, 1027u}) {
        for (std::uint32_t alpha : {0u, 1u, 128u, 254u, 255u}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", alpha " << alpha);
            const auto src = RandomBytes(width * 3, width);
            const auto mask = RandomBytes(width * 3, width + 1);
            const auto dst = RandomBytes(width * 3, width + 2);
            auto sse = dst, scalar = dst;
            BlendPlaneMaskAlpha(sse.data(), 0, src.data(), 0, mask.data(), 0, width * 3, 1, alpha);
            Scalar::BlendPlaneMaskAlpha(scalar.data(), 0, src.data(), 0, mask.data(), 0, width * 3, 1, alpha);
            EXPECT_EQ(sse, scalar);
            sse = scalar = dst;
            BlendPlaneConstAlpha(sse.data(), 0, src.data(), 0, width * 3, 1, alpha);
            Scalar::BlendPlaneConstAlpha(scalar.data(), 0, src.data(), 0, width * 3, 1, alpha);
            EXPECT_EQ(sse, scalar);
            if (alpha == 0) {
                EXPECT_EQ(sse, dst);
            }
            if (alpha == 255) {
                EXPECT_EQ(sse, src);
            }
        }
    }
}

// The bokeh convolution is the image plus OpenCV's correlation with the stored (turned)
// kernel, anchored at its centre, on an edge mirrored without repeating the edge pixel.
TEST(StyliseKernels, BokehConvolutionMatchesFilter2D)
{
    struct Case
    {
        std::uint32_t width, height, kw, kh;
    };
    for (const Case c : {Case{40, 30, 5, 5}, Case{33, 21, 7, 4}, Case{20, 50, 6, 9}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", kernel " << c.kw << " x " << c.kh);
        std::mt19937 random(c.width);
        std::uniform_real_distribution<float> value(0.0f, 2.0f);
        std::vector<float> image(std::size_t(c.width) * c.height * 3);
        for (float& v : image)
            v = value(random);
        std::vector<float> kernel(std::size_t(c.kw) * c.kh);
        for (std::size_t i = 0; i < kernel.size(); ++i)
            kernel[i] = i % 3 == 0 ? 0.0f : value(random);

        BokehConvolution convolution;
        const std::vector<float> sum = convolution.Run(image, c.width, c.height, kernel, c.kw, c.kh);

        const cv::Mat source(int(c.height), int(c.width), CV_32FC3, image.data());
        const cv::Mat k(int(c.kh), int(c.kw), CV_32F, kernel.data());
        cv::Mat expected;
        cv::filter2D(source, expected, CV_32F, k, cv::Point(int(c.kw / 2), int(c.kh / 2)), 0.0, cv::BORDER_REFLECT_101);
        const std::size_t pitch = BokehRowPitch(c.width);
        ASSERT_EQ(sum.size(), pitch * c.height);
        double worst = 0;
        for (std::uint32_t y = 0; y < c.height; ++y)
            for (std::uint32_t n = 0; n < c.width * 3; ++n)
                worst = std::max(worst, std::abs(double(sum[y * pitch + n]) - image[y * c.width * 3 + n] -
                                                 expected.ptr<float>(int(y))[n]));
        EXPECT_LT(worst, 1e-3);
    }
}

TEST(StyliseKernels, HermiteSegmentHoldsItsEndsAndPassesThroughTheMiddle)
{
    const HermiteSegment<double, double> ramp(0.0, 255.0, 1.0, 0.0);
    EXPECT_EQ(ramp.Clamped(-1.0), 255.0);
    EXPECT_EQ(ramp.Clamped(0.0), 255.0);
    EXPECT_DOUBLE_EQ(ramp.Clamped(0.5), 127.5);
    EXPECT_EQ(ramp.Clamped(1.0), 0.0);
    EXPECT_EQ(ramp.Clamped(2.0), 0.0);
    // Tangents bend the curve: a steep start falls faster than the flat one.
    HermiteSegment<double, double> steep = ramp;
    steep.startTangent = -500.0;
    EXPECT_LT(steep.Clamped(0.25), ramp.Clamped(0.25));
}

} // namespace
