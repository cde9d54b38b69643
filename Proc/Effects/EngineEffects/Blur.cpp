#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"
#include "SurfaceBlur.h"

#include <Paramstore/SettingsEffectBlur.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Above this deviation a plane is blurred at a reduced size: the cost then no longer grows
// with the deviation, and the reduction's own softening stays small beside it.
constexpr double kDirectDeviation = 8.0;
// The surface blur smooths variation of a standard deviation well below this many levels.
constexpr double kSurfaceContrast = 16.0;

int KernelSize(double deviation, int kernelLength)
{
    const int radius = int(std::ceil(deviation * std::max(kernelLength, 1)));
    return 2 * std::max(radius, 1) + 1;
}

void BlurDirect(const cv::Mat& src, cv::Mat& dst, double sx, double sy, const SettingsEffectBlur& s)
{
    if (s.GetAlgorithm() == SettingsEffectBlur::ALGORITHM_BOX) {
        const cv::Size box(2 * int(std::lround(sx)) + 1, 2 * int(std::lround(sy)) + 1);
        cv::blur(src, dst, box);
        return;
    }
    const int kl = s.GetKernelLength();
    cv::GaussianBlur(src, dst, cv::Size(KernelSize(sx, kl), KernelSize(sy, kl)), std::max(sx, 1e-3),
                     std::max(sy, 1e-3));
}

// Blurs src into dst by (sx, sy), working at 1 / (fx, fy) of the size when that is asked
// for or when the deviation is large.
void BlurPlane(const cv::Mat& src, cv::Mat& dst, double sx, double sy, const SettingsEffectBlur& s)
{
    // The surface blur works at a reduced size of its own.
    if (s.GetAlgorithm() == SettingsEffectBlur::ALGORITHM_SURFACE) {
        SurfaceBlur(src, dst, std::max(sx, sy) / 4.0, kSurfaceContrast);
        return;
    }
    double fx = 1.0, fy = 1.0;
    if (s.GetScaleType() == SettingsEffectBlur::SCALE_REDUCED) {
        fx = std::max(s.GetScaleX(), 1.0);
        fy = std::max(s.GetScaleY(), 1.0);
    }
    fx = std::max(fx, std::floor(sx / (kDirectDeviation / 2)));
    fy = std::max(fy, std::floor(sy / (kDirectDeviation / 2)));
    const cv::Size reduced(std::max(1, int(std::lround(src.cols / fx))), std::max(1, int(std::lround(src.rows / fy))));
    if (reduced == src.size()) {
        BlurDirect(src, dst, sx, sy, s);
        return;
    }
    cv::Mat small;
    cv::resize(src, small, reduced, 0, 0, cv::INTER_AREA);
    const double rx = sx * reduced.width / src.cols, ry = sy * reduced.height / src.rows;
    BlurDirect(small, small, rx, ry, s);
    cv::resize(small, dst, dst.size(), 0, 0, cv::INTER_LINEAR);
}

class Blur final : public OneInputEffect<SettingsEffectBlur>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectBlur& s = GetSettings();
        const double devX = std::max(s.GetDevX(), 0.0);
        const double devY = s.GetDevY() > 0.0 ? s.GetDevY() : devX;
        const boost::intrusive_ptr<const IDataVideo> source = WithoutPalette(frame, Frames());
        const PixFmtDescription& d = Describe(source->GetPixFmt());
        // Every plane is blurred or copied whole into it.
        const boost::intrusive_ptr<IDataVideo> result =
            Frames().CreateFrameToOverwrite(source->GetPixFmt(), source->GetFrameInfo());
        MapPlanes(*source, *result, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
            if ((s.GetPlanesMask() & (1u << plane)) == 0) {
                src.copyTo(dst);
                return;
            }
            const bool chroma = IsChromaPlane(d, plane);
            const double sx = chroma ? devX / (1 << d.GetChromaShiftW()) : devX;
            const double sy = chroma ? devY / (1 << d.GetChromaShiftH()) : devY;
            if (sx <= 0.0 && sy <= 0.0)
                src.copyTo(dst);
            else
                BlurPlane(src, dst, sx, sy, s);
        });
        frame = result;
    }
};

} // namespace

OneInputPtr CreateBlur(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Blur(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
