#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectDenoiseChromaLuma.h>

#include <opencv2/photo.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Non-local means (cv::fastNlMeansDenoisingColored, which works in Lab) with the lightness and
// the colour filtered by strengths of their own; a strength s filters with h = s / 4.
class DenoiseChromaLuma final : public OneInputEffect<SettingsEffectDenoiseChromaLuma>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectDenoiseChromaLuma& s = GetSettings();
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat out;
            cv::fastNlMeansDenoisingColored(bgr, out, float(s.GetLumaStrength() / 4.0),
                                            float(s.GetChromaStrength() / 4.0), 7, 21);
            out.copyTo(bgr);
        });
    }
};

} // namespace

OneInputPtr CreateDenoiseChromaLuma(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DenoiseChromaLuma(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
