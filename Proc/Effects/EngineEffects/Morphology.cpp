#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectMorphology.h>

#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The one table of SettingsEffectMorphology's values, which the tools' masks, the cut-out and
// the retouch effects pass and the engine's magic wand reads the same way:
//   operation 1 erode, 2 dilate, 3 open (erode, then dilate), 4 close (dilate, then erode);
//   kernel 0 square, 1 cross, 2 ellipse (OpenCV's MORPH_RECT, MORPH_CROSS, MORPH_ELLIPSE);
//   kernel size k: the element is 2k + 1 pixels across, so one pass reaches k pixels.
// Every plane is treated on its own: a mask, or each sample of a picture.
class Morphology final : public OneInputEffect<SettingsEffectMorphology>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectMorphology& s = GetSettings();
        const int operation = int(s.GetOperation());
        if (operation < 1 || operation > 4)
            Fail("Unknown morphology operation " + std::to_string(operation));
        const int shape = int(s.GetKernel());
        if (shape < cv::MORPH_RECT || shape > cv::MORPH_ELLIPSE)
            Fail("Unknown morphology kernel " + std::to_string(shape));
        if (s.GetKernelSize() < 0 || s.GetIterations() < 0)
            Fail("A morphology needs a kernel size and an iteration count of 0 or more");
        const int k = s.GetKernelSize();
        const cv::Mat kernel = cv::getStructuringElement(shape, cv::Size(2 * k + 1, 2 * k + 1));
        FramePtr result = Frames().CreateFrameToOverwrite(frame->GetPixFmt(), frame->GetFrameInfo());
        MapPlanes(*frame, *result, [&](const cv::Mat& src, cv::Mat& dst, int) {
            cv::morphologyEx(src, dst, operation - 1, kernel, cv::Point(-1, -1), s.GetIterations(),
                             cv::BORDER_REPLICATE);
        });
        frame = result;
    }
};

} // namespace

OneInputPtr CreateMorphology(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Morphology(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
