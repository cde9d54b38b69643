/*
 * Turns one RGBA colour into the sample values each plane of a frame needs and lets a callback do
 * the drawing, plane by plane. The pixel format's description decides the values: grey, RGB, and
 * planar luma/chroma with an optional fourth plane each take their own branch. A second helper
 * translates the settings' line type for OpenCV.
 */
#include "Drawing.h"

#include "PlaneMat.h"

#include <ProcIface/YuvColor.h>

#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

void DrawOnPlanes(IDataVideo& frame, const Color& color,
                  const std::function<void(cv::Mat& plane, const cv::Scalar& value, cv::Point shift)>& draw)
{
    const PixFmtDescription& d = Describe(frame.GetPixFmt());
    // Palette samples are indices, so a colour has no direct sample value there.
    if (IsPalette(d))
        Fail("Cannot draw on a palette frame");
    const bool full = (d.GetFlags() & PixFmtDescription::FLAG_FULL_RANGE) != 0;
    const YuvSample yuv = RgbToYuv(color.r, color.g, color.b, true);
    for (int p = 0; p < d.GetPlaneCount(); ++p) {
        cv::Mat plane = PlaneMat(frame.GetPlane(std::uint8_t(p)), PlaneChannels(d, p));
        cv::Scalar value;
        cv::Point shift(0, 0);
        // Grey takes the full-range luma whatever the format's range flag says.
        if (!d.IsRgb() && !d.IsPlanar()) {
            value = cv::Scalar(yuv.y);
        } else if (d.IsRgb()) {
            // Each colour at its place in the pixel (or in its plane).
            const auto put = [&](const PixFmtDescription::Component& c, int v) {
                // A packed pixel collects all its components in one pass, each at its offset,
                // while a planar RGB plane picks up just its own. A negative offset must be
                // skipped, as it would index outside the scalar.
                if (c.plane == p && c.offset >= 0)
                    value[c.offset] = v;
            };
            put(d.GetRed(), color.r);
            put(d.GetGreen(), color.g);
            put(d.GetBlue(), color.b);
            put(d.GetAlpha(), color.a);
        } else if (p == 3) {
            value = cv::Scalar(color.a);
        } else {
            const YuvSample s = full ? yuv : RgbToYuv(color.r, color.g, color.b, false);
            value = cv::Scalar(p == 0 ? s.y : (p == 1 ? s.u : s.v));
            // With shifts of 1 and 1, the point (7, 5) lands on chroma sample (3, 2). Luma and
            // alpha keep a shift of 0.
            if (IsChromaPlane(d, p))
                shift = cv::Point(d.GetChromaShiftW(), d.GetChromaShiftH());
        }
        draw(plane, value, shift);
    }
}

int LineTypeOf(int lineType)
{
    switch (lineType) {
    case 1:
        return cv::LINE_4;
    case 2:
        return cv::LINE_8;
    case 3:
        return cv::LINE_AA;
    default:
        Fail("Unknown line type " + std::to_string(lineType));
    }
}

} // namespace Zantro::Proc::PlatformEffects
