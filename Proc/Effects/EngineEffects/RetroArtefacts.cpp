#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectRetroArtefacts.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Scratches and dust of old film. Their places come from a generator seeded by the settings and
// are relative to the frame, so a preview and the full image show the same marks and a preview
// redrawn does not flicker.
class RetroArtefacts final : public OneInputEffect<SettingsEffectRetroArtefacts>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const int scratches = std::clamp(GetSettings().GetScratches(), 0, 200);
        const int dust = std::clamp(GetSettings().GetDust(), 0, 5000);
        const std::uint64_t seed = std::uint32_t(GetSettings().GetSeed());
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            cv::RNG rng(seed * 2654435761u + 1);
            const double w = bgr.cols, h = bgr.rows;
            const int scale = std::max(1, int(std::lround(std::min(w, h) / 500.0)));
            for (int i = 0; i < scratches; ++i) {
                const double x = rng.uniform(0.0, 1.0) * w;
                const double top = rng.uniform(0.0, 0.5) * h, bottom = rng.uniform(0.5, 1.0) * h;
                const double slant = rng.uniform(-0.02, 0.02) * w;
                const int shade = rng.uniform(190, 256);
                cv::line(bgr, cv::Point(int(x), int(top)), cv::Point(int(x + slant), int(bottom)),
                         cv::Scalar(shade, shade, shade), scale, cv::LINE_AA);
            }
            for (int i = 0; i < dust; ++i) {
                const cv::Point at(int(rng.uniform(0.0, 1.0) * w), int(rng.uniform(0.0, 1.0) * h));
                const int shade = rng.uniform(0, 2) ? 235 : 25;
                cv::circle(bgr, at, scale * rng.uniform(0, 3), cv::Scalar(shade, shade, shade), cv::FILLED,
                           cv::LINE_AA);
            }
        });
    }
};

} // namespace

OneInputPtr CreateRetroArtefacts(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new RetroArtefacts(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
