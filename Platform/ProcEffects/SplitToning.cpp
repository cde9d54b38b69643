/*
 * Tints a frame by its luma. ProcessImpl blends the two colours of the settings into a 256-entry
 * table once per frame, then swaps each pixel's colour bytes for the entry its luma selects, so
 * the work per pixel is one lookup.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectSplitToning.h>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Maps every pixel's luma onto the ramp from the first colour (black) to the second (white);
// alpha is kept.
class SplitToning final : public OneInputEffect<SettingsEffectSplitToning>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const Color& lo = GetSettings().GetColorFirst();
        const Color& hi = GetSettings().GetColorSecond();
        std::uint8_t ramp[256][3];
        for (int i = 0; i < 256; ++i) {
            // Blended with rounding: lo.b 10 and hi.b 200 give (1270 + 25600 + 127) / 255 = 105 at
            // entry 128.
            ramp[i][0] = std::uint8_t((lo.b * (255 - i) + hi.b * i + 127) / 255);
            ramp[i][1] = std::uint8_t((lo.g * (255 - i) + hi.g * i + 127) / 255);
            ramp[i][2] = std::uint8_t((lo.r * (255 - i) + hi.r * i + 127) / 255);
        }
        frame = ProcessInRgb(*frame, Frames(), [&](cv::Mat& pixels, RgbOrder o) {
            ForEachPixel(pixels, [&](std::uint8_t* p) {
                // The weights sum to 1000, so white gives 255500 / 1000 = 255 and the index stays
                // inside the table.
                const std::uint8_t* c = ramp[(114 * p[o.b] + 587 * p[o.g] + 299 * p[o.r] + 500) / 1000];
                p[o.b] = c[0];
                p[o.g] = c[1];
                p[o.r] = c[2];
            });
        });
    }
};

} // namespace

OneInputPtr CreateSplitToning(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new SplitToning(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
