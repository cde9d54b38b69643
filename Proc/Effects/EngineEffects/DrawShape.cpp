#include "Creators.h"
#include "Drawing.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectDrawShape.h>

#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Shape type 0: an elliptic arc (cv::ellipse) around the centre, with the width and height as
// its half-axes, turned by the angle and running from the start to the end angle; thickness
// -1 fills the sector.
class DrawShape final : public OneInputEffect<SettingsEffectDrawShape>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectDrawShape& s = GetSettings();
        if (s.GetType() != 0)
            Fail("Unknown shape type " + std::to_string(int(s.GetType())));
        if (s.GetWidth() < 0 || s.GetHeight() < 0 || s.GetThickness() == 0 || s.GetThickness() < -1)
            Fail("An arc needs half-axes of 0 or more and a thickness of -1 or more than 0");
        FramePtr result = frame->Clone(IDataVideo::CLONE_VIEW);
        DrawOnPlanes(*result, s.GetColor(), [&](cv::Mat& plane, const cv::Scalar& value, cv::Point shift) {
            const cv::Point centre(s.GetCenterPoint().x >> shift.x, s.GetCenterPoint().y >> shift.y);
            const cv::Size axes(s.GetWidth() >> shift.x, s.GetHeight() >> shift.y);
            cv::ellipse(plane, centre, axes, s.GetAngle(), s.GetStartAngle(), s.GetEndAngle(), value, s.GetThickness(),
                        cv::LINE_8);
        });
        frame = result;
    }
};

} // namespace

OneInputPtr CreateDrawShape(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DrawShape(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
