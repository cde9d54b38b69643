#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectDenoiseDct.h>

#include <opencv2/core/utility.hpp>
#include <opencv2/xphoto/dct_image_denoising.hpp>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

constexpr int BLOCK = 16;
// A pixel is covered by the blocks that start up to BLOCK - 1 before it and end up to BLOCK
// after it (the library leaves out the last block position): with this margin every pixel of
// a tile's core sees the same blocks, summed in the same order, as in the whole frame.
constexpr int MARGIN = BLOCK;
// A tile of 192 x 192 pixels takes the library under a second on a core, so that a stop request
// is heard within one; the margins add a fifth to the library's blocks (176 x 176 for a core of
// 160 x 160). Larger tiles hold more and gain little: the blocks of a small tile stay in the
// cache.
constexpr int CORE = 160;
// The library keeps one BLOCK x BLOCK float block a pixel, with its matrix header and the
// allocator's share: about 1.4 kB a pixel, tens of gigabytes on a whole 24 MP photo.
constexpr std::size_t BYTES_PER_BLOCK = BLOCK * BLOCK * sizeof(float) + 400;
// What the tiles being denoised at the same time may hold together: with the photo's frames
// and the presets' other passes a 24 MP photo stays within 2 GB.
constexpr std::size_t WORKING_BUDGET = std::size_t(640) << 20;

std::size_t BlockBytes(cv::Size tile)
{
    return std::size_t(std::max(0, tile.width - BLOCK)) * std::size_t(std::max(0, tile.height - BLOCK)) *
           BYTES_PER_BLOCK;
}

// Thresholds the cosine transforms of overlapping 16 x 16 blocks (cv::xphoto::dctDenoising)
// at three times the expected noise deviation, tile by tile so that the working set stays
// within WORKING_BUDGET on any photo, several tiles at a time. Each finished tile is one step
// of progress; a stop request or a failure leaves the frame as it was.
class DenoiseDct final : public OneInputEffect<SettingsEffectDenoiseDct>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const double sigma = GetSettings().GetSigma();
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) { Denoise(bgr, sigma); });
    }

private:
    void Denoise(cv::Mat& bgr, double sigma) const
    {
        // The library's blocks do not fit into a smaller picture.
        if (bgr.cols <= BLOCK || bgr.rows <= BLOCK)
            return;
        const std::vector<Tile> tiles = Tiles(bgr.size(), CORE, MARGIN);
        const std::size_t perTile = std::max<std::size_t>(1, BlockBytes(tiles.front().padded.size()));
        const int workers =
            int(std::clamp<std::size_t>(WORKING_BUDGET / perTile, 1, std::size_t(std::max(1, cv::getNumThreads()))));
        // The library's own loop runs inside one worker.
        ProcessTiles(
            bgr, tiles, workers, GetProgressController(),
            [&](const cv::Mat& padded, cv::Mat& denoised) { cv::xphoto::dctDenoising(padded, denoised, sigma, BLOCK); },
            "Denoising was cancelled");
    }
};

} // namespace

OneInputPtr CreateDenoiseDct(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DenoiseDct(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
