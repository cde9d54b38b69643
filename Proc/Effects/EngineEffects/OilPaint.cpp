#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectOilPaint.h>

#include <opencv2/xphoto/oilpainting.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The oil painter registered under ImplPhotoNames::IMAGEMAGICK (cv::xphoto::oilPainting): every
// pixel takes the mean colour of the most frequent brightness level within the brush radius.
class OilPaint final : public OneInputEffect<SettingsEffectOilPaint>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectOilPaint& s = GetSettings();
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat painted;
            cv::xphoto::oilPainting(bgr, painted, s.GetRadius(), s.GetDynRatio());
            painted.copyTo(bgr);
        });
    }
};

} // namespace

OneInputPtr CreateOilPaint(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new OilPaint(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
