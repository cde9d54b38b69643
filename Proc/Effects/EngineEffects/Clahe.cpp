#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectCLAHE.h>

#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// OpenCV's contrast-limited adaptive histogram equalisation on the luma: grey frames and the
// luma plane of planar frames directly, RGB frames through full-range 4:4:4.
class Clahe final : public OneInputEffect<SettingsEffectCLAHE>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const PixFmt format = frame->GetPixFmt();
        const PixFmtDescription& d = Describe(format);
        const bool direct = IsLumaChroma(d) || !d.IsRgb();
        const PixFmt work = direct ? format : (d.HasAlpha() || IsPalette(d) ? PIX_FMT_YUVA444P : PIX_FMT_YUVJ444P);
        const boost::intrusive_ptr<const IDataVideo> source = InFormat(frame, work, Frames());
        // Every plane is equalised or copied whole into it.
        boost::intrusive_ptr<IDataVideo> result = Frames().CreateFrameToOverwrite(work, source->GetFrameInfo());
        const cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(GetSettings().GetClipLimit(), cv::Size(8, 8));
        MapPlanes(*source, *result, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
            if (plane == 0)
                clahe->apply(src, dst);
            else
                src.copyTo(dst);
        });
        const PixFmt back = IsPalette(d) ? PIX_FMT_BGRA : format;
        if (work != back)
            result = ConvertFrame(*result, back, kDropAlpha, Frames());
        frame = result;
    }
};

} // namespace

OneInputPtr CreateClahe(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Clahe(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
