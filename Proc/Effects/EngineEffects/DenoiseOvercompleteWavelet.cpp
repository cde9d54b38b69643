#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectDenoiseOvercompleteWavelet.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The deviation of white noise of deviation 1 in the detail planes of the B3-spline a trous
// transform, level by level; deeper levels keep halving.
constexpr std::array<double, 5> kNoiseAtLevel = {0.890, 0.201, 0.086, 0.042, 0.021};

double NoiseAtLevel(int level)
{
    return level < int(kNoiseAtLevel.size())
               ? kNoiseAtLevel[std::size_t(level)]
               : kNoiseAtLevel.back() / double(1 << (level - int(kNoiseAtLevel.size()) + 1));
}

// One plane denoised by the undecimated (a trous) wavelet transform: each level's detail, the
// difference of two B3-spline smoothings whose taps lie 2^level apart, is shrunk softly by a
// threshold that follows the noise expected at that level, and the plane is summed back.
void DenoisePlane(const cv::Mat& src, cv::Mat& dst, int depth, double strength)
{
    const double threshold0 = strength / 4.0 / kNoiseAtLevel[0];
    cv::Mat smooth;
    src.convertTo(smooth, CV_32F);
    cv::Mat sum = cv::Mat::zeros(src.size(), CV_32F);
    const float taps[5] = {1.f / 16, 4.f / 16, 6.f / 16, 4.f / 16, 1.f / 16};
    for (int level = 0; level < depth; ++level) {
        const int step = 1 << level;
        cv::Mat kernel = cv::Mat::zeros(1, 4 * step + 1, CV_32F);
        for (int i = 0; i < 5; ++i)
            kernel.at<float>(0, i * step) = taps[i];
        cv::Mat next;
        cv::sepFilter2D(smooth, next, CV_32F, kernel, kernel.t(), cv::Point(-1, -1), 0, cv::BORDER_REFLECT);
        cv::Mat detail = smooth - next;
        const float t = float(threshold0 * NoiseAtLevel(level));
        // Soft shrinkage, sign(d) * max(|d| - t, 0), as d less d clamped to [-t, t].
        cv::Mat clamped = cv::min(cv::max(detail, -t), t);
        sum += detail - clamped;
        smooth = next;
    }
    sum += smooth;
    sum.convertTo(dst, CV_8U);
}

// Wavelet shrinkage of the luma and the two chroma planes of the frame's full-range luma/chroma
// form, with their own strengths; the levels stop where a level's reach passes the frame.
class DenoiseOvercompleteWavelet final : public OneInputEffect<SettingsEffectDenoiseOvercompleteWavelet>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectDenoiseOvercompleteWavelet& s = GetSettings();
        const PixFmt format = frame->GetPixFmt();
        const PixFmtDescription& d = Describe(format);
        const bool alpha = d.HasAlpha() || IsPalette(d);
        const PixFmt work = alpha ? PIX_FMT_YUVA444P : PIX_FMT_YUVJ444P;
        const auto yuv = InFormat(frame, work, Frames());
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        int depth = s.GetDepth();
        while (depth > 1 && (4 << (depth - 1)) >= int(std::min(info.width, info.height)))
            --depth;
        FramePtr out = Frames().CreateFrameToOverwrite(work, info);
        MapPlanes(*yuv, *out, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
            const double strength = plane == 0 ? s.GetLumaStrength() : s.GetChromaStrength();
            if (plane > 2 || strength <= 0.0)
                src.copyTo(dst);
            else
                DenoisePlane(src, dst, depth, strength);
        });
        frame = format == work || IsPalette(d) ? out : ConvertFrame(*out, format, kDropAlpha, Frames());
    }
};

} // namespace

OneInputPtr CreateDenoiseOvercompleteWavelet(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DenoiseOvercompleteWavelet(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
