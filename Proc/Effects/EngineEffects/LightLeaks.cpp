/*
 * Checks the settings, then tints a disc of the picture towards one colour, in place on the
 * three-byte pixels that ProcessColoursInBgr hands to the lambda. Centre and radius are fractions
 * of the picture's size, so the glow scales with it. Each pixel depends on its own value and
 * position alone, which lets row ranges run independently.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectLightLeaks.h>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// A glow of the light's colour, screened over the photo: its strength falls from the alpha at
// its centre to nothing at the radius, with the square of the distance.
class LightLeaks final : public OneInputEffect<SettingsEffectLightLeaks>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectLightLeaks& s = GetSettings();
        // Written as a negated comparison so that a NaN radius fails too.
        if (!std::isfinite(s.GetPosX()) || !std::isfinite(s.GetPosY()) || !(s.GetRadius() > 0.0))
            Fail("The light leak needs a finite centre and a radius above 0");
        const float alpha = float(std::clamp(s.GetAlpha(), 0, 100)) / 100.0f;
        const Color& c = s.GetColor();
        const float light[3] = {float(c.b), float(c.g), float(c.r)};
        frame = ProcessColoursInBgr(*frame, Frames(), [&](cv::Mat& bgr) {
            const double cx = s.GetPosX() * bgr.cols, cy = s.GetPosY() * bgr.rows;
            // The radius is a fraction of the diagonal: 0.5 on a 300 by 400 picture reaches 250
            // pixels. The floor of 1 keeps a tiny radius from blowing up the division below.
            const double reach = std::max(s.GetRadius() * std::hypot(bgr.cols, bgr.rows), 1.0);
            ForRowRanges(bgr.rows, [&](int first, int count) {
                for (int y = first; y < first + count; ++y) {
                    std::uint8_t* p = bgr.ptr<std::uint8_t>(y);
                    for (int x = 0; x < bgr.cols; ++x, p += 3) {
                        const double d = std::hypot(x - cx, y - cy) / reach;
                        if (d >= 1.0)
                            continue;
                        const float g = alpha * float((1.0 - d) * (1.0 - d));
                        // With p 100 and light times g 51, 255 - 155 * 204 / 255 gives 131.
                        for (int k = 0; k < 3; ++k)
                            p[k] =
                                std::uint8_t(std::lround(255.0f - (255.0f - p[k]) * (255.0f - light[k] * g) / 255.0f));
                    }
                }
            });
        });
    }
};

} // namespace

OneInputPtr CreateLightLeaks(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new LightLeaks(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
