/*
 * Converts the incoming frame to an 8-bit grey mask and, when the target format is planar with
 * subsampled chroma, shrinks it to the size of that format's chroma plane. The result replaces the
 * caller's frame pointer; the input's samples are only read.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Reduces a mask to the chroma resolution of the format in the settings.
class ExtraAlphaExtractor final : public OneInputEffect<SettingsEffectExtraAlphaExtractor>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const PixFmt target = GetSettings().GetPixelFormat();
        // Without a target format the frame passes through as it is, not even converted to grey.
        if (target == PIX_FMT_NONE)
            return;
        const PixFmtDescription& d = Describe(target);
        // A packed target counts as unsubsampled, so its mask keeps the full size.
        const int sw = d.IsPlanar() ? d.GetChromaShiftW() : 0;
        const int sh = d.IsPlanar() ? d.GetChromaShiftH() : 0;
        const boost::intrusive_ptr<const IDataVideo> mask = InFormat(frame, PIX_FMT_GRAY8, Frames());
        if (sw == 0 && sh == 0) {
            // InFormat can hand back the input itself, which then needs no replacing. A converted
            // mask is held as const, so a view of it is what goes out.
            if (mask != frame)
                frame = mask->Clone(IDataVideo::CLONE_VIEW);
            return;
        }
        const Conf::FrameInfo& info = mask->GetFrameInfo();
        // Plane 1 of the target sets the size: with both shifts 1, a 1920x1080 mask becomes
        // 960x540.
        const boost::intrusive_ptr<IDataVideo> reduced =
            NewFrame(Frames(), PIX_FMT_GRAY8, std::uint32_t(d.GetPlanWidthSize(int(info.width), 1)),
                     std::uint32_t(d.GetPlanHeight(int(info.height), 1)), *mask);
        cv::Mat dst = PlaneMat(reduced->GetPlane(0));
        ReducePlane(PlaneMat(mask->GetConstPlane(0)), sw, sh, dst);
        frame = reduced;
    }
};

} // namespace

OneInputPtr CreateExtraAlphaExtractor(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new ExtraAlphaExtractor(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
