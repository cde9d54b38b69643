#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectBlurAdaptive.h>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// A blur that spares edges (cv::bilateralFilter): neighbours within the radius are weighted by
// their distance (deviation: the radius) and by how far their colour lies from the pixel's
// (deviation: sigma, in sample units), so flat areas smooth out and contours stay.
class BlurAdaptive final : public OneInputEffect<SettingsEffectBlurAdaptive>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectBlurAdaptive& s = GetSettings();
        if (s.GetRadius() < 0.0 || s.GetSigma() < 0.0)
            Fail("The adaptive blur needs a radius and a sigma above 0");
        const int diameter = 2 * int(std::ceil(s.GetRadius())) + 1;
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat out;
            cv::bilateralFilter(bgr, out, diameter, s.GetSigma(), s.GetRadius());
            out.copyTo(bgr);
        });
    }
};

} // namespace

OneInputPtr CreateBlurAdaptive(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new BlurAdaptive(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
