/*
 * Sharpens a frame's colours by pushing each sample away from its blurred value, once the settings
 * are found in range.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectSharpen.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Unsharp masking: (1 + amount) * photo - amount * GaussianBlur(photo, radius).
class Sharpen final : public OneInputEffect<SettingsEffectSharpen>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const double amount = GetSettings().GetAmount();
        const double radius = GetSettings().GetRadius();
        // The ranges are negated as a whole so that a NaN, for which any comparison is false,
        // fails too.
        if (!(amount >= 0.0 && amount <= 5.0) || !(radius > 0.0 && radius <= 100.0))
            Fail("The sharpen amount runs from 0 to 5 and its radius above 0 to 100");
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat blurred;
            cv::GaussianBlur(bgr, blurred, cv::Size(), radius);
            // The weights add up to 1, so flat areas keep their value. With amount 1, a sample of
            // 120 over a blurred 100 becomes 2 * 120 - 100 = 140.
            cv::addWeighted(bgr, 1.0 + amount, blurred, -amount, 0.0, bgr);
        });
    }
};

} // namespace

OneInputPtr CreateSharpen(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Sharpen(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
