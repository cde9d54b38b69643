#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectFlip.h>

#include <opencv2/core.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

class Flip final : public OneInputEffect<SettingsEffectFlip>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectFlip& s = GetSettings();
        // OpenCV's codes: 1 mirrors left and right, 0 top and bottom, -1 both.
        const int code = s.GetHorizontalFlip() ? (s.GetVerticalFlip() ? -1 : 1) : 0;
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        // cv::flip writes every sample, so the new frame needs no clearing first.
        const boost::intrusive_ptr<IDataVideo> result = Frames().CreateFrameToOverwrite(frame->GetPixFmt(), info);
        MapPlanes(*frame, *result, [code](const cv::Mat& src, cv::Mat& dst, int) { cv::flip(src, dst, code); });
        frame = result;
    }
};

} // namespace

OneInputPtr CreateFlip(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Flip(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
