#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectSepia.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Sepia toning by a threshold t in percent of the range: with the pixel's luma i and
// T = 255 * t / 100, red = i + 255 - T (at most 255), green = i + 255 - 7T/6 (at most 255) and
// blue = i - T/6 (at least 0), the warm tint of old prints.
class Sepia final : public OneInputEffect<SettingsEffectSepia>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const double t = 255.0 * GetSettings().GetThreshold() / 100.0;
        if (t < 0.0 || t > 255.0)
            Fail("The sepia threshold runs from 0 to 100");
        cv::Mat table(1, 256, CV_8UC3);
        for (int i = 0; i < 256; ++i) {
            const auto clamp = [](double v) {
                return std::uint8_t(std::lround(std::clamp(v, 0.0, 255.0)));
            };
            table.at<cv::Vec3b>(i) =
                cv::Vec3b(clamp(i - t / 6.0), clamp(i + 255.0 - 7.0 * t / 6.0), clamp(i + 255.0 - t));
        }
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::Mat luma;
            cv::transform(bgr, luma, cv::Matx13f(0.114f, 0.587f, 0.299f));
            cv::Mat luma3;
            cv::cvtColor(luma, luma3, cv::COLOR_GRAY2BGR);
            cv::LUT(luma3, table, bgr);
        });
    }
};

} // namespace

OneInputPtr CreateSepia(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Sepia(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
