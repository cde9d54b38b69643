#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectTileStub.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Tiles: every square of the grid is filled with its mean colour (cv::resize by area, then
// back by nearest neighbour), and the last `gap` rows and columns of each square are the joint.
class TileStub final : public OneInputEffect<SettingsEffectTileStub>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const int tile = std::clamp(GetSettings().GetTileSize(), 2, 512);
        const int gap = std::clamp(GetSettings().GetGap(), 0, tile - 1);
        const Color& c = GetSettings().GetGapColor();
        const cv::Vec3b joint(c.b, c.g, c.r);
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            const int columns = (bgr.cols + tile - 1) / tile, rows = (bgr.rows + tile - 1) / tile;
            cv::Mat means;
            cv::resize(bgr, means, cv::Size(columns, rows), 0, 0, cv::INTER_AREA);
            ForRowRanges(bgr.rows, [&](int first, int count) {
                for (int y = first; y < first + count; ++y) {
                    cv::Vec3b* p = bgr.ptr<cv::Vec3b>(y);
                    const cv::Vec3b* m = means.ptr<cv::Vec3b>(y / tile);
                    const bool jointRow = y % tile >= tile - gap;
                    for (int x = 0; x < bgr.cols; ++x)
                        p[x] = jointRow || x % tile >= tile - gap ? joint : m[x / tile];
                }
            });
        });
    }
};

} // namespace

OneInputPtr CreateTileStub(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new TileStub(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
