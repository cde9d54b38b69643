#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectCharcoal.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// A charcoal drawing: the edges of the grey picture (Sobel magnitude with an aperture of
// 2 * radius + 1, at most 7), blurred by sigma, stretched to the full range and inverted, so
// that strong edges are dark strokes on white. The result keeps the frame's format.
class Charcoal final : public OneInputEffect<SettingsEffectCharcoal>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectCharcoal& s = GetSettings();
        if (s.GetRadius() < 0 || s.GetSigma() < 0.0)
            Fail("The charcoal needs a radius and a sigma of 0 or more");
        const auto grey = InFormat(frame, PIX_FMT_GRAY8, Frames());
        const cv::Mat g = PlaneMat(grey->GetConstPlane(0));
        const int aperture = std::min(2 * s.GetRadius() + 1, 7);
        cv::Mat dx, dy, edges;
        cv::Sobel(g, dx, CV_32F, 1, 0, aperture);
        cv::Sobel(g, dy, CV_32F, 0, 1, aperture);
        cv::magnitude(dx, dy, edges);
        if (s.GetSigma() > 0.0)
            cv::GaussianBlur(edges, edges, cv::Size(), s.GetSigma());
        cv::normalize(edges, edges, 0.0, 255.0, cv::NORM_MINMAX);
        FramePtr drawing = NewFrameToOverwrite(Frames(), PIX_FMT_GRAY8, g.cols, g.rows, *frame);
        cv::Mat out = PlaneMat(drawing->GetPlane(0));
        edges.convertTo(out, CV_8U, -1.0, 255.0);
        const PixFmt format = IsPalette(Describe(frame->GetPixFmt())) ? PIX_FMT_BGRA : frame->GetPixFmt();
        frame = format == PIX_FMT_GRAY8 ? drawing : ConvertFrame(*drawing, format, kDropAlpha, Frames());
    }
};

} // namespace

OneInputPtr CreateCharcoal(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Charcoal(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
