#pragma once

// The direct convolution of the bokeh blur, apart so that tests and benchmarks reach it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zantro::Proc {

// The convolution with its result buffer kept from call to call.
class BokehConvolution
{
public:
    // image: height rows of 3 * width floats, one after the other. kernel: kh rows of kw
    // floats, already turned by 180 degrees; its centre is
    // entry (kw / 2, kh / 2). The frame is mirrored at its edges without repeating the edge
    // pixel, so width must exceed kw and height kh. Returns the image plus its convolution
    // with the kernel, height rows of BokehRowPitch(width) floats, valid until the next call.
    const std::vector<float>& Run(const std::vector<float>& image, std::uint32_t width, std::uint32_t height,
                                  const std::vector<float>& kernel, std::uint32_t kw, std::uint32_t kh);

private:
    std::vector<float> sum_;
};

// Floats per row of the result: 3 * width rounded up to a multiple of 8.
inline std::size_t BokehRowPitch(std::uint32_t width)
{
    return (std::size_t(width) * 3 + 7) / 8 * 8;
}

} // namespace Zantro::Proc
