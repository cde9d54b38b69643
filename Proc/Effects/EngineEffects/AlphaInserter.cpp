/*
 * Brings the second frame to one byte per pixel and the first to a format with alpha, then
 * overwrites that alpha. The result leaves through first, and second is only read. A size mismatch
 * fails before the first frame is touched.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectAlphaInserter.h>

#include <opencv2/core.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Writes plane 0 of the second input into the first's alpha, in place when the first has an
// alpha channel; otherwise the first moves to its format's alpha form first.
class AlphaInserter final : public TwoInputEffect<SettingsEffectAlphaInserter>
{
public:
    using TwoInputEffectFrame::TwoInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& first, const ConstFramePtr& second) override
    {
        ConstFramePtr maskFrame = second;
        if (Describe(second->GetPixFmt()).GetBytesPerPixel(0) != 1)
            maskFrame = InFormat(maskFrame, PIX_FMT_GRAY8, Frames());
        const Conf::FrameInfo& size = first->GetFrameInfo();
        const Conf::FrameInfo& maskSize = maskFrame->GetFrameInfo();
        // OpenCV's copyTo allocates a new buffer when the target's size differs, so without this
        // check the planar branch could write its samples somewhere other than the frame.
        if (maskSize.width != size.width || maskSize.height != size.height)
            Fail("The alpha of " + std::to_string(maskSize.width) + "x" + std::to_string(maskSize.height) +
                 " does not fit a frame of " + std::to_string(size.width) + "x" + std::to_string(size.height));
        const PixFmt format = first->GetPixFmt();
        const PixFmt withAlpha = IsPalette(Describe(format)) ? PIX_FMT_BGRA : AlphaFormOf(format);
        if (withAlpha != format)
            first = ConvertFrame(*first, withAlpha, kDropAlpha, Frames());
        const PixFmtDescription& d = Describe(withAlpha);
        const cv::Mat mask = PlaneMat(maskFrame->GetConstPlane(0));
        if (d.IsPlanar()) {
            cv::Mat alpha = PlaneMat(first->GetPlane(3));
            mask.copyTo(alpha);
        } else {
            // Only the alpha channel of each packed pixel is written and the colours stay. The
            // byte offset serves as channel index because each channel takes one byte.
            cv::Mat pixels = PlaneMat(first->GetPlane(0), d.GetBytesPerPixel(0));
            cv::insertChannel(mask, pixels, d.GetAlpha().offset);
        }
    }
};

} // namespace

TwoInputPtr CreateAlphaInserter(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new AlphaInserter(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
