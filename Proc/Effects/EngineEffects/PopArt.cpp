/*
 * Builds a 256-entry BGR table from the four colours of the settings, then replaces each pixel of
 * the BGR picture that ProcessColoursInBgr hands over by the entry its luma selects.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectPopArt.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Four flat colours by the luma's quarter of the range (BT.601 weights), darkest first.
class PopArt final : public OneInputEffect<SettingsEffectPopArt>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectPopArt& s = GetSettings();
        const Color* colours[4] = {&s.GetColorFirst(), &s.GetColorSecond(), &s.GetColorThird(), &s.GetColorFourth()};
        cv::Mat table(1, 256, CV_8UC3);
        for (int i = 0; i < 256; ++i) {
            // i / 64 runs from 0 to 3: luma 63 still takes the first colour, 64 takes the second
            // and 255 the fourth.
            const Color& c = *colours[i / 64];
            table.at<cv::Vec3b>(i) = cv::Vec3b(c.b, c.g, c.r);
        }
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat luma, luma3;
            cv::transform(bgr, luma, cv::Matx13f(0.114f, 0.587f, 0.299f));
            // A three-channel table needs a three-channel source in cv::LUT, so the luma is
            // repeated and each channel picks its own component of one entry.
            cv::cvtColor(luma, luma3, cv::COLOR_GRAY2BGR);
            cv::LUT(luma3, table, bgr);
        });
    }
};

} // namespace

OneInputPtr CreatePopArt(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new PopArt(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
