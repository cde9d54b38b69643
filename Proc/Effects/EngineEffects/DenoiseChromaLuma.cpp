#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectDenoiseChromaLuma.h>

#include <opencv2/core/utility.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

constexpr int NLM_TEMPLATE = 7, NLM_SEARCH = 21;
// A pixel's result reads the pixels within half a search window of it and half a template window
// around each of those, and the library's sums are integers: with this margin a tile's core
// comes out as in the whole frame.
constexpr int NLM_MARGIN = NLM_SEARCH / 2 + NLM_TEMPLATE / 2;
// A tile of 474 x 474 pixels takes the library about half a second on a core, so that a stop
// request is heard within one; the margins add an eighth to its work, and a 24 MP photo gives the
// workers over a hundred tiles to share.
constexpr int NLM_CORE = 448;

// Non-local means (cv::fastNlMeansDenoisingColored, which works in Lab) with the lightness and
// the colour filtered by strengths of their own; a strength s filters with h = s / 4. It runs
// tile by tile, as many at a time as there are threads (a tile holds a few megabytes); each
// finished tile is one step of progress, and a stop request leaves the frame as it was.
class DenoiseChromaLuma final : public OneInputEffect<SettingsEffectDenoiseChromaLuma>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectDenoiseChromaLuma& s = GetSettings();
        const float luma = float(s.GetLumaStrength() / 4.0), chroma = float(s.GetChromaStrength() / 4.0);
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            const std::vector<Tile> tiles = Tiles(bgr.size(), NLM_CORE, NLM_MARGIN);
            const int workers = std::max(1, std::min(int(tiles.size()), cv::getNumThreads()));
            // The library's own loop runs inside one worker.
            ProcessTiles(
                bgr, tiles, workers, GetProgressController(),
                [&](const cv::Mat& padded, cv::Mat& denoised) {
                    cv::fastNlMeansDenoisingColored(padded, denoised, luma, chroma, NLM_TEMPLATE, NLM_SEARCH);
                },
                "Denoising was cancelled");
        });
    }
};

} // namespace

OneInputPtr CreateDenoiseChromaLuma(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DenoiseChromaLuma(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
