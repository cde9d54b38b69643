#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectFishEye.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// A radial remapping around the centre: a pixel at the distance r (in half diagonals) shows
// the source at r * (1 + k (r^2 - 1)), k = deviation / 200, so the corners stay where they are
// and the centre is magnified (k > 0) or shrunk (k < 0). Alpha moves with the colours.
class FishEye final : public OneInputEffect<SettingsEffectFishEye>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const int deviation = GetSettings().GetDeviation();
        if (deviation < -100 || deviation > 100)
            Fail("The fish-eye deviation runs from -100 to 100");
        const float k = float(deviation) / 200.0f;
        frame = ProcessInBgr(*frame, Frames(), [&](cv::Mat& image) {
            cv::Mat mapX(image.size(), CV_32F), mapY(image.size(), CV_32F);
            const float cx = (image.cols - 1) / 2.0f, cy = (image.rows - 1) / 2.0f;
            const float half = std::max(std::hypot(image.cols / 2.0f, image.rows / 2.0f), 1.0f);
            ForRowRanges(image.rows, [&](int first, int count) {
                for (int y = first; y < first + count; ++y) {
                    float* mx = mapX.ptr<float>(y);
                    float* my = mapY.ptr<float>(y);
                    const float dy = (y - cy) / half;
                    for (int x = 0; x < image.cols; ++x) {
                        const float dx = (x - cx) / half;
                        const float scale = 1.0f + k * (dx * dx + dy * dy - 1.0f);
                        mx[x] = cx + dx * scale * half;
                        my[x] = cy + dy * scale * half;
                    }
                }
            });
            // Into the matrix given, which is the result frame's.
            const cv::Mat source = image.clone();
            cv::remap(source, image, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        });
    }
};

} // namespace

OneInputPtr CreateFishEye(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new FishEye(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
