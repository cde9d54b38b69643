#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectSplitToning.h>

#include <cstring>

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
        frame = ProcessInRgb(*frame, Frames(), [&](cv::Mat& pixels, RgbOrder o) {
            // The ramp as whole pixels in the frame's own layout; a fourth byte (alpha) is kept.
            std::uint32_t ramp[256];
            for (int i = 0; i < 256; ++i) {
                std::uint8_t bytes[4] = {};
                bytes[o.b] = std::uint8_t((lo.b * (255 - i) + hi.b * i + 127) / 255);
                bytes[o.g] = std::uint8_t((lo.g * (255 - i) + hi.g * i + 127) / 255);
                bytes[o.r] = std::uint8_t((lo.r * (255 - i) + hi.r * i + 127) / 255);
                std::memcpy(&ramp[i], bytes, 4);
            }
            std::uint8_t kept[4] = {255, 255, 255, 255};
            kept[o.r] = kept[o.g] = kept[o.b] = 0;
            std::uint32_t keep = 0;
            std::memcpy(&keep, kept, 4);
            cv::Mat grey(pixels.size(), CV_8UC1);
            GreyLevels(pixels, o, grey);
            PixelsFromTable(grey, ramp, keep, pixels);
        });
    }
};

} // namespace

OneInputPtr CreateSplitToning(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new SplitToning(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
