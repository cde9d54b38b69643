#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectRetroColors.h>

#include <opencv2/core.hpp>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The faded print: red keeps most of itself, blue loses much, blacks are lifted towards a warm
// grey; the strength mixes this matrix with the identity.
class RetroColors final : public OneInputEffect<SettingsEffectRetroColors>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const float s = float(std::clamp(GetSettings().GetStrength(), 0, 100)) / 100.0f;
        // Rows and columns in BGR order; the last column is the lift.
        const cv::Matx34f retro(0.60f, 0.10f, 0.10f, 30.0f, //
                                0.10f, 0.80f, 0.05f, 15.0f, //
                                0.00f, 0.10f, 0.90f, 20.0f);
        const cv::Matx34f identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0);
        const cv::Matx34f mix = identity * (1.0f - s) + retro * s;
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) { cv::transform(bgr.clone(), bgr, mix); });
    }
};

} // namespace

OneInputPtr CreateRetroColors(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new RetroColors(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
