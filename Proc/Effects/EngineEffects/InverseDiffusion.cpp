#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectInverseDiffusion.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// One step of the heat equation run backwards: each colour loses amplitude / 100 times its
// Laplacian, which steepens edges. Algorithm 0 takes the Laplacian of the picture itself;
// algorithm 1 takes it of the picture smoothed by sigma and damps it at strong gradients
// (weight 1 / (1 + (|gradient| / (255 * edge))^2), the Perona-Malik edge stop), then mixes the
// fraction alpha of the input back in.
class InverseDiffusion final : public OneInputEffect<SettingsEffectInverseDiffusion>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectInverseDiffusion& s = GetSettings();
        const int algorithm = int(s.GetAlgorithm());
        if (algorithm != 0 && algorithm != 1)
            Fail("Unknown inverse diffusion algorithm " + std::to_string(algorithm));
        if (algorithm == 1 && (s.GetEdge() <= 0.0 || s.GetSigma() < 0.0 || s.GetAlpha() < 0.0 || s.GetAlpha() > 1.0))
            Fail("Inverse diffusion needs an edge above 0, a sigma of 0 or more and an alpha from 0 to 1");
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat source;
            bgr.convertTo(source, CV_32F);
            cv::Mat base = source;
            if (algorithm == 1 && s.GetSigma() > 0.0)
                cv::GaussianBlur(source, base, cv::Size(), s.GetSigma());
            cv::Mat laplacian;
            cv::Laplacian(base, laplacian, CV_32F, 1, 1.0, 0.0, cv::BORDER_REPLICATE);
            if (algorithm == 1) {
                cv::Mat dx, dy, magnitude;
                cv::Sobel(base, dx, CV_32F, 1, 0);
                cv::Sobel(base, dy, CV_32F, 0, 1);
                cv::magnitude(dx, dy, magnitude);
                cv::Mat ratio = magnitude / (255.0 * s.GetEdge());
                cv::Mat weight = 1.0 / (1.0 + ratio.mul(ratio));
                laplacian = laplacian.mul(weight);
            }
            cv::Mat sharp = source - laplacian * (s.GetAmplitude() / 100.0);
            if (algorithm == 1 && s.GetAlpha() > 0.0)
                cv::addWeighted(sharp, 1.0 - s.GetAlpha(), source, s.GetAlpha(), 0.0, sharp);
            sharp.convertTo(bgr, CV_8U);
        });
    }
};

} // namespace

OneInputPtr CreateInverseDiffusion(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new InverseDiffusion(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
