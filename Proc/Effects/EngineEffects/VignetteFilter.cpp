/*
 * Mixes a colour from the settings into a frame, more strongly the farther a pixel lies from the
 * centre. CreateVignetteFilter builds the effect; ProcessImpl reads and checks the settings before
 * it touches a pixel, then works row range by row range on the BGR matrix that ProcessColoursInBgr
 * passes in. The ranges share only values that stay constant and write separate rows, so their
 * order does not matter.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectVignetteFilter.h>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The vignette colour covers a pixel by how far it lies between the inner and the outer radius
// (percent of half the diagonal): nothing within the inner one, wholly beyond the outer one.
class VignetteFilter final : public OneInputEffect<SettingsEffectVignetteFilter>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const double inner = GetSettings().GetRInternal() / 100.0;
        // Keeps the divisor below above zero: radii of 50 and 50 become 0.5 and 0.500001, a hard
        // edge.
        const double outer = std::max(GetSettings().GetRExternal() / 100.0, inner + 1e-6);
        // Written as a negated test so that a NaN inner radius fails too.
        if (!(inner >= 0.0) || !std::isfinite(outer))
            Fail("The vignette radii must be finite and not negative");
        const Color& c = GetSettings().GetColor();
        const float colour[3] = {float(c.b), float(c.g), float(c.r)};
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            const double cx = (bgr.cols - 1) / 2.0, cy = (bgr.rows - 1) / 2.0;
            const double half = std::max(std::hypot(bgr.cols / 2.0, bgr.rows / 2.0), 1.0);
            ForRowRanges(bgr.rows, [&](int first, int count) {
                for (int y = first; y < first + count; ++y) {
                    std::uint8_t* p = bgr.ptr<std::uint8_t>(y);
                    const double dy = (y - cy) / half;
                    for (int x = 0; x < bgr.cols; ++x, p += 3) {
                        const double r = std::sqrt((x - cx) * (x - cx) / (half * half) + dy * dy);
                        const float f = float(std::clamp((r - inner) / (outer - inner), 0.0, 1.0));
                        if (f == 0.0f)
                            continue;
                        // With f from 0 to 1 the mix stays between two byte values, so it needs no
                        // clamp.
                        for (int k = 0; k < 3; ++k)
                            p[k] = std::uint8_t(std::lround(p[k] + (colour[k] - p[k]) * f));
                    }
                }
            });
        });
    }
};

} // namespace

OneInputPtr CreateVignetteFilter(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new VignetteFilter(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
