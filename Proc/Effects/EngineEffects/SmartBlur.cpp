#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectSmartBlur.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Gaussian blur and unsharp masking of the luma and of the chroma of the frame's full-range
// luma/chroma form, each by its own amounts: a blur amount b (0 to 100) blurs by a deviation of
// radius / 100 * b / 20 pixels, a sharpen amount s adds s / 50 times the detail that a blur of
// radius / 100 pixels removes. Blur comes first.
void BlurAndSharpen(const cv::Mat& src, cv::Mat& dst, int radius, int blur, int sharpen)
{
    const double scale = std::max(radius, 0) / 100.0;
    cv::Mat work = src.clone();
    const double blurDeviation = scale * std::max(blur, 0) / 20.0;
    if (blurDeviation > 0.0)
        cv::GaussianBlur(work, work, cv::Size(), blurDeviation);
    if (sharpen > 0 && scale > 0.0) {
        cv::Mat soft;
        cv::GaussianBlur(work, soft, cv::Size(), std::max(scale, 0.5));
        const double amount = sharpen / 50.0;
        cv::addWeighted(work, 1.0 + amount, soft, -amount, 0.0, work);
    }
    work.copyTo(dst);
}

class SmartBlur final : public OneInputEffect<SettingsEffectSmartBlur>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectSmartBlur& s = GetSettings();
        const PixFmt format = frame->GetPixFmt();
        const PixFmtDescription& d = Describe(format);
        const bool alpha = d.HasAlpha() || IsPalette(d);
        const PixFmt work = alpha ? PIX_FMT_YUVA444P : PIX_FMT_YUVJ444P;
        const auto yuv = InFormat(frame, work, Frames());
        FramePtr out = Frames().CreateFrameToOverwrite(work, frame->GetFrameInfo());
        MapPlanes(*yuv, *out, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
            if (plane == 0)
                BlurAndSharpen(src, dst, s.GetLumaRadius(), s.GetLumaBlur(), s.GetLumaSharpen());
            else if (plane < 3)
                BlurAndSharpen(src, dst, s.GetChromaRadius(), s.GetChromaBlur(), s.GetChromaSharpen());
            else
                src.copyTo(dst);
        });
        frame = format == work || IsPalette(d) ? out : ConvertFrame(*out, format, kDropAlpha, Frames());
    }
};

} // namespace

OneInputPtr CreateSmartBlur(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new SmartBlur(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
