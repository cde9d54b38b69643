/*
 * Simulates lens blur on RGB frames with a chain of helper effects around a float convolution.
 * Each frame is reduced, PrepareKernel makes sure a kernel fits that reduced size, and the
 * convolved picture is scaled back up. BuildHighlightMask then turns the blurred copy's brightness
 * into the weight of the sharp frame, and the blender puts the two together. Kernel, resizer
 * settings and float buffers are kept between frames, and the kernel has to be ready before its
 * size is compared with the frame and its sum is used.
 */
#include "BokehConvolution.h"
#include "EffectCreators.h"
#include "StyliseSupport.h"

#include <EffectParams/SettingsEffectBlurBokeh.h>
#include <EffectParams/SettingsEffectVideoGenerator.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectImageBlender.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Zantro::Proc {

namespace {

// Opacity of the unblurred frame over the blurred copy: 255 at strength 0, 0 at 1.
int StrengthAlpha(double strength)
{
    // A strength of 0.25 gives 191.25, cut to 191. Values outside 0 to 1 end at 255 or 0.
    return int(std::clamp(std::trunc(255.0 - 255.0 * strength), 0.0, 255.0));
}

// The out-of-focus blur of a lens: a copy reduced towards 512 x 512 is convolved with a bokeh
// shape, highlights of both brightened so that bright spots become bright shapes, scaled back
// and laid under the frame through a mask of its own brightness.
class BlurBokeh final : public EffectBaseCSCOneInput<SettingsEffectBlurBokeh>
{
public:
    BlurBokeh(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseCSCOneInput(std::move(effectFactory), std::move(frameFactory)),
          generator_(Effects().CreateEffect(SettingsEffectVideoGenerator::CLASS_ID, ImplNames::DEFAULT)),
          greyConverter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          upResizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          downResizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          kernelResizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          blender_(Effects().CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          extractor_(Effects().CreateEffect(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT))
    {
        // One byte per pixel is what both users of this converter rely on: PrepareKernel for the
        // shape and BuildHighlightMask for the blurred copy.
        greyConverter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
        extractor_->SetSettings(SettingsEffectExtraAlphaExtractor(PIX_FMT_RGB24));
    }

    void SetSettings(const SettingsEffectBlurBokeh& settings) override
    {
        EffectBaseCSCOneInput::SetSettings(settings);
        generator_->SetSettings(GetSettings().GetBokeh());
        blender_->SetSettings(SettingsEffectImageBlender(0, 0, StrengthAlpha(GetSettings().GetStrength()),
                                                         SettingsEffectImageBlender::BLEND_ALPHA_OVER));
    }

    void Reset() override
    {
        EffectBaseCSCOneInput::Reset();
        kernelReady_ = false;
    }

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override
    {
        // The pixel loops count on three 8-bit channels per pixel. Channel order does not matter
        // to them, as each channel is treated alike.
        static const std::vector<PixFmt> formats{PIX_FMT_RGB24, PIX_FMT_BGR24};
        return formats;
    }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr&) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        // The resizers depend on the frame's geometry alone, so they are set up again just when it
        // changes.
        if (info != geometry_) {
            geometry_ = info;
            downResizer_->SetSettings(ResizeTo(Conf::FrameInfo(512, 512, info.aspectNum, info.aspectDen),
                                               SettingsResizer::CUSTOM_KEEP_PROPORTIONS,
                                               SettingsResizer::METHOD_FAST_BILINEAR));
            upResizer_->SetSettings(
                ResizeTo(EvenGeometry(info), SettingsResizer::CUSTOM_EXACT, SettingsResizer::METHOD_BICUBLIN));
        }
        // The reduction works on a clone, because the frame itself is needed at full size for the
        // blend at the end.
        FramePtr working = frame->Clone(IDataVideo::CLONE_VIEW);
        downResizer_->Process(working);
        PrepareKernel(*working);
        const std::uint32_t w = working->GetFrameInfo().width, h = working->GetFrameInfo().height;
        const std::uint32_t kw = kernelInfo_.width, kh = kernelInfo_.height;
        // The kernel must be strictly smaller than the reduced frame in both directions. A large
        // size setting or a very long, narrow picture ends here with an exception.
        if (w <= kw || h <= kh)
            BOOST_THROW_EXCEPTION(EffectException() << TranscodingErrorCode(TRANSCODING_ERROR_SOURCE_TOO_SMALL)
                                                    << TagCallStack(GetCallStack()));

        const SettingsEffectBlurBokeh& s = GetSettings();
        const std::size_t rowFloats = std::size_t(w) * 3;
        std::vector<float>& image = image_;
        image.resize(rowFloats * h);
        const PlaneReadOnly source = working->GetConstPlane(0);
        const float imageThreshold = float(s.GetImageThreshold()), imageGain = float(s.GetImageGain());
        for (std::uint32_t y = 0; y < h; ++y) {
            const std::uint8_t* row = source.GetOffsetPtr(0, y);
            float* out = image.data() + y * rowFloats;
            for (std::size_t n = 0; n < rowFloats; ++n) {
                float v = float(row[n]) / 255.0f;
                // Values lifted above 1 are kept as floats, which is what lets a small highlight
                // stay bright once spread over the shape. With threshold 0.8 and gain 2, 0.9
                // becomes 1.8, while 0.7 stays as it is.
                out[n] = v > imageThreshold ? v * imageGain : v;
            }
        }
        const std::vector<float>& sum = convolution_.Run(image, w, h, kernel_, kw, kh);

        FramePtr blurred = Frames().CreateFrameToOverwrite(working->GetPixFmt(), working->GetFrameInfo());
        const PlaneWritable target = blurred->GetPlane(0);
        // The result has its own row length in floats, whereas the input rows are packed at w * 3.
        // Mixing up the two would shear the picture.
        const std::size_t pitch = BokehRowPitch(w);
        for (std::uint32_t y = 0; y < h; ++y) {
            std::uint8_t* row = target.GetOffsetPtr(0, y);
            const float* a = sum.data() + y * pitch;
            for (std::size_t n = 0; n < rowFloats; ++n) {
                // The kernel's weights do not add up to 1, so their sum is divided out here to
                // keep flat areas at their brightness. An all-black shape has sum 0 and gives
                // black instead of a division by zero.
                const float v = kernelSum_ == 0.0f ? 0.0f : a[n] * 255.0f / kernelSum_;
                const double r = std::trunc(double(v) + 0.5);
                // The clamp is needed because brightened highlights can pass 255: 1.8 over a whole
                // flat area would come out as 459.
                row[n] = std::uint8_t(std::clamp(r, 0.0, 255.0));
            }
        }
        upResizer_->Process(blurred);
        // The resizer's target came from EvenGeometry, so the picture is brought to the frame's
        // own width and height before mask and blend.
        CropTo(*blurred, info.width, info.height);

        FramePtr grey = blurred->Clone(IDataVideo::CLONE_VIEW);
        greyConverter_->Process(grey);
        BuildHighlightMask(*grey);
        FramePtr alpha = grey;
        extractor_->Process(alpha);
        // The input is laid over the blurred copy; the caller's frame object keeps no planes.
        frame = frame->Clone(IDataVideo::CLONE_VIEW);
        AttachMask(*frame, *grey, *alpha);
        blender_->Process(blurred, frame);
        frame = blurred;
    }

private:
    // The shape scaled to size times the working frame's shorter side, in grey, its highlights
    // brightened, turned by 180 degrees. Kept until the settings or that side change: a second
    // picture of another shape needs a kernel of its own size.
    void PrepareKernel(const IDataVideo& working)
    {
        const std::uint32_t e = std::min(working.GetFrameInfo().width, working.GetFrameInfo().height);
        if (kernelReady_ && e == kernelSide_)
            return;
        // Cleared first and set again as the last step: if a helper throws in between, the next
        // frame builds the kernel anew instead of using half of one.
        kernelReady_ = false;
        FramePtr shape;
        generator_->Process(shape);
        const Conf::FrameInfo& shapeInfo = shape->GetFrameInfo();
        const std::uint32_t m = std::min(shapeInfo.width, shapeInfo.height);
        SettingsResizer scale;
        scale.SetResizeMode(SettingsResizer::RESIZE_BY_SCALE);
        // Size is relative to the reduced frame, so the blur covers the same share of the picture
        // at any input resolution. With size 0.1, a shorter side of 288 and a shape of 100, the
        // factor is 0.288 and the shape shrinks to about 29 pixels.
        scale.SetScaleFactor(GetSettings().GetSize() * e / m);
        scale.SetResizeMethod(SettingsResizer::METHOD_BICUBLIN);
        kernelResizer_->SetSettings(scale);
        kernelResizer_->Process(shape);
        kernelInfo_ = shape->GetFrameInfo();
        greyConverter_->Process(shape);
        const std::size_t count = std::size_t(kernelInfo_.width) * kernelInfo_.height;
        kernel_.assign(count, 0.0f);
        kernelSum_ = 0.0f;
        const float threshold = float(GetSettings().GetBokehThreshold()), gain = float(GetSettings().GetBokehGain());
        const PlaneReadOnly plane = shape->GetConstPlane(0);
        std::size_t index = count;
        for (std::uint32_t y = 0; y < kernelInfo_.height; ++y) {
            const std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < kernelInfo_.width; ++x) {
                float v = float(row[x]) / 255.0f;
                if (v > threshold)
                    v *= gain;
                // Filling from the back turns the shape by 180 degrees: in a 3 x 2 kernel the
                // pixel (0, 0) goes to index 5 and (2, 1) to index 0.
                kernel_[--index] = v;
                kernelSum_ += v;
            }
        }
        kernelSide_ = e;
        kernelReady_ = true;
    }

