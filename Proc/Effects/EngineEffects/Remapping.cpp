#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectRemapping.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Every output pixel (of the frame, or of the settings' output rectangle) takes the colour of
// the source position the settings' function gives for it (cv::remap, bilinear, edges
// repeated); a pixel mapped to its own position keeps its value exactly. The function is called
// once per pixel (or per row), from several threads at once, as its callers' functions only
// read what they captured. Each band of rows fills its part of the maps and resamples it at
// once, while the rows are in cache; the maps are kept between calls, as callers remap many
// small regions in a row. The result is a new frame: the given one may share its pixels with
// frames its caller reads again.
class Remapping final : public OneInputEffect<SettingsEffectRemapping>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectRemapping::Function& function = GetSettings().GetFunction();
        const SettingsEffectRemapping::RowFunction& rowFunction = GetSettings().GetRowFunction();
        if (!function && !rowFunction)
            Fail(LogName() + " was given no position function");
        const auto source = WithoutPalette(frame, Frames());
        const Conf::FrameInfo& info = source->GetFrameInfo();
        SettingsEffectRemapping::Rect out = GetSettings().GetOutput();
        if (out.width == 0 && out.height == 0)
            out = {0, 0, int(info.width), int(info.height)};
        else if (out.x < 0 || out.y < 0 || out.width <= 0 || out.height <= 0 || out.x + out.width > int(info.width) ||
                 out.y + out.height > int(info.height))
            Fail(LogName() + " was given an output rectangle outside the frame");
        const int width = out.width, height = out.height;
        const PixFmtDescription& d = Describe(source->GetPixFmt());
        Conf::FrameInfo outInfo = info;
        outInfo.width = std::uint32_t(width);
        outInfo.height = std::uint32_t(height);
        FramePtr result = Frames().CreateFrameToOverwrite(source->GetPixFmt(), outInfo);
        // Planes at the frame's size are resampled band by band; subsampled chroma afterwards.
        std::vector<std::pair<cv::Mat, cv::Mat>> full, chroma;
        for (int p = 0; p < d.GetPlaneCount(); ++p) {
            const PlaneReadOnly from = source->GetConstPlane(std::uint8_t(p));
            const PlaneWritable to = result->GetPlane(std::uint8_t(p));
            if (IsPalettePlane(d, p)) {
                CopyPlane(from, to);
                continue;
            }
            std::pair<cv::Mat, cv::Mat> mats(PlaneMat(from, PlaneChannels(d, p)), PlaneMat(to, PlaneChannels(d, p)));
            const bool reduced =
                IsChromaPlane(d, p) && mats.first.size() != cv::Size(int(info.width), int(info.height));
            (reduced ? chroma : full).push_back(mats);
        }
        // Regions of many sizes reuse one allocation: fresh pages cost more than the remap.
        const std::size_t pixels = std::size_t(width) * std::size_t(height);
        if (storage_.size() < 2 * pixels)
            storage_.resize(2 * pixels);
        mapX_ = cv::Mat(height, width, CV_32F, storage_.data());
        mapY_ = cv::Mat(height, width, CV_32F, storage_.data() + pixels);
        ForRowRanges(height, [&](int first, int count) {
            for (int y = first; y < first + count; ++y) {
                float* mx = mapX_.ptr<float>(y);
                float* my = mapY_.ptr<float>(y);
                if (rowFunction) {
                    rowFunction(out.y + y, width, mx, my);
                    continue;
                }
                for (int x = 0; x < width; ++x) {
                    const std::pair<float, float> at = function(out.x + x, out.y + y);
                    mx[x] = at.first;
                    my[x] = at.second;
                }
            }
            const cv::Range rows(first, first + count);
            for (const auto& [src, dst] : full) {
                cv::Mat band = dst.rowRange(rows);
                cv::remap(src, band, mapX_.rowRange(rows), mapY_.rowRange(rows), cv::INTER_LINEAR,
                          cv::BORDER_REPLICATE);
            }
        });
        if (!chroma.empty())
            RemapChroma(d, chroma);
        frame = result;
    }

private:
    // Subsampled chroma: the positions of its samples' first pixels, scaled down.
    void RemapChroma(const PixFmtDescription& d, const std::vector<std::pair<cv::Mat, cv::Mat>>& planes) const
    {
        const int sw = d.GetChromaShiftW(), sh = d.GetChromaShiftH();
        const cv::Size size = planes.front().second.size();
        cv::Mat cx(size, CV_32F), cy(size, CV_32F);
        for (int y = 0; y < size.height; ++y) {
            const int fy = std::min(y << sh, mapX_.rows - 1);
            const float* mx = mapX_.ptr<float>(fy);
            const float* my = mapY_.ptr<float>(fy);
            float* ox = cx.ptr<float>(y);
            float* oy = cy.ptr<float>(y);
            for (int x = 0; x < size.width; ++x) {
                const int fx = std::min(x << sw, mapX_.cols - 1);
                ox[x] = mx[fx] / float(1 << sw);
                oy[x] = my[fx] / float(1 << sh);
            }
        }
        for (const auto& [src, dst] : planes) {
            cv::Mat out = dst;
            cv::remap(src, out, cx, cy, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        }
    }

    std::vector<float> storage_;
    cv::Mat mapX_, mapY_;
};

} // namespace

OneInputPtr CreateRemapping(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Remapping(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
