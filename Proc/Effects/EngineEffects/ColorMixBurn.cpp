#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectColorMixBurn.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Colour burn of a flat colour into the photo, 255 - (255 - base) * 255 / colour per channel
// (0 for a colour channel of 0), mixed with the photo by the alpha.
class ColorMixBurn final : public OneInputEffect<SettingsEffectColorMixBurn>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const double alpha = std::clamp(GetSettings().GetAlpha(), 0, 100) / 100.0;
        const Color& c = GetSettings().GetColor();
        const int colour[3] = {c.b, c.g, c.r};
        cv::Mat table(1, 256, CV_8UC3);
        for (int i = 0; i < 256; ++i) {
            cv::Vec3b& entry = table.at<cv::Vec3b>(i);
            for (int k = 0; k < 3; ++k) {
                const double burnt = colour[k] == 0 ? 0.0 : std::max(0.0, 255.0 - (255.0 - i) * 255.0 / colour[k]);
                entry[k] = std::uint8_t(std::lround(i + (burnt - i) * alpha));
            }
        }
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) { cv::LUT(bgr.clone(), table, bgr); });
    }
};

} // namespace

OneInputPtr CreateColorMixBurn(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new ColorMixBurn(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