    // The weight of the unblurred frame: 255 up to the threshold's point between the dark and
    // the bright end of the blurred copy's brightness, falling from there to the strength's
    // opacity at the bright end, and on towards 0.
    void BuildHighlightMask(IDataVideo& grey) const
    {
        const PlaneWritable plane = grey.GetPlane(0);
        std::array<std::uint64_t, 256> histogram{};
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                ++histogram[row[x]];
        }
        // The dark and bright ends ignore the outermost 5 percent of pixels, so a few extreme ones
        // do not set the range. Of 1000 pixels, 50 have to be counted from each end.
        const auto cutoff =
            std::uint64_t(double(std::uint64_t(grey.GetFrameInfo().width) * grey.GetFrameInfo().height) * 0.05);
        int lo = 0;
        // Stops at the first level where the count reaches the cutoff; the bound on lo keeps the
        // index inside the table.
        for (std::uint64_t sum = histogram[0]; sum < cutoff && lo < 255;)
            sum += histogram[std::size_t(++lo)];
        int hi = 255;
        for (std::uint64_t sum = histogram[255]; sum < cutoff && hi > 0;)
            sum += histogram[std::size_t(--hi)];
        // Outside 0 .. 1 the start would leave the curve's table.
        const double threshold = std::clamp(GetSettings().GetThreshold(), 0.0, 1.0);
        // With lo 20, hi 220 and threshold 0.5 the fall starts at 120.
        const int start = lo + int(std::round(threshold * (hi - lo)));
        std::array<std::uint8_t, 256> curve;
        curve.fill(255);
        // With a flat picture or threshold 1, start meets hi; the curve then stays at 255, and hi
        // - start never divides as 0.
        if (start < hi) {
            const int u = StrengthAlpha(GetSettings().GetStrength());
            // With start 120, hi 220 and opacity 55, level 170 gives 255 + 50 * -200 / 100 = 155
            // and level 220 gives 55. Level 255 would give -15 and is clamped to 0.
            for (int v = start; v < 256; ++v)
                curve[std::size_t(v)] = std::uint8_t(std::clamp(255 + (v - start) * (u - 255) / (hi - start), 0, 255));
        }
        // The mask replaces the grey values in place, so this pass has to come after the histogram
        // is complete.
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
            std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = curve[row[x]];
        }
    }

    bool kernelReady_ = false;
    std::vector<float> kernel_;
    Conf::FrameInfo kernelInfo_;
    float kernelSum_ = 0.0f;
    // Shorter side of the reduced frame the kernel was built for; it has a meaning just while
    // kernelReady_ is set.
    std::uint32_t kernelSide_ = 0;
    const OneInputEffectPtr generator_;
    const OneInputEffectPtr greyConverter_;
    const OneInputEffectPtr upResizer_;
    const OneInputEffectPtr downResizer_;
    const OneInputEffectPtr kernelResizer_;
    const TwoInputEffectPtr blender_;
    const OneInputEffectPtr extractor_;
    Conf::FrameInfo geometry_;
    // Scratch, kept for the next frame.
    std::vector<float> image_;
    BokehConvolution convolution_;
};

} // namespace

OneInputEffectPtr CreateBlurBokeh(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new BlurBokeh(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
