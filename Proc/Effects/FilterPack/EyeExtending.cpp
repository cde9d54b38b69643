#include "EffectCreators.h"

#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectRemapping.h>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc {

namespace {

constexpr float kFadeOut = 3;
// A squared distance above this has a root that rounds to a float above kFadeOut.
constexpr double kFadeOutSquaredBeyond = 9.0001;
constexpr float kInner = 1.2f;
constexpr float kOpennessMin = 0.6f;
constexpr float kOpennessMax = 0.8f;
constexpr float kAlongShareMin = 0.3f;

// The ellipse fitted to one eye: centre, unit direction from the centre to corner 3, and the
// semi-axes along (a) and across (b) that direction.
struct EyeEllipse
{
    float cx = 0, cy = 0, cos = 1, sin = 0, a = 0, b = 0;
};

// False for a contour the ellipse is undefined for: fewer than four points, or corners 0 and
// 3 at one place.
bool FitEyeEllipse(const Face::Points& p, EyeEllipse& e)
{
    if (p.size() < 4)
        return false;
    e.cx = float(p[0].x + p[3].x) * 0.5f;
    e.cy = float(p[0].y + p[3].y) * 0.5f;
    const float dx3 = float(p[3].x) - e.cx, dy3 = float(p[3].y) - e.cy;
    e.a = float(std::sqrt(double(dx3) * dx3 + double(dy3) * dy3));
    if (!(e.a > 0))
        return false;
    e.cos = dx3 / e.a;
    e.sin = dy3 / e.a;
    float sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i % 3 == 0)
            continue;
        const float dx = float(p[i].x) - e.cx, dy = float(p[i].y) - e.cy;
        const float along = dx * e.cos + dy * e.sin;
        const float across = dy * e.cos - dx * e.sin;
        if (along <= -e.a || along >= e.a)
            continue;
        sum += float(std::sqrt(double(across) * across / (1 - double(along) * along / (double(e.a) * e.a))));
        ++count;
    }
    e.b = e.a;
    if (count > 0 && sum / float(count) <= e.a)
        e.b = sum / float(count);
    return true;
}

// Enlarges both eyes: inside 1.2 times an ellipse fitted to each eye the picture is magnified,
// more across the eye than along it, fading out linearly to 3 times the ellipse.
class EyeExtending final : public EffectBaseOneInput<SettingsEffectEyeExtending>
{
public:
    EyeExtending(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          remapping_(Effects().CreateEffect(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {}

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const PixFmt format = frame->GetPixFmt();
        if (format != format_) {
            converter_->SetSettings(SettingsColorspaceConverter(format, true));
            format_ = format;
        }
        const Face::Eyes eyes = GetSettings().GetEyes();
        if (eyes.IsEmpty())
            return;
        EyeEllipse right, left;
        if (!FitEyeEllipse(eyes.GetRight().GetContour().GetContour(), right) ||
            !FitEyeEllipse(eyes.GetLeft().GetContour().GetContour(), left))
            return;
        const float a = std::max(left.a, right.a);
        const float b = std::min(left.b, right.b);
        // A flat eye (all lid points on the axis) has nothing to widen, and its ramps divide by b.
        if (!(b > 0))
            return;
        left.a = right.a = a;
        left.b = right.b = b;
        WarpEye(frame, left);
        WarpEye(frame, right);
    }

private:
    void WarpEye(const FramePtr& frame, EyeEllipse e)
    {
        const float ey = kFadeOut * std::max(std::abs(-e.b * e.cos - e.a * e.sin), std::abs(e.b * e.cos - e.a * e.sin));
        const float ex = kFadeOut * std::max(std::abs(e.a * e.cos - e.b * e.sin), std::abs(e.a * e.cos + e.b * e.sin));
        const int w = int(frame->GetFrameInfo().width), h = int(frame->GetFrameInfo().height);
        const int x0 = std::max(0, int(e.cx - ex));
        const int y0 = std::max(0, int(e.cy - ey));
        const int x1 = std::min(w, int(ex + e.cx + 1));
        const int y1 = std::min(h, int(ey + e.cy + 1));
        if (x1 <= x0 || y1 <= y0)
            return;
        e.cx -= float(x0);
        e.cy -= float(y0);

        const float k = std::clamp(2 * e.b / e.a, kOpennessMin, kOpennessMax);
        const double s = GetSettings().GetStrength();
        const float across = float(1 + (double(k) - 1) * s);
        const float along = float(1 + (double(across) - 1) * double(std::max(kAlongShareMin, 0.5f * e.b / e.a)));

        FramePtr crop = frame->Clone(IDataVideo::CLONE_SHARED);
        crop->SetRegion(std::uint32_t(x0), std::uint32_t(y0), std::uint32_t(x1 - x0), std::uint32_t(y1 - y0));
        {
            const SettingsEffectRemapping remap([&e, across, along](int x, int y) {
                const float dx = float(x) - e.cx, dy = float(y) - e.cy;
                const float a = (dx * e.cos + dy * e.sin) / e.a;
                const float c = (dy * e.cos - dx * e.sin) / e.b;
                const double squared = double(a) * a + double(c) * c;
                // The box corners lie clearly beyond the fade: no root for them.
                if (squared > kFadeOutSquaredBeyond)
                    return std::make_pair(float(x), float(y));
                const float d = float(std::sqrt(squared));
                if (d > kFadeOut)
                    return std::make_pair(float(x), float(y));
                float fa = along, fc = across;
                if (d >= kInner) {
                    const float t = (d - kInner) / (kFadeOut - kInner);
                    fa = (1 - along) * t + along;
                    fc = (1 - across) * t + across;
                }
                const float ap = a * fa * e.a, cp = c * fc * e.b;
                return std::make_pair(e.cx + ap * e.cos - cp * e.sin, e.cy + ap * e.sin + cp * e.cos);
            });
            remapping_->SetSettings(remap);
        }
        remapping_->Process(crop);
        converter_->Process(crop);
        CopyDataVideo(crop, frame, x0, y0);
    }

    PixFmt format_ = PIX_FMT_NONE;
    const OneInputEffectPtr remapping_;
    const OneInputEffectPtr converter_;
};

} // namespace

OneInputEffectPtr CreateEyeExtending(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new EyeExtending(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
