/*
 * Raises or lowers saturation unevenly across a frame. For each pixel the lambda in ProcessImpl
 * derives a grey and a gain, then scales the distance of the three colour bytes from that grey.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectVibrance.h>

#include <opencv2/core.hpp>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Saturation change that favours the dull colours: a pixel's distance from its grey grows by
// strength / 100 times how little saturated it already is.
class Vibrance final : public OneInputEffect<SettingsEffectVibrance>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const float strength = std::clamp(GetSettings().GetStrength(), -100, 100) / 100.0f;
        frame = ProcessInRgb(*frame, Frames(), [&](cv::Mat& pixels, RgbOrder o) {
            // The loop below expects the colour bytes side by side from the lowest offset, which
            // keeps it off a fourth byte.
            const int first = std::min({o.r, o.g, o.b});
            ForEachPixel(pixels, [&](std::uint8_t* p) {
                const int hi = std::max({p[o.r], p[o.g], p[o.b]}), lo = std::min({p[o.r], p[o.g], p[o.b]});
                const float grey = 0.114f * p[o.b] + 0.587f * p[o.g] + 0.299f * p[o.r];
                // With strength 0.5 a spread of 51 gives 1 + 0.5 * 0.8 = 1.4, while a full spread
                // of 255 gives 1 and no change.
                const float gain = 1.0f + strength * (1.0f - (hi - lo) / 255.0f);
                for (int c = first; c < first + 3; ++c)
                    p[c] = cv::saturate_cast<std::uint8_t>(grey + (p[c] - grey) * gain);
            });
        });
    }
};

} // namespace

OneInputPtr CreateVibrance(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Vibrance(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
