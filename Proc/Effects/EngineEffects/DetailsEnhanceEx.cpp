#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectDetailsEnhanceEx.h>

#include <opencv2/photo.hpp>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Edge-aware detail enhancement (cv::detailEnhance, spatial deviation 10, range 0.15), mixed
// into the picture by the strength in percent (above 100 it is pushed further).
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
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat enhanced;
            cv::detailEnhance(bgr, enhanced, 10.f, 0.15f);
            cv::addWeighted(enhanced, strength, bgr, 1.0 - strength, 0.0, bgr);
        });
    }
};

} // namespace

OneInputPtr CreateDetailsEnhanceEx(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DetailsEnhanceEx(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
