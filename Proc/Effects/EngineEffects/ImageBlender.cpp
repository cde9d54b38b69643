#include "ColorConvert.h"
#include "Creators.h"
#include "PlaneMat.h"

#include <Paramstore/SettingsEffectImageBlender.h>
#include <PixelKernels/BlendKernels.h>
#include <ProcIface/IBlend.h>

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>

#include <algorithm>

namespace Zantro::Proc::PlatformEffects {

namespace {

struct BlendRule
{
    int alpha;        // opacity, 0 .. 255
    int alphaChannel; // the byte of a pixel that holds alpha, or -1
    bool over;        // alpha grows by the weight instead of staying
    // The mask is the fourth byte of each source pixel, which is also the alpha channel.
    bool maskInSource = false;
};

// The cases the SSE2 kernels cover: whole samples with one weight (planes, or pixels without
// an alpha channel under a constant weight), and four-byte pixels weighted by their own alpha.
bool BlendWithKernels(cv::Mat& dst, const cv::Mat& src, const cv::Mat& mask, const BlendRule& rule)
{
    const auto at = [](auto& m, int y) {
        return m.template ptr<std::uint8_t>(y);
    };
    const auto stride = [](const cv::Mat& m) {
        return std::int32_t(m.step[0]);
    };
    const auto cols = std::uint32_t(dst.cols);
    const auto alpha = std::uint32_t(rule.alpha);
    if (rule.maskInSource) {
        ForRowRanges(dst.rows, [&](int y, int n) {
            BlendPackedAlpha(at(dst, y), stride(dst), at(src, y), stride(src), cols, std::uint32_t(n), alpha);
        });
        return true;
    }
    if (rule.alphaChannel >= 0)
        return false;
    if (mask.empty()) {
        const std::uint32_t bytes = cols * std::uint32_t(dst.channels());
        ForRowRanges(dst.rows, [&](int y, int n) {
            BlendPlaneConstAlpha(at(dst, y), stride(dst), at(src, y), stride(src), bytes, std::uint32_t(n), alpha);
        });
        return true;
    }
    if (dst.channels() != 1)
        return false;
    ForRowRanges(dst.rows, [&](int y, int n) {
        BlendPlaneMaskAlpha(at(dst, y), stride(dst), at(src, y), stride(src), at(mask, y), stride(mask), cols,
                            std::uint32_t(n), alpha);
    });
    return true;
}

// Mixes src into dst (same size, `channels` bytes a pixel), weighted by rule.alpha and, when
// there is one, by mask (one byte a pixel).
void BlendRegion(cv::Mat dst, const cv::Mat& src, const cv::Mat& mask, const BlendRule& rule)
{
    if (BlendWithKernels(dst, src, mask, rule))
        return;
    const int channels = dst.channels();
    cv::parallel_for_(cv::Range(0, dst.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            std::uint8_t* d = dst.ptr<std::uint8_t>(y);
            const std::uint8_t* s = src.ptr<std::uint8_t>(y);
            const std::uint8_t* m = mask.empty() ? nullptr : mask.ptr<std::uint8_t>(y);
            for (int x = 0; x < dst.cols; ++x) {
                const int w = m != nullptr ? Div255(rule.alpha * m[x]) : rule.alpha;
                for (int c = 0; c < channels; ++c, ++d, ++s) {
                    if (c == rule.alphaChannel) {
                        if (rule.over)
                            *d = static_cast<std::uint8_t>(*d + Div255((255 - *d) * w));
                    } else {
                        *d = static_cast<std::uint8_t>(Div255(*d * (255 - w) + *s * w));
                    }
                }
            }
        }
    });
}

// The second input's own mask at its full size: extra alpha plane 0, else its alpha channel,
// else none (an empty matrix).
cv::Mat MaskOf(const IDataVideo& frame)
{
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    const PlaneReadOnly extra = frame.GetExtraAlphaPlane(0);
    if (!extra.IsEmpty()) {
        if (extra.GetWidth() != info.width || extra.GetHeight() != info.height)
            Fail("The blend mask does not have the size of the frame it belongs to");
        return PlaneMat(extra);
    }
    return AlphaMat(frame);
}

// The mask at the resolution of a subsampled plane: extra alpha plane 1 when it has that
// size, else the full mask reduced.
cv::Mat PlaneMask(const IDataVideo& frame, const cv::Mat& mask, cv::Size size, int sw, int sh)
{
    if (mask.empty() || mask.size() == size)
        return mask;
    const PlaneReadOnly extra = frame.GetExtraAlphaPlane(1);
    if (!extra.IsEmpty() && int(extra.GetWidth()) == size.width && int(extra.GetHeight()) == size.height)
        return PlaneMat(extra);
    cv::Mat reduced(size, CV_8U);
    ReducePlane(mask, sw, sh, reduced);
    return reduced;
}

// Floor division by 2^shift, also for negative positions.
int Shifted(int value, int shift)
{
    return value >= 0 ? value >> shift : -((-value + (1 << shift) - 1) >> shift);
}

class ImageBlender final : public TwoInputEffect<SettingsEffectImageBlender, IBlend>
{
public:
    using TwoInputEffectFrame::TwoInputEffectFrame;

