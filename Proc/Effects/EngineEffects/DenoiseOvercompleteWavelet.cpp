#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectDenoiseOvercompleteWavelet.h>

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The deviation of white noise of deviation 1 in the detail planes of the B3-spline a trous
// transform, level by level; deeper levels keep halving.
constexpr std::array<double, 5> kNoiseAtLevel = {0.890, 0.201, 0.086, 0.042, 0.021};

double NoiseAtLevel(int level)
{
    return level < int(kNoiseAtLevel.size())
               ? kNoiseAtLevel[std::size_t(level)]
               : kNoiseAtLevel.back() / double(1 << (level - int(kNoiseAtLevel.size()) + 1));
}

// The B3 spline's taps, the outer pair, the inner pair and the centre.
constexpr float kOuter = 1.f / 16, kInner = 4.f / 16, kCentre = 6.f / 16;

// out[i] = the B3 spline over m2..p2 (the samples two taps before to two after), for n samples.
void Spline(const float* m2, const float* m1, const float* c, const float* p1, const float* p2, float* out, int n)
{
    int i = 0;
#if CV_SIMD
    const cv::v_float32 outer = cv::vx_setall_f32(kOuter), inner = cv::vx_setall_f32(kInner),
                        centre = cv::vx_setall_f32(kCentre);
    for (; i + cv::v_float32::nlanes <= n; i += cv::v_float32::nlanes) {
        const cv::v_float32 sum =
            cv::v_fma(cv::vx_load(m2 + i) + cv::vx_load(p2 + i), outer,
                      cv::v_fma(cv::vx_load(m1 + i) + cv::vx_load(p1 + i), inner, cv::vx_load(c + i) * centre));
        cv::v_store(out + i, sum);
    }
#endif
    for (; i < n; ++i)
        out[i] = (m2[i] + p2[i]) * kOuter + ((m1[i] + p1[i]) * kInner + c[i] * kCentre);
}

// The index that cv::BORDER_REFLECT reads for i in a line of n samples; the taps reach at most
// half a line past an edge.
int Reflect(int i, int n)
{
    return i < 0 ? -i - 1 : i >= n ? 2 * n - i - 1 : i;
}

// One level of the a trous transform on a plane of floats: `next` is `smooth` filtered by the
// B3 spline with taps `step` apart (the edges reflected), and `sum` gains the level's detail,
// smooth - next, shrunk softly by `threshold`. `rows` holds the horizontal pass. Rows are
// shared among threads.
void Level(const cv::Mat& smooth, cv::Mat& rows, cv::Mat& next, cv::Mat& sum, int step, float threshold)
{
    const int width = smooth.cols, height = smooth.rows;
    cv::parallel_for_(cv::Range(0, height), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            const float* in = smooth.ptr<float>(y);
            float* out = rows.ptr<float>(y);
            // The samples whose taps all lie in the row, then those near an edge.
            const int inside = std::max(0, width - 4 * step);
            if (inside > 0)
                Spline(in, in + step, in + 2 * step, in + 3 * step, in + 4 * step, out + 2 * step, inside);
            const auto edge = [&](int x) {
                const auto at = [&](int k) {
                    return in[Reflect(x + k * step, width)];
                };
                out[x] = (at(-2) + at(2)) * kOuter + ((at(-1) + at(1)) * kInner + at(0) * kCentre);
            };
            for (int x = 0; x < (inside > 0 ? 2 * step : width); ++x)
                edge(x);
            for (int x = 2 * step + inside; inside > 0 && x < width; ++x)
                edge(x);
        }
    });
    cv::parallel_for_(cv::Range(0, height), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y) {
            const auto row = [&](int k) {
                return rows.ptr<float>(Reflect(y + k * step, height));
            };
            float* out = next.ptr<float>(y);
            Spline(row(-2), row(-1), row(0), row(1), row(2), out, width);
            const float* before = smooth.ptr<float>(y);
            float* total = sum.ptr<float>(y);
            // Soft shrinkage, sign(d) * max(|d| - t, 0), as d less d clamped to [-t, t].
            for (int x = 0; x < width; ++x) {
                const float detail = before[x] - out[x];
                total[x] += detail - std::min(std::max(detail, -threshold), threshold);
            }
        }
    });
}

// One plane denoised by the undecimated (a trous) wavelet transform: each level's detail, the
// difference of two B3-spline smoothings whose taps lie 2^level apart, is shrunk softly by a
// threshold that follows the noise expected at that level, and the plane is summed back.
// `levelDone` hears of each level and may throw to stop.
template <class LevelDone>
void DenoisePlane(const cv::Mat& src, cv::Mat& dst, int depth, double strength, const LevelDone& levelDone)
{
    const double threshold0 = strength / 4.0 / kNoiseAtLevel[0];
    cv::Mat smooth;
    src.convertTo(smooth, CV_32F);
    cv::Mat sum = cv::Mat::zeros(src.size(), CV_32F);
    cv::Mat rows(src.size(), CV_32F);
    cv::Mat next(src.size(), CV_32F);
    for (int level = 0; level < depth; ++level) {
        Level(smooth, rows, next, sum, 1 << level, float(threshold0 * NoiseAtLevel(level)));
        std::swap(smooth, next);
        levelDone();
    }
    sum += smooth;
    sum.convertTo(dst, CV_8U);
}

// Wavelet shrinkage of the luma and the two chroma planes of the frame's full-range luma/chroma
// form, with their own strengths, one plane after another (four floats a pixel of working
// memory); the levels stop where a level's reach passes the frame.
class DenoiseOvercompleteWavelet final : public OneInputEffect<SettingsEffectDenoiseOvercompleteWavelet>
{
public:
    using OneInputEffectFrame::OneInputEffectFrame;

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const SettingsEffectDenoiseOvercompleteWavelet& s = GetSettings();
        const PixFmt format = frame->GetPixFmt();
        const PixFmtDescription& d = Describe(format);
        const bool alpha = d.HasAlpha() || IsPalette(d);
        const PixFmt work = alpha ? PIX_FMT_YUVA444P : PIX_FMT_YUVJ444P;
        const auto yuv = InFormat(frame, work, Frames());
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        int depth = s.GetDepth();
        while (depth > 1 && (4 << (depth - 1)) >= int(std::min(info.width, info.height)))
            --depth;
        const auto strength = [&](int plane) {
            return plane > 2 ? 0.0 : plane == 0 ? s.GetLumaStrength() : s.GetChromaStrength();
        };
        // A step a level of each plane denoised; a stop request between two leaves the frame
        // as it was.
        const auto& progress = GetProgressController();
        if (progress) {
            long long steps = 0;
            for (int plane = 0; plane < 3; ++plane)
                steps += strength(plane) > 0.0 ? depth : 0;
            progress->SetMaximum(steps);
            progress->SetProgress(0);
        }
        const auto levelDone = [&] {
            if (!progress)
                return;
            progress->IncProgress(1);
            if (progress->CheckForStop())
                Fail("Denoising was cancelled");
        };
        FramePtr out = Frames().CreateFrameToOverwrite(work, info);
        MapPlanes(*yuv, *out, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
            if (strength(plane) <= 0.0)
                src.copyTo(dst);
            else
                DenoisePlane(src, dst, depth, strength(plane), levelDone);
        });
        frame = format == work || IsPalette(d) ? out : ConvertFrame(*out, format, kDropAlpha, Frames());
    }
};

} // namespace

OneInputPtr CreateDenoiseOvercompleteWavelet(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new DenoiseOvercompleteWavelet(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
