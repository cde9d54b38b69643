#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectPad.h>

#include <opencv2/core.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

int BorderOf(SettingsEffectPad::Mode mode)
{
    return mode == SettingsEffectPad::MODE_WRAP ? cv::BORDER_WRAP : cv::BORDER_REFLECT_101;
}

// Grows every plane by the margins, reduced by the plane's subsampling. A palette frame is
// padded as BGRA, since its palette cannot be trusted to hold the pad colour.
class Pad final : public OneInputEffect<SettingsEffectPad>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectPad& s = GetSettings();
        const CropInfo& m = s.GetCropInfo();
        boost::intrusive_ptr<const IDataVideo> source = frame;
        if (IsPalette(Describe(frame->GetPixFmt())))
            source = InFormat(source, PIX_FMT_BGRA, Frames());
        const PixFmt format = source->GetPixFmt();
        const PixFmtDescription& d = Describe(format);
        const Conf::FrameInfo& info = source->GetFrameInfo();
        const std::uint64_t width = std::uint64_t(info.width) + m.left + m.right;
        const std::uint64_t height = std::uint64_t(info.height) + m.top + m.bottom;
        if (width > 0x7FFFFFFF || height > 0x7FFFFFFF)
            Fail("Padding makes the frame too large");
        // Both modes write every sample of every plane: the colour fills the frame before the
        // picture is copied in, and a border is made around the picture in one pass.
        const boost::intrusive_ptr<IDataVideo> result =
            NewFrameToOverwrite(Frames(), format, std::uint32_t(width), std::uint32_t(height), *source);
        const bool colour = s.GetMode() == SettingsEffectPad::MODE_COLOR;
        if (colour)
            result->Fill(s.GetColor());
        MapPlanes(*source, *result, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
            const int sw = IsChromaPlane(d, plane) ? d.GetChromaShiftW() : 0;
            const int sh = IsChromaPlane(d, plane) ? d.GetChromaShiftH() : 0;
            const int left = int(m.left >> sw);
            const int top = int(m.top >> sh);
            if (colour) {
                cv::Mat inside = dst(cv::Rect(left, top, src.cols, src.rows));
                src.copyTo(inside);
            } else {
                cv::copyMakeBorder(src, dst, top, dst.rows - src.rows - top, left, dst.cols - src.cols - left,
                                   BorderOf(s.GetMode()));
            }
        });
        frame = result;
    }
};

} // namespace

OneInputPtr CreatePad(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Pad(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
