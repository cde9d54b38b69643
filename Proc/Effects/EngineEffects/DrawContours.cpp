/*
 * Takes the polylines held in the settings and draws them in one colour on a view of the input
 * frame, which then replaces the caller's frame pointer. All settings are checked first, so a bad
 * one throws before anything is cloned or drawn. DrawOnPlanes supplies each plane with its colour
 * value and subsampling, and the callback rebuilds the contours for that plane's resolution.
 */
#include "Creators.h"
#include "Drawing.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectDrawContours.h>

#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Draws polylines (cv::drawContours): thickness -1 fills them, contour index -1 draws all.
class DrawContours final : public OneInputEffect<SettingsEffectDrawContours>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectDrawContours& s = GetSettings();
        const int count = int(s.GetContours().size());
        // With 3 contours, -1 to 2 pass; with an empty list only -1 does, and nothing is drawn.
        if (s.GetContourIndex() < -1 || s.GetContourIndex() >= count)
            Fail("Contour " + std::to_string(s.GetContourIndex()) + " of " + std::to_string(count) +
                 " cannot be drawn");
        if (s.GetThickness() == 0 || s.GetThickness() < -1)
            Fail("Contours cannot be drawn " + std::to_string(s.GetThickness()) + " pixels thick");
        const int lineType = LineTypeOf(s.GetLineType());
        // A view of the input: its first write makes it a copy of its own.
        FramePtr result = frame->Clone(IDataVideo::CLONE_VIEW);
        DrawOnPlanes(*result, s.GetColor(), [&](cv::Mat& plane, const cv::Scalar& value, cv::Point shift) {
            std::vector<std::vector<cv::Point>> contours;
            contours.reserve(s.GetContours().size());
            for (const auto& polyline : s.GetContours()) {
                std::vector<cv::Point>& c = contours.emplace_back();
                c.reserve(polyline.size());
                // The offset is added before the shift so that rounding happens once: x 5 with
                // offset 1 and shift 1 gives 6 >> 1 = 3, while shifting each on its own would give
                // 2 + 0 = 2.
                for (const auto& p : polyline)
                    c.emplace_back((p.x + s.GetOffsetX()) >> shift.x, (p.y + s.GetOffsetY()) >> shift.y);
            }
            cv::drawContours(plane, contours, s.GetContourIndex(), value, s.GetThickness(), lineType);
        });
        frame = result;
    }
};

} // namespace

OneInputPtr CreateDrawContours(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DrawContours(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
