#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectColorFilter.h>

#include <opencv2/core.hpp>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// A coloured glass: every colour multiplied by the glass colour (as a fraction of 255), mixed
// with the photo by the density.
class ColorFilter final : public OneInputEffect<SettingsEffectColorFilter>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const double density = std::clamp(GetSettings().GetDensity(), 0, 100) / 100.0;
        const Color& c = GetSettings().GetColor();
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat glass;
            cv::multiply(bgr, cv::Scalar(c.b, c.g, c.r), glass, 1.0 / 255.0);
            cv::addWeighted(bgr, 1.0 - density, glass, density, 0.0, bgr);
        });
    }
};

} // namespace

OneInputPtr CreateColorFilter(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new ColorFilter(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
