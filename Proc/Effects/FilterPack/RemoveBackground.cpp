#include "CutoutFrames.h"
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectMorphology.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <Paramstore/CropInfo.h>
#include <Paramstore/SettingsEffectAlphaExtractor.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsEffectMidEqualizer.h>
#include <Paramstore/SettingsResizer.h>

#include <opencv2/core.hpp>
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace Zantro::Proc {

namespace {

using Morph = SettingsEffectMorphology;

// The morphologies' element is 2 k + 1 pixels across: one pass reaches k pixels.
constexpr int MORPH_KERNEL_SIZE = 2;

// Turns an image and a foreground mask (non-zero: foreground, the value its opacity) into a
// cut-out: the image inside the mask's bounding box, in PixFmt 28, with the mask (grown or
// shrunk by Morph, merged with the image's alpha, its edge smoothed) as alpha. With a third
// input, a replacement background, and an AdaptValue, the cut-out is first blended with a copy
// of itself whose mid-tones match the area of the background it will cover. The box centre,
// relative to the image, is written back into the settings as PositionX and PositionY.
class RemoveBackground final : public EffectBaseVarInput<SettingsEffectRemoveBackground>
{
public:
    RemoveBackground(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
        : EffectBaseVarInput(effectFactory, frameFactory),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          resizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          blur_(Effects().CreateEffect(SettingsEffectBlur::CLASS_ID, ImplNames::DEFAULT)),
          smoothMorphology_(Effects().CreateEffect(Morph::CLASS_ID, ImplNames::DEFAULT)),
          maskMorphology_(Effects().CreateEffect(Morph::CLASS_ID, ImplNames::DEFAULT)),
          alphaExtractor_(Effects().CreateEffect(SettingsEffectAlphaExtractor::CLASS_ID, ImplNames::DEFAULT)),
          alphaInserter_(Effects().CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT)),
          blender_(Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          equalizer_(Effects().CreateTwoInputEffect(SettingsEffectMidEqualizer::CLASS_ID, ImplNames::DEFAULT))
    {
        equalizer_->SetSettings(SettingsEffectMidEqualizer());
        alphaExtractor_->SetSettings(SettingsEffectAlphaExtractor());
        alphaInserter_->SetSettings(SettingsEffectAlphaInserter());
    }

    using EffectBaseVarInput::SetSettings;
    // Always stored, whatever the stored ones were: the effect changes its positions itself.
    void SetSettings(const SettingsEffectRemoveBackground& settings) override
    {
        EffectBaseVarInput::SetSettings(settings);
        if (settings.GetSmooth() > 0) {
            SettingsEffectBlur blur(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
            blur.SetDevX(1.0);
            blur.SetDevY(1.0);
            blur_->SetSettings(blur);
            smoothMorphology_->SetSettings(Morph(Morph::Operation(1), 1, Morph::Kernel(0), MORPH_KERNEL_SIZE));
        }
        if (const int morph = settings.GetMorph(); morph != 0)
            maskMorphology_->SetSettings(
                Morph(Morph::Operation(morph > 0 ? 2 : 1), std::abs(morph), Morph::Kernel(0), MORPH_KERNEL_SIZE));
    }

protected:
    void ProcessImpl(FramePtr& result, const std::vector<FramePtr>& inputs) override
    {
        Cutout::RequireInputs(inputs, 2, "Background removal");
        SettingsEffectRemoveBackground s = GetSettings();
        const FramePtr& image = inputs[0];
        const FramePtr& mask = inputs[1];

        const CropInfo box = BoundingBox(Cutout::View(*mask));
        if (box.IsEmptyBox())
            FILTERPACK_THROW("The background removal's mask has no foreground pixel");
        const std::uint32_t w = box.right - box.left, h = box.bottom - box.top;

        FramePtr cutout = image->Clone(IDataVideo::CLONE_SHARED);
        cutout->SetRegion(box.left, box.top, w, h);
        // K is the caller's mask until written: a view copies itself before its first write.
        FramePtr k = mask->Clone(IDataVideo::CLONE_VIEW);
        if (const int morph = s.GetMorph(); morph != 0) {
            // The morphology sees the mask as far around the box as it reaches. Beyond the box
            // the mask is empty, as the region's replicated border is, so the box comes out as
            // from the whole mask.
            const CropInfo around = Grown(box, std::abs(morph) * MORPH_KERNEL_SIZE, mask->GetFrameInfo());
            k->SetRegion(around.left, around.top, around.right - around.left, around.bottom - around.top);
            maskMorphology_->Process(k);
            k->SetRegion(box.left - around.left, box.top - around.top, w, h);
        } else {
            k->SetRegion(box.left, box.top, w, h);
        }

        FramePtr alpha = cutout;
        alphaExtractor_->Process(alpha);
        if (alpha)
            MergeMin(*k, *alpha);
        if (const int n = s.GetSmooth(); n > 0)
            k = Smoothed(k, n);

        const FramePtr& background = inputs.size() > 2 ? inputs[2] : nullptr;
        const bool adapt = background && background->GetFrameInfo().width > 0 &&
                           background->GetFrameInfo().height > 0 && s.GetAdaptValue() != 0;
        // The cut-out shares the caller's pixels: anything written into it goes to a copy.
        if (adapt || cutout->GetPixFmt() == PIX_FMT_BGRA)
            cutout = cutout->Clone(IDataVideo::CLONE_DEEP);
        if (adapt)
            AdaptColours(cutout, *background, s);
        converter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_BGRA, true));
        converter_->Process(cutout);
        alphaInserter_->Process(cutout, k);

        const Conf::FrameInfo& size = image->GetFrameInfo();
        s.SetPositionX(double(box.left + box.right) * 0.5 / double(size.width));
        s.SetPositionY(double(box.top + box.bottom) * 0.5 / double(size.height));
        EffectBaseVarInput::SetSettings(s);
        result = cutout;
    }

private:
    // The box of the non-zero pixels, as CropInfo::Apart over each of them would grow it, found
    // from each row's first and last non-zero pixel, in bands of rows side by side.
    static CropInfo BoundingBox(const ByteView& mask)
    {
        CropInfo box = CropInfo::EmptyBox();
        std::mutex merge;
        cv::parallel_for_(cv::Range(0, int(mask.height)), [&](const cv::Range& rows) {
            CropInfo band = CropInfo::EmptyBox();
            for (std::uint32_t y = std::uint32_t(rows.start); y < std::uint32_t(rows.end); ++y) {
                const std::uint8_t* row = mask.At(0, y);
                std::uint32_t first = 0;
                // Eight bytes at a time over the empty stretches of a one-byte mask.
                for (std::uint64_t word = 0;
                     mask.step == 1 && first + 8 <= mask.width && (std::memcpy(&word, row + first, 8), word == 0);)
                    first += 8;
                while (first < mask.width && row[first * mask.step] == 0)
                    ++first;
                if (first == mask.width)
                    continue;
                std::uint32_t last = mask.width - 1;
                for (std::uint64_t word = 0;
                     mask.step == 1 && last >= first + 8 && (std::memcpy(&word, row + last - 7, 8), word == 0);)
                    last -= 8;
                while (row[last * mask.step] == 0)
                    --last;
                band.Apart(first, y);
                band.Apart(last, y);
            }
            const std::lock_guard<std::mutex> lock(merge);
            box = CropInfo::Union(box, band);
        });
        return box;
    }

    // `box` grown by `margin` pixels on every side, within a frame of `size`.
    static CropInfo Grown(const CropInfo& box, int margin, const Conf::FrameInfo& size)
    {
        const auto m = std::uint32_t(margin);
        return CropInfo(box.left > m ? box.left - m : 0, std::min(box.right + m, size.width),
                        box.top > m ? box.top - m : 0, std::min(box.bottom + m, size.height));
    }

    // Plane 0 of a one-byte frame as an OpenCV view, for reading or, once the frame is its own,
    // for writing.
    static cv::Mat MaskMat(IDataVideo& frame)
    {
        const PlaneWritable plane = frame.GetPlane(0);
        return cv::Mat(int(plane.GetHeight()), int(plane.GetWidth()), CV_8U, plane.GetData(),
                       std::size_t(plane.GetPitch()));
    }
    static cv::Mat MaskMat(const IDataVideo& frame)
    {
        const PlaneReadOnly plane = frame.GetConstPlane(0);
        return cv::Mat(int(plane.GetHeight()), int(plane.GetWidth()), CV_8U, const_cast<std::uint8_t*>(plane.GetData()),
                       std::size_t(plane.GetPitch()));
    }

    static void MergeMin(IDataVideo& k, const IDataVideo& alpha)
    {
        cv::Mat out = MaskMat(k);
        cv::min(out, MaskMat(alpha), out);
    }

    // The mean of the mask and n successive erosions of it, rounded down, blurred with a
    // 2-pixel black border.
    FramePtr Smoothed(FramePtr k, int n)
    {
        // 16-bit sums hold up to 257 masks; past that they take 32 bits.
        return n < 257 ? Smoothed<std::uint16_t>(std::move(k), n) : Smoothed<std::uint32_t>(std::move(k), n);
    }

    template <class Sum>
    FramePtr Smoothed(FramePtr k, int n)
    {
        const std::uint32_t w = k->GetFrameInfo().width, h = k->GetFrameInfo().height;
        // Left unset: the first mask writes every sum.
        const std::unique_ptr<Sum[]> sums(new Sum[std::size_t(w) * h]);
        Accumulate(sums.get(), MaskMat(static_cast<const IDataVideo&>(*k)), true);
        for (int i = 0; i < n; ++i) {
            smoothMorphology_->Process(k);
            Accumulate(sums.get(), MaskMat(static_cast<const IDataVideo&>(*k)), false);
        }
        FramePtr padded = Frames().CreateFrameToOverwrite(PIX_FMT_GRAY8, Conf::FrameInfo(w + 4, h + 4, 1, 1));
        cv::Mat all = MaskMat(*padded);
        all.rowRange(0, 2).setTo(0);
        all.rowRange(all.rows - 2, all.rows).setTo(0);
        all.colRange(0, 2).setTo(0);
        all.colRange(all.cols - 2, all.cols).setTo(0);
        // The quotients of 16-bit sums are looked up (no sum exceeds 255 (n + 1)); wider ones
        // are divided.
        const std::uint32_t count = std::uint32_t(n) + 1;
        std::vector<std::uint8_t> quotient;
        if constexpr (sizeof(Sum) == 2) {
            quotient.resize(255 * count + 1);
            for (std::uint32_t v = 0; v < quotient.size(); ++v)
                quotient[v] = std::uint8_t(v / count);
        }
        cv::Mat inner = all(cv::Rect(2, 2, int(w), int(h)));
        cv::parallel_for_(cv::Range(0, int(h)), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const Sum* row = sums.get() + std::size_t(y) * w;
                std::uint8_t* out = inner.ptr<std::uint8_t>(y);
                for (std::uint32_t x = 0; x < w; ++x) {
                    if constexpr (sizeof(Sum) == 2)
                        out[x] = quotient[row[x]];
                    else
                        out[x] = std::uint8_t(row[x] / count);
                }
            }
        });
        blur_->Process(padded);
        padded->SetRegion(2, 2, w, h);
        return padded;
    }

    // Adds `mask` to the sums (row after row, `mask.cols` a row), or starts them with it.
    template <class Sum>
    static void Accumulate(Sum* sums, const cv::Mat& mask, bool first)
    {
        cv::parallel_for_(cv::Range(0, mask.rows), [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const std::uint8_t* m = mask.ptr<std::uint8_t>(y);
                Sum* s = sums + std::size_t(y) * std::size_t(mask.cols);
                int x = 0;
#if CV_SIMD128
                if constexpr (sizeof(Sum) == 2) {
                    for (; x + 16 <= mask.cols; x += 16) {
                        cv::v_uint16x8 low;
                        cv::v_uint16x8 high;
                        cv::v_expand(cv::v_load(m + x), low, high);
                        if (!first) {
                            low += cv::v_load(s + x);
                            high += cv::v_load(s + x + 8);
                        }
                        cv::v_store(s + x, low);
                        cv::v_store(s + x + 8, high);
                    }
                }
#endif
                for (; x < mask.cols; ++x)
                    s[x] = Sum(first ? m[x] : s[x] + m[x]);
            }
        });
    }

    // Blends into cutout, at AdaptValue percent, its copy whose mid-tones match the area of
    // background selected by the stored position and scale.
    void AdaptColours(FramePtr& cutout, const IDataVideo& background, const SettingsEffectRemoveBackground& s)
    {
        const Conf::FrameInfo& info = cutout->GetFrameInfo();
        const double w = info.width, h = info.height;
        const double bw = background.GetFrameInfo().width, bh = background.GetFrameInfo().height;
        const double fit = std::min({bw / (s.GetScaleX() * w), bh / (s.GetScaleY() * h), 1.0});
        const double cw = std::floor(s.GetScaleX() * w * fit + 0.5);
        const double ch = std::floor(s.GetScaleY() * h * fit + 0.5);
        const double x0 =
            std::min(std::max(bw - cw, 0.0), std::trunc(std::max(0.0, bw * s.GetPositionX() - std::floor(cw / 2))));
        const double y0 =
            std::min(std::max(bh - ch, 0.0), std::trunc(std::max(0.0, bh * s.GetPositionY() - std::floor(ch / 2))));
        FramePtr area = background.Clone(IDataVideo::CLONE_SHARED);
        area->SetRegion(std::uint32_t(x0), std::uint32_t(y0), std::uint32_t(std::min(bw - x0, cw)),
                        std::uint32_t(std::min(bh - y0, ch)));

        SettingsResizer resize;
        resize.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
        resize.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
        resize.SetOutputFrameInfo(Conf::FrameInfo(std::uint32_t(std::floor(1.05 * w + 0.5)),
                                                  std::uint32_t(std::floor(1.05 * h + 0.5)), info.aspectNum,
                                                  info.aspectDen));
        resize.SetOddWidthAllowed(true);
        resize.SetOddHeightAllowed(true);
        resize.SetResizeMethod(SettingsResizer::METHOD_FAST_BILINEAR);
        resizer_->SetSettings(resize);
        resizer_->Process(area);

        FramePtr equalized = cutout->Clone(IDataVideo::CLONE_VIEW);
        equalizer_->Process(equalized, area);
        converter_->SetSettings(SettingsColorspaceConverter(cutout->GetPixFmt(), true));
        converter_->Process(equalized);
        blender_->SetSettings(SettingsEffectImageBlender(0, 0, s.GetAdaptValue() * 255 / 100,
                                                         SettingsEffectImageBlender::BLEND_ALPHA_OVER));
        blender_->Process(cutout, equalized);
    }

    const OneInputEffectPtr converter_;
    const OneInputEffectPtr resizer_;
    const OneInputEffectPtr blur_;
    const OneInputEffectPtr smoothMorphology_;
    const OneInputEffectPtr maskMorphology_;
    const OneInputEffectPtr alphaExtractor_;
    const TwoInputEffectPtr alphaInserter_;
    const TwoInputEffectPtr blender_;
    const TwoInputEffectPtr equalizer_;
};

} // namespace

VarInputEffectPtr CreateRemoveBackground(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new RemoveBackground(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
