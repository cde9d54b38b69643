#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectRemapping.h>

#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Every output pixel takes the colour of the source position the settings' function gives for
// it (cv::remap, bilinear, edges repeated); a pixel mapped to its own position keeps its value
// exactly. The function is called once per pixel, from several threads at once, as its
// callers' functions only read what they captured. The result is a new frame: the given one
// may share its pixels with frames its caller reads again.
class Remapping final : public OneInputEffect<SettingsEffectRemapping>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectRemapping::Function& function = GetSettings().GetFunction();
        if (!function)
            Fail(LogName() + " was given no position function");
        const auto source = WithoutPalette(frame, Frames());
        const Conf::FrameInfo& info = source->GetFrameInfo();
        cv::Mat mapX(int(info.height), int(info.width), CV_32F), mapY(mapX.size(), CV_32F);
        ForRowRanges(mapX.rows, [&](int first, int count) {
            for (int y = first; y < first + count; ++y) {
                float* mx = mapX.ptr<float>(y);
                float* my = mapY.ptr<float>(y);
                for (int x = 0; x < mapX.cols; ++x) {
                    const std::pair<float, float> at = function(x, y);
                    mx[x] = at.first;
                    my[x] = at.second;
                }
            }
        });
        const PixFmtDescription& d = Describe(source->GetPixFmt());
        FramePtr result = Frames().CreateFrameToOverwrite(source->GetPixFmt(), info);
        MapPlanes(*source, *result, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
            if (!IsChromaPlane(d, plane) || src.size() == mapX.size()) {
                cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
                return;
            }
            // Subsampled chroma: the positions of its samples' first pixels, scaled down.
            const int sw = d.GetChromaShiftW(), sh = d.GetChromaShiftH();
            cv::Mat cx(dst.size(), CV_32F), cy(dst.size(), CV_32F);
            for (int y = 0; y < dst.rows; ++y)
                for (int x = 0; x < dst.cols; ++x) {
                    const int fx = std::min(x << sw, mapX.cols - 1), fy = std::min(y << sh, mapX.rows - 1);
                    cx.at<float>(y, x) = mapX.at<float>(fy, fx) / float(1 << sw);
                    cy.at<float>(y, x) = mapY.at<float>(fy, fx) / float(1 << sh);
                }
            cv::remap(src, dst, cx, cy, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        });
        frame = result;
    }
};

} // namespace

OneInputPtr CreateRemapping(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Remapping(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
