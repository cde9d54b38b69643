#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectDetailsEnhanceEx.h>

#include <opencv2/core/utility.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The library's recursive edge-aware filter carries a pixel's influence along rows and columns
// with a factor of at most exp(-sqrt(2) / 8.7) a pixel at this spatial deviation: past MARGIN
// pixels it is below 1e-6 of a level, so a tile's core comes out as in the whole frame.
constexpr int MARGIN = 96;
constexpr int CORE = 768;
// The library holds about a hundred bytes a pixel of float work; so many tiles at once keep a
// 24 MP photo well below its whole-frame peak.
constexpr int MAX_WORKERS = 8;

// Edge-aware detail enhancement (cv::detailEnhance, spatial deviation 10, range 0.15), mixed
// into the picture by the strength in percent (above 100 it is pushed further). It runs tile by
// tile, several at a time; each finished tile is one step of progress, and a stop request
// leaves the frame as it was.
class DetailsEnhanceEx final : public OneInputEffect<SettingsEffectDetailsEnhanceEx>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const double strength = GetSettings().GetStrength() / 100.0;
        if (strength < 0.0)
            Fail("The detail strength cannot be below 0");
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) { Enhance(bgr, strength); });
    }

private:
    void Enhance(cv::Mat& bgr, double strength) const
    {
        const std::vector<Tile> tiles = Tiles(bgr.size(), CORE, MARGIN);
        const int workers = std::clamp(std::min(int(tiles.size()), cv::getNumThreads()), 1, MAX_WORKERS);
        ProcessTiles(
            bgr, tiles, workers, GetProgressController(),
            [&](const cv::Mat& padded, cv::Mat& result) {
                cv::detailEnhance(padded, result, 10.f, 0.15f);
                cv::addWeighted(result, strength, padded, 1.0 - strength, 0.0, result);
            },
            "The detail enhancement was cancelled");
    }
};

} // namespace

OneInputPtr CreateDetailsEnhanceEx(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DetailsEnhanceEx(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
