/*
 * Changes the saturation of RGB pixels in place, dull colours more than vivid ones. ProcessImpl
 * scales the setting to -1 to 1 and hands out rows to VibranceRow, which sends blocks of sixteen
 * pixels through VibranceLanes where 128-bit SIMD is available and the remaining ones through
 * VibrancePixel. The formula stands in both, so a change to one has to be made in the other, or
 * the end of a row would differ from the rest.
 */
#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <EffectParams/SettingsEffectVibrance.h>

#include <opencv2/core.hpp>
#include <opencv2/core/hal/intrin.hpp>

#include <algorithm>
#include <array>

namespace Zantro::Proc::PlatformEffects {

namespace {

// A pixel's distance from its grey grows by strength times how little saturated it already is.
inline void VibrancePixel(std::uint8_t* p, float strength, RgbOrder o)
{
    const int hi = std::max({p[o.r], p[o.g], p[o.b]}), lo = std::min({p[o.r], p[o.g], p[o.b]});
    const float grey = 0.114f * p[o.b] + 0.587f * p[o.g] + 0.299f * p[o.r];
    // The gain runs from 1 + strength for a nearly grey pixel down to 1 for a spread of 255. Red
    // 200 with green and blue 100 at strength 0.5 has a grey of 129.9 and a gain of about 1.304,
    // so red becomes 221 and the others 91.
    const float gain = 1.0f + strength * (1.0f - (hi - lo) / 255.0f);
    // The spread and the grey are taken before this loop, as it overwrites the channels they come
    // from.
    for (const int c : {o.r, o.g, o.b})
        p[c] = cv::saturate_cast<std::uint8_t>(grey + (p[c] - grey) * gain);
}

#if CV_SIMD128
using Quarters = std::array<cv::v_float32x4, 4>;

// Bytes become floats by way of 16 and 32 bits, four pixels to a quarter in their order. Reading
// the lanes as signed changes nothing, since the values are at most 255.
Quarters Widen(const cv::v_uint8x16& v)
{
    cv::v_uint16x8 lo, hi;
    cv::v_expand(v, lo, hi);
    cv::v_uint32x4 a, b, c, d;
    cv::v_expand(lo, a, b);
    cv::v_expand(hi, c, d);
    return {cv::v_cvt_f32(cv::v_reinterpret_as_s32(a)), cv::v_cvt_f32(cv::v_reinterpret_as_s32(b)),
            cv::v_cvt_f32(cv::v_reinterpret_as_s32(c)), cv::v_cvt_f32(cv::v_reinterpret_as_s32(d))};
}

// Rounds to nearest even and saturates to bytes, as saturate_cast does.
cv::v_uint8x16 Narrow(const Quarters& q)
{
    // The first packing goes to signed 16 bits, so negative results survive until the second one
    // turns them into 0.
    return cv::v_pack_u(cv::v_pack(cv::v_round(q[0]), cv::v_round(q[1])),
                        cv::v_pack(cv::v_round(q[2]), cv::v_round(q[3])));
}

// Sixteen pixels whose channels are in c: the lanes repeat the pixel formula's operations in
// its order, so both give the same bytes.
void VibranceLanes(std::array<cv::v_uint8x16, 4>& c, float strength, RgbOrder o)
{
    // Taken in bytes without loss: the largest channel is never below the smallest.
    const cv::v_uint8x16 spread =
        cv::v_max(cv::v_max(c[o.r], c[o.g]), c[o.b]) - cv::v_min(cv::v_min(c[o.r], c[o.g]), c[o.b]);
    const Quarters r = Widen(c[o.r]), g = Widen(c[o.g]), b = Widen(c[o.b]), s = Widen(spread);
    const cv::v_float32x4 one = cv::v_setall_f32(1.0f), amount = cv::v_setall_f32(strength);
    Quarters outR, outG, outB;
    for (int q = 0; q < 4; ++q) {
        const cv::v_float32x4 grey =
            cv::v_setall_f32(0.114f) * b[q] + cv::v_setall_f32(0.587f) * g[q] + cv::v_setall_f32(0.299f) * r[q];
        const cv::v_float32x4 gain = one + amount * (one - s[q] / cv::v_setall_f32(255.0f));
        outR[q] = grey + (r[q] - grey) * gain;
        outG[q] = grey + (g[q] - grey) * gain;
        outB[q] = grey + (b[q] - grey) * gain;
    }
    // Only the colour lanes are replaced; with four channels the remaining one is stored as it was
    // loaded.
    c[o.r] = Narrow(outR);
    c[o.g] = Narrow(outG);
    c[o.b] = Narrow(outB);
}
#endif

// The channel count is a template parameter because it selects the load and store calls and the
// step between pixels at compile time.
template <int Channels>
void VibranceRow(std::uint8_t* p, int width, float strength, RgbOrder o)
{
    int x = 0;
#if CV_SIMD128
    std::array<cv::v_uint8x16, 4> c;
    // Whole blocks only, so nothing past the row is touched: a width of 50 takes three blocks and
    // leaves two pixels to the loop below.
    for (; x + 16 <= width; x += 16, p += 16 * Channels) {
        if constexpr (Channels == 3)
            cv::v_load_deinterleave(p, c[0], c[1], c[2]);
        else
            cv::v_load_deinterleave(p, c[0], c[1], c[2], c[3]);
        VibranceLanes(c, strength, o);
        if constexpr (Channels == 3)
            cv::v_store_interleave(p, c[0], c[1], c[2]);
        else
            cv::v_store_interleave(p, c[0], c[1], c[2], c[3]);
    }
#endif
    // Without SIMD, x is still 0 here and this loop does the whole row.
    for (; x < width; ++x, p += Channels)
        VibrancePixel(p, strength, o);
}

// Saturation change that favours the dull colours.
class Vibrance final : public OneInputEffect<SettingsEffectVibrance>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const float strength = std::clamp(GetSettings().GetStrength(), -100, 100) / 100.0f;
        frame = ProcessInRgb(*frame, Frames(), [&](cv::Mat& pixels, RgbOrder o) {
            const int channels = pixels.channels();
            // A pixel depends on no other, so the rows can be split into any ranges.
            ForRowRanges(pixels.rows, [&](int first, int count) {
                for (int y = first; y < first + count; ++y)
                    if (channels == 3)
                        VibranceRow<3>(pixels.ptr<std::uint8_t>(y), pixels.cols, strength, o);
                    else
                        VibranceRow<4>(pixels.ptr<std::uint8_t>(y), pixels.cols, strength, o);
            });
        });
    }
};

} // namespace

OneInputPtr CreateVibrance(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new Vibrance(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