    const SettingsEffectImageBlender& GetBlendSettings() const override { return GetSettings(); }
    void SetBlendSettings(const SettingsEffectImageBlender& settings) override { SetSettings(settings); }

protected:
    // Writes into first's pixels, so a first input that is a region of a larger frame blends
    // into that frame.
    void ProcessImpl(FramePtr& first, const ConstFramePtr& second) override
    {
        const SettingsEffectImageBlender& s = GetSettings();
        const int alpha = std::clamp(s.GetAlpha(), 0, 255);
        if (alpha == 0)
            return;
        if (IsPalette(Describe(first->GetPixFmt())))
            first = ConvertFrame(*first, PIX_FMT_BGRA, kDropAlpha, Frames());
        const PixFmt format = first->GetPixFmt();
        const PixFmtDescription& d = Describe(format);
        const bool over = s.GetBlendAlphaMode() == SettingsEffectImageBlender::BLEND_ALPHA_OVER;
        // Four-byte pixels weighted by the second's own alpha channel, which its conversion
        // carries into the fourth byte: the kernel reads the weights there.
        const PixFmtDescription& sd = Describe(second->GetPixFmt());
        const bool maskInSource = !over && !d.IsPlanar() && d.HasAlpha() && d.GetBytesPerPixel(0) == 4 &&
                                  d.GetAlpha().offset == 3 && !sd.IsPlanar() && sd.HasAlpha() &&
                                  second->GetExtraAlphaPlane(0).IsEmpty();
        const cv::Mat mask = maskInSource ? cv::Mat() : MaskOf(*second);
        const boost::intrusive_ptr<const IDataVideo> colour = InFormat(second, format, Frames());

        for (int p = 0; p < d.GetPlaneCount(); ++p) {
            const bool alphaPlane = d.IsPlanar() && p == 3;
            if (alphaPlane && !over)
                continue;
            const cv::Mat src = PlaneMat(colour->GetConstPlane(std::uint8_t(p)), d.GetBytesPerPixel(p));
            cv::Mat dst = PlaneMat(first->GetPlane(std::uint8_t(p)), d.GetBytesPerPixel(p));
            const int sw = IsChromaPlane(d, p) ? d.GetChromaShiftW() : 0;
            const int sh = IsChromaPlane(d, p) ? d.GetChromaShiftH() : 0;
            const int px = Shifted(s.GetPositionX(), sw);
            const int py = Shifted(s.GetPositionY(), sh);
            const cv::Rect onFirst = cv::Rect(px, py, src.cols, src.rows) & cv::Rect(0, 0, dst.cols, dst.rows);
            if (onFirst.empty())
                continue;
            const cv::Rect onSecond = onFirst - cv::Point(px, py);
            const cv::Mat planeMask = PlaneMask(*second, mask, src.size(), sw, sh);
            BlendRule rule{alpha, -1, over, maskInSource};
            if (!d.IsPlanar() && d.HasAlpha())
                rule.alphaChannel = d.GetAlpha().offset;
            if (alphaPlane)
                rule.alphaChannel = 0;
            BlendRegion(dst(onFirst), src(onSecond), planeMask.empty() ? planeMask : planeMask(onSecond), rule);
        }
    }
};

} // namespace

TwoInputPtr CreateImageBlender(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
{
    return new ImageBlender(effects, frames);
}

} // namespace Zantro::Proc::PlatformEffects
