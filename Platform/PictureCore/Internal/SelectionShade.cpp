#include "SelectionShade.h"

#include <PictureCore/IPictureCoreBrush.h>

#include <opencv2/core.hpp>

#include <cstdint>

namespace Zantro::PictureCore::Internal {

void DimBySelection(cv::Mat pixels, const cv::Mat& mask, const std::array<int, 3>& colourOffsets)
{
    CV_Assert(pixels.depth() == CV_8U && mask.type() == CV_8U && pixels.size() == mask.size());
    // What of each channel is kept, 0 to 255, for each mask value.
    std::array<std::uint8_t, 256> kept{};
    for (int v = 0; v < 256; ++v)
        kept[std::size_t(v)] = std::uint8_t(255 - (v > IPictureCoreBrush::INDEX_SELECT_FOUND ? (255 - v) / 2
                                                   : v != 0                                  ? 0
                                                                                             : 127));
    const int channels = pixels.channels();
    // A whole 24 MP frame is shaded at once: in bands.
    cv::parallel_for_(cv::Range(0, pixels.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            std::uint8_t* p = pixels.ptr<std::uint8_t>(y);
            const std::uint8_t* m = mask.ptr<std::uint8_t>(y);
            for (int x = 0; x < pixels.cols; ++x, p += channels) {
                const int k = kept[m[x]];
                for (int offset : colourOffsets) {
                    int v = p[offset] * k + 128;
                    p[offset] = static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
                }
            }
        }
    });
}

} // namespace Zantro::PictureCore::Internal
