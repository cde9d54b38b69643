#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectFindContours.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Traces the regions of a one-byte mask whose values are listed (every non-zero value when the
// list is empty) with cv::findContours: the outer outlines, or with the hierarchy every outline
// and hole (RETR_TREE). The approximation values are OpenCV's (1 none, 2 simple, 3 and 4 the
// Teh-Chin chains). Results go into the settings; the frame is left as it is.
class FindContours final : public OneInputEffect<SettingsEffectFindContours>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        // The contours travel back in the settings the caller reads through GetSettingsBase.
        auto& s = const_cast<SettingsEffectFindContours&>(GetSettings());
        const int approx = int(s.GetApprox());
        if (approx < cv::CHAIN_APPROX_NONE || approx > cv::CHAIN_APPROX_TC89_KCOS)
            Fail("Unknown contour approximation " + std::to_string(approx));
        const PixFmtDescription& d = Describe(frame->GetPixFmt());
        if (d.GetBytesPerPixel(0) != 1 || IsPalette(d))
            Fail("Contours are traced on a mask of one byte a pixel, not on " + d.GetName());
        const cv::Mat mask = PlaneMat(frame->GetConstPlane(0));
        cv::Mat regions;
        if (s.GetValues().empty()) {
            regions = mask != 0;
        } else {
            cv::Mat table = cv::Mat::zeros(1, 256, CV_8U);
            for (unsigned char v : s.GetValues())
                table.at<std::uint8_t>(v) = 255;
            cv::LUT(mask, table, regions);
        }
        std::vector<std::vector<cv::Point>> contours;
        std::vector<cv::Vec4i> hierarchy;
        cv::findContours(regions, contours, hierarchy, s.GetNeedHierarchy() ? cv::RETR_TREE : cv::RETR_EXTERNAL,
                         approx);
        SettingsEffectFindContours::Contours found;
        found.reserve(contours.size());
        for (const auto& c : contours) {
            auto& polyline = found.emplace_back();
            polyline.reserve(c.size());
            for (const cv::Point& p : c)
                polyline.emplace_back(p.x, p.y);
        }
        std::vector<SettingsEffectFindContours::HierarchyItem> items;
        if (s.GetNeedHierarchy())
            for (const cv::Vec4i& h : hierarchy)
                items.push_back({h[0], h[1], h[2], h[3]});
        s.SetContours(found);
        s.SetHierarchy(items);
    }
};

} // namespace

OneInputPtr CreateFindContours(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new FindContours(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
