#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectRotate.h>
#include <ProcIface/YuvColor.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Size of the result for a w x h frame turned by the angle (radians).
cv::Size OutputSize(SettingsEffectRotate::OutputSizeMode mode, double w, double h, double angle)
{
    const double c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    switch (mode) {
    case SettingsEffectRotate::OUTPUT_SIZE_EXPAND:
        return cv::Size(int(std::ceil(w * c + h * s - 1e-6)), int(std::ceil(w * s + h * c - 1e-6)));
    case SettingsEffectRotate::OUTPUT_SIZE_CROP: {
        // The largest w:h rectangle whose corners stay inside the turned frame.
        const double f = std::min(w / (w * c + h * s), h / (w * s + h * c));
        return cv::Size(std::max(1, int(std::floor(w * f + 1e-6))), std::max(1, int(std::floor(h * f + 1e-6))));
    }
    default:
        return cv::Size(int(w), int(h));
    }
}

// What uncovered corners become in a plane: transparent black.
cv::Scalar Background(const PixFmtDescription& d, int plane)
{
    if (!IsLumaChroma(d))
        return cv::Scalar::all(0);
    const YuvSample black = RgbToYuv(0, 0, 0, (d.GetFlags() & PixFmtDescription::FLAG_FULL_RANGE) != 0);
    const int samples[4] = {black.y, black.u, black.v, 0};
    return cv::Scalar::all(samples[plane]);
}

// Turns the frame around its centre with bicubic interpolation.
class Rotate final : public OneInputEffect<SettingsEffectRotate>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectRotate& s = GetSettings();
        const boost::intrusive_ptr<const IDataVideo> source = WithoutPalette(frame, Frames());
        const PixFmtDescription& d = Describe(source->GetPixFmt());
        const Conf::FrameInfo& info = source->GetFrameInfo();
        const double angle = s.GetAngle() * CV_PI / 180.0;
        const cv::Size size = OutputSize(s.GetOutputSizeMode(), info.width, info.height, angle);
        const boost::intrusive_ptr<IDataVideo> result =
            NewFrame(Frames(), source->GetPixFmt(), std::uint32_t(size.width), std::uint32_t(size.height), *source);
        // OpenCV turns counter-clockwise for positive angles; the settings turn clockwise.
        cv::Mat turn =
            cv::getRotationMatrix2D(cv::Point2f((info.width - 1) / 2.0f, (info.height - 1) / 2.0f), -s.GetAngle(), 1.0);
        turn.at<double>(0, 2) += (size.width - double(info.width)) / 2.0;
        turn.at<double>(1, 2) += (size.height - double(info.height)) / 2.0;
        MapPlanes(*source, *result, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
            // The same turn in the coordinates of a subsampled plane.
            const double fx = IsChromaPlane(d, plane) ? 1 << d.GetChromaShiftW() : 1;
            const double fy = IsChromaPlane(d, plane) ? 1 << d.GetChromaShiftH() : 1;
            cv::Mat m = turn.clone();
            m.at<double>(0, 1) *= fy / fx;
            m.at<double>(1, 0) *= fx / fy;
            m.at<double>(0, 2) /= fx;
            m.at<double>(1, 2) /= fy;
            cv::warpAffine(src, dst, m, dst.size(), cv::INTER_CUBIC, cv::BORDER_CONSTANT, Background(d, plane));
        });
        frame = result;
    }
};

} // namespace

OneInputPtr CreateRotate(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Rotate(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
