#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectAcid.h>

#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Detail driven far past natural sharpness: the picture plus four times what a Gaussian blur
// (a window of 2 * radius + 1 pixels, deviation sigma) takes away from it.
constexpr double kAmount = 4.0;

class Acid final : public OneInputEffect<SettingsEffectAcid>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectAcid& s = GetSettings();
        if (s.GetRadius() < 0 || s.GetSigma() <= 0.0)
            Fail("The acid effect needs a radius of 0 or more and a sigma above 0");
        const int window = 2 * s.GetRadius() + 1;
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat soft;
            cv::GaussianBlur(bgr, soft, cv::Size(window, window), s.GetSigma());
            cv::addWeighted(bgr, 1.0 + kAmount, soft, -kAmount, 0.0, bgr);
        });
    }
};

} // namespace

OneInputPtr CreateAcid(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Acid(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
