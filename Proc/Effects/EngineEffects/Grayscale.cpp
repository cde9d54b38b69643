#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectGrayscale.h>

#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Turns a frame into a grey frame (one byte a pixel, PixFmt 8), which its callers read as
// such: method 1 takes the BT.601 luma (the converter's grey), method 2 the mean of red, green
// and blue.
class Grayscale final : public OneInputEffect<SettingsEffectGrayscale>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const int method = int(GetSettings().GetMethod());
        if (method == 1) {
            if (frame->GetPixFmt() != PIX_FMT_GRAY8)
                frame = ConvertFrame(*frame, PIX_FMT_GRAY8, kDropAlpha, Frames());
            return;
        }
        if (method != 2)
            Fail("Unknown grey method " + std::to_string(method));
        const auto bgr = InFormat(frame, PIX_FMT_BGR24, Frames());
        FramePtr grey = NewFrameToOverwrite(Frames(), PIX_FMT_GRAY8, frame->GetFrameInfo().width,
                                            frame->GetFrameInfo().height, *frame);
        cv::Mat dst = PlaneMat(grey->GetPlane(0));
        cv::transform(PlaneMat(bgr->GetConstPlane(0), 3), dst, cv::Matx13f(1.f / 3, 1.f / 3, 1.f / 3));
        frame = grey;
    }
};

} // namespace

OneInputPtr CreateGrayscale(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Grayscale(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
