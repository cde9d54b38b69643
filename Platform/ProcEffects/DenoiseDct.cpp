#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectDenoiseDct.h>

#include <opencv2/xphoto/dct_image_denoising.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Thresholds the cosine transforms of overlapping 16 x 16 blocks (cv::xphoto::dctDenoising)
// at three times the expected noise deviation.
class DenoiseDct final : public OneInputEffect<SettingsEffectDenoiseDct>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const double sigma = GetSettings().GetSigma();
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat out;
            cv::xphoto::dctDenoising(bgr, out, sigma, 16);
            out.copyTo(bgr);
        });
    }
};

} // namespace

OneInputPtr CreateDenoiseDct(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DenoiseDct(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
