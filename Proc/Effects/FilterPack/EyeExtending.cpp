#include "EffectCreators.h"

#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectRemapping.h>
#include <ProcIface/IChangedRegion.h>

#include <opencv2/core/hal/intrin.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc {

namespace {

constexpr float kFadeOut = 3;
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

// The source positions of one row of the box around an eye. Only the row's chord of the fade
// ellipse (a pixel wider either way for rounding) is worked out; it runs in vector lanes, as
// its square root and products are most of what a slider step costs.
void WarpRow(const EyeEllipse& e, float along, float across, int y, int width, float* columns, float* rows)
{
    const float dy = float(y) - e.cy;
    const auto own = [columns, rows, y](int from, int to) {
        for (int x = from; x < to; ++x) {
            columns[x] = float(x);
            rows[x] = float(y);
        }
    };
    const double ca = double(e.cos) / e.a, sa = double(e.sin) / e.a;
    const double cb = double(e.cos) / e.b, sb = double(e.sin) / e.b;
    const double qa = ca * ca + sb * sb, qb = 2 * double(dy) * (ca * sa - sb * cb);
    const double qc = double(dy) * dy * (sa * sa + cb * cb) - double(kFadeOut) * kFadeOut;
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0) {
        own(0, width);
        return;
    }
    const double root = std::sqrt(disc);
    int x = std::clamp(int(std::floor(double(e.cx) + (-qb - root) / (2 * qa))) - 1, 0, width);
    const int end = std::clamp(int(std::ceil(double(e.cx) + (-qb + root) / (2 * qa))) + 2, x, width);
    own(0, x);
    own(end, width);

    // In the inner ellipse the factors are `along` and `across`; to the fade they ease to 1,
    // where the position is the pixel's own.
    const float inverseA = 1 / e.a, inverseB = 1 / e.b, inverseSpan = 1 / (kFadeOut - kInner);
    const float alongA = e.a, acrossB = e.b;
    const auto source = [&](int x, float& column, float& row) {
        column = float(x);
        row = float(y);
        const float dx = float(x) - e.cx;
        const float a = (dx * e.cos + dy * e.sin) * inverseA;
        const float c = (dy * e.cos - dx * e.sin) * inverseB;
        const float d = std::sqrt(a * a + c * c);
        if (!(d < kFadeOut))
            return;
        const float t = std::clamp((d - kInner) * inverseSpan, 0.0f, 1.0f);
        const float ap = a * ((1 - along) * t + along) * alongA, cp = c * ((1 - across) * t + across) * acrossB;
        column = e.cx + ap * e.cos - cp * e.sin;
        row = e.cy + ap * e.sin + cp * e.cos;
    };
#if CV_SIMD128
    const cv::v_float32x4 lanes(0, 1, 2, 3), cosv = cv::v_setall_f32(e.cos), sinv = cv::v_setall_f32(e.sin);
    const cv::v_float32x4 dysin = cv::v_setall_f32(dy * e.sin), dycos = cv::v_setall_f32(dy * e.cos);
    const cv::v_float32x4 ia = cv::v_setall_f32(inverseA), ib = cv::v_setall_f32(inverseB);
    const cv::v_float32x4 inner = cv::v_setall_f32(kInner), span = cv::v_setall_f32(inverseSpan);
    const cv::v_float32x4 zero = cv::v_setzero_f32(), one = cv::v_setall_f32(1), fade = cv::v_setall_f32(kFadeOut);
    const cv::v_float32x4 alongv = cv::v_setall_f32(along), acrossv = cv::v_setall_f32(across);
    const cv::v_float32x4 semiA = cv::v_setall_f32(alongA), semiB = cv::v_setall_f32(acrossB);
    const cv::v_float32x4 cx = cv::v_setall_f32(e.cx), cy = cv::v_setall_f32(e.cy), rowv = cv::v_setall_f32(float(y));
    for (; x + 4 <= end; x += 4) {
        const cv::v_float32x4 own = cv::v_setall_f32(float(x)) + lanes;
        const cv::v_float32x4 dx = own - cx;
        const cv::v_float32x4 a = (dx * cosv + dysin) * ia;
        const cv::v_float32x4 c = (dycos - dx * sinv) * ib;
        const cv::v_float32x4 d = cv::v_sqrt(a * a + c * c);
        const cv::v_float32x4 t = cv::v_min(cv::v_max((d - inner) * span, zero), one);
        const cv::v_float32x4 ap = a * ((one - alongv) * t + alongv) * semiA;
        const cv::v_float32x4 cp = c * ((one - acrossv) * t + acrossv) * semiB;
        const cv::v_float32x4 inside = d < fade;
        cv::v_store(columns + x, cv::v_select(inside, cx + ap * cosv - cp * sinv, own));
        cv::v_store(rows + x, cv::v_select(inside, cy + ap * sinv + cp * cosv, rowv));
    }
#endif
    for (; x < end; ++x)
        source(x, columns[x], rows[x]);
}

// Enlarges both eyes: inside 1.2 times an ellipse fitted to each eye the picture is magnified,
// more across the eye than along it, fading out linearly to 3 times the ellipse. Only the
// boxes around the eyes are written, in place: a caller keeping the frame restores just them.
class EyeExtending final : public EffectBaseOneInput<SettingsEffectEyeExtending>, public IChangedRegion
{
public:
    EyeExtending(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          remapping_(Effects().CreateEffect(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {}

    bool GetChangedRegion(Box& box) const override
    {
        box = changed_;
        return true;
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        changed_ = Box();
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
            const SettingsEffectRemapping remap([&e, across, along](int y, int width, float* columns, float* rows) {
                WarpRow(e, along, across, y, width, columns, rows);
            });
            remapping_->SetSettings(remap);
        }
        remapping_->Process(crop);
        converter_->Process(crop);
        CopyDataVideo(crop, frame, x0, y0);
        // The copy may start a chroma sample (two pixels at most) up and left of the box.
        Include(x0 & ~1, y0 & ~1, x1, y1);
    }

    void Include(int x0, int y0, int x1, int y1)
    {
        if (changed_.width > 0) {
            x0 = std::min(x0, int(changed_.x));
            y0 = std::min(y0, int(changed_.y));
            x1 = std::max(x1, int(changed_.x + changed_.width));
            y1 = std::max(y1, int(changed_.y + changed_.height));
        }
        changed_ = Box{std::uint32_t(x0), std::uint32_t(y0), std::uint32_t(x1 - x0), std::uint32_t(y1 - y0)};
    }

    PixFmt format_ = PIX_FMT_NONE;
    Box changed_;
    const OneInputEffectPtr remapping_;
    const OneInputEffectPtr converter_;
};

} // namespace

OneInputEffectPtr CreateEyeExtending(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new EyeExtending(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
