/*
 * Scales a frame to the size the settings work out from its present one, plane by plane into a new
 * frame of the same format. ProcessImpl settles what holds for the whole frame and asks
 * Interpolation for the filter of each plane; the caller's pointer is replaced only after the last
 * plane is done.
 */
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsResizer.h>

#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The methods of the first switch apply whether the picture grows or shrinks; the others give way
// to area averaging when it shrinks and choose their own filter otherwise.
int Interpolation(SettingsResizer::ResizeMethods method, bool shrinks, bool firstPlane)
{
    switch (method) {
    case SettingsResizer::METHOD_FAST_BILINEAR:
        return cv::INTER_LINEAR;
    case SettingsResizer::METHOD_POINT:
        return cv::INTER_NEAREST;
    case SettingsResizer::METHOD_AREA:
        return cv::INTER_AREA;
    default:
        break;
    }
    if (shrinks)
        return cv::INTER_AREA;
    switch (method) {
    case SettingsResizer::METHOD_BILINEAR:
        return cv::INTER_LINEAR;
    case SettingsResizer::METHOD_LANCZOS:
        return cv::INTER_LANCZOS4;
    case SettingsResizer::METHOD_BICUBLIN:
        return firstPlane ? cv::INTER_CUBIC : cv::INTER_LINEAR;
    default:
        return cv::INTER_CUBIC;
    }
}

// Scales every plane with OpenCV; the indices of a palette frame are picked, never mixed.
class Resizer final : public OneInputEffect<SettingsResizer>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const PixFmt format = frame->GetPixFmt();
        const Conf::FrameInfo& in = frame->GetFrameInfo();
        const Conf::FrameInfo out = GetSettings().GetOutputFrameSize(in, format);
        // With nothing to scale the caller keeps its own frame, uncopied.
        if (out.width == in.width && out.height == in.height)
            return;
        // Neither side may grow: 1920x1080 to 960x1200 does not count as shrinking, so the chosen
        // method's filter is used.
        const bool shrinks = out.width <= in.width && out.height <= in.height;
        const bool palette = IsPalette(Describe(format));
        const SettingsResizer::ResizeMethods method = GetSettings().GetResizeMethod();
        // Every plane is scaled (the palette copied) whole into it.
        const boost::intrusive_ptr<IDataVideo> result = Frames().CreateFrameToOverwrite(format, out);
        MapPlanes(*frame, *result, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
            const int interpolation = palette ? cv::INTER_NEAREST : Interpolation(method, shrinks, plane == 0);
            cv::resize(src, dst, dst.size(), 0, 0, interpolation);
        });
        frame = result;
    }
};

} // namespace

OneInputPtr CreateResizer(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Resizer(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
