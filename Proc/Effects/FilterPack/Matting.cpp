/*
 * Re-estimates mask values where a trimap is undecided and hands back a new frame through result.
 * ProcessImpl checks the inputs, brings large ones down to a working size, then takes one region
 * at a time through solver, guided filter and write-back into a working mask, which finally
 * returns to the entry size. The progress controller is asked before each step whether to stop.
 * The two resizers get fresh settings before each use, while the guided filter is set up once.
 */
#include "CutoutFrames.h"
#include "EffectCreators.h"
#include "GlobalMatting.h"
#include "TrimapPartition.h"

#include <EffectParams/SettingsEffectGuidedFilter.h>
#include <EffectParams/SettingsEffectMatting.h>
#include <Paramstore/SettingsResizer.h>

#include <CoreIface/ProgressControllerStub.h>

#include <cmath>
#include <cstring>

namespace Zantro::Proc {

namespace {

constexpr std::uint32_t LONGEST_SIDE = 1920;
// Progress units set aside for a region: 3 regions give a maximum of 33. The count moves by one
// for each call of step, so this has to match the number of calls the solver makes.
constexpr int STEPS_PER_REGION = 11;

// Refines a mask along the unknown band of a trimap: inputs mask, trimap (0 background, 128
// unknown, 255 foreground) and colour image, of one size. Region by region of the trimap's
// partition, the global sampling solver estimates the band's alpha, a guided filter guided by
// the image smooths it, and it lands in the mask at the unknown pixels. Images longer than 1920
// pixels are matted reduced. The result is a new mask of the input mask's size; the inputs
// stay as they were.
class Matting final : public EffectBaseVarInput<SettingsEffectMatting>
{
public:
    Matting(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
        : EffectBaseVarInput(effectFactory, frameFactory),
          guidedFilter_(Effects().CreateTwoInputEffect(SettingsEffectGuidedFilter::CLASS_ID, ImplNames::DEFAULT)),
          maskResizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          colourResizer_(Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          progress_(Core::ProgressControllerStub::Create())
    {
        guidedFilter_->SetSettings(SettingsEffectGuidedFilter(10, -1, 0.00001));
    }

    // A null controller is replaced by the stub, so progress_ can be used everywhere without a
    // check.
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        progress_ = controller ? controller : Core::ProgressControllerStub::Create();
    }

protected:
    // Assigns result only at the very end; when the trimap lacks a known class, or the run is
    // stopped, result keeps what the caller passed in.
    void ProcessImpl(FramePtr& result, const std::vector<FramePtr>& inputs) override
    {
        Cutout::RequireInputs(inputs, 3, "Matting");
        const Conf::FrameInfo entry = inputs[0]->GetFrameInfo();
        // The write-back addresses mask pixels with the trimap's step, which is right only if both
        // have the same bytes a pixel.
        if (Cutout::BytesPerPixel(inputs[0]->GetPixFmt()) != Cutout::BytesPerPixel(inputs[1]->GetPixFmt()))
            FILTERPACK_THROW("The matting mask and trimap must have the same bytes a pixel");
        if (Cutout::BytesPerPixel(inputs[2]->GetPixFmt()) < 3 ||
            PixFmtDescription::Find(inputs[2]->GetPixFmt())->IsPlanar())
            FILTERPACK_THROW("The matting image must be packed with at least three bytes a pixel");
        if (!HasBothKnown(*inputs[1]))
            return;

        // Work on copies: the caller's mask changes only when the whole call succeeds.
        FramePtr mask = inputs[0]->Clone(IDataVideo::CLONE_DEEP);
        // Unlike the mask, these copy the pointer and not the pixels; at full size the code below
        // only reads from them.
        FramePtr trimap = inputs[1];
        FramePtr image = inputs[2];
        if (const std::uint32_t m = std::max(entry.width, entry.height); m > LONGEST_SIDE) {
            // All three frames get the same factor and so stay equal in size, which the shared
            // region coordinates rely on: 3840 x 2160 gives 0.5 and 1920 x 1080.
            const double scale = double(LONGEST_SIDE) / double(m);
            ResizeFrame(mask, scale);
            ResizeFrame(trimap, scale);
            ResizeFrame(image, scale);
            // Rethreshold treats each byte of a row as a pixel, which holds only for a format of
            // one byte a pixel.
            if (trimap->GetPixFmt() == PIX_FMT_GRAY8)
                Rethreshold(*trimap);
        }

        const ByteView t = Cutout::View(*trimap);
        const std::vector<CropInfo> regions = Cutout::PartitionRegions(t);
        progress_->Notify(Core::IProgressController::START);
        progress_->SetMaximum(STEPS_PER_REGION * static_cast<long long>(regions.size()));
        progress_->SetProgress(0);
        // Returning false tells the solver to stop; a step that is refused is not counted.
        const Cutout::ProgressStep step = [this] {
            if (progress_->CheckForStop())
                return false;
            progress_->IncProgress(1);
            return true;
        };

        const ByteView colour = Cutout::View(*image);
        const PlaneWritable m = mask->GetPlane(0);
        for (const CropInfo& r : regions) {
            // The right and bottom edges are exclusive: left 10 and right 30 give 20 columns, 10
            // to 29.
            const std::uint32_t x = r.left, y = r.top, w = r.right - r.left, h = r.bottom - r.top;
            const ByteView region = t.Region(x, y, w, h);
            std::vector<std::uint8_t> alpha;
            if (!Cutout::GlobalMatting(region, colour.Region(x, y, w, h), step, alpha)) {
                // The working mask is dropped here, including the regions already finished.
                progress_->Notify(Core::IProgressController::NotifyEvent(4));
                return;
            }
            // The frame has the trimap's format, so t.step is also the right pixel distance for
            // WriteRegion.
            FramePtr smoothed = Frames().CreateFrame(trimap->GetPixFmt(), Conf::FrameInfo(w, h));
            WriteRegion(*smoothed, alpha, t.step);
            // The region is set on a clone, so image still covers the whole picture when the next
            // region is cut from it.
            FramePtr guide = image->Clone(IDataVideo::CLONE_SHARED);
            guide->SetRegion(x, y, w, h);
            guidedFilter_->Process(smoothed, guide);

            const ByteView s = Cutout::View(*smoothed);
            // Only pixels marked 128 take the smoothed value. Known pixels keep the mask's own,
            // although the filter may have changed them in smoothed.
            for (std::uint32_t j = 0; j < h; ++j)
                for (std::uint32_t i = 0; i < w; ++i)
                    if (*region.At(i, j) == 128)
                        m.GetOffsetPtr((x + i) * t.step, y + j)[0] = *s.At(i, j);
        }

        // Runs for unreduced masks too, with their own size as the target.
        ResizeTo(maskResizer_, mask, entry, SettingsResizer::METHOD_BICUBIC);
        progress_->Notify(Core::IProgressController::FINISHED);
        result = mask;
    }

private:
    // Tells whether the trimap has at least one 0 and one 255, and stops reading as soon as both
    // are found.
    static bool HasBothKnown(const IDataVideo& trimap)
    {
        const ByteView t = Cutout::View(trimap);
        bool background = false, foreground = false;
        for (std::uint32_t y = 0; y < t.height; ++y)
            for (std::uint32_t x = 0; x < t.width; ++x) {
                const std::uint8_t v = *t.At(x, y);
                background = background || v == 0;
                foreground = foreground || v == 255;
                if (background && foreground)
                    return true;
            }
        return false;
    }

    // A reduction blends the trimap's classes at their borders: such values become unknown.
    static void Rethreshold(IDataVideo& trimap)
    {
        const PlaneWritable p = trimap.GetPlane(0);
        for (std::uint32_t y = 0; y < p.GetHeight(); ++y) {
            std::uint8_t* row = p.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < p.GetWidth(); ++x)
                if (row[x] != 0 && row[x] != 128 && row[x] != 255)
                    row[x] = 128;
        }
    }

    // alpha holds the region row by row without padding, while the frame has its own pitch and
    // step. Only the first byte of each pixel is written.
    static void WriteRegion(IDataVideo& frame, const std::vector<std::uint8_t>& alpha, std::uint32_t step)
    {
        const PlaneWritable p = frame.GetPlane(0);
        const std::uint32_t w = frame.GetFrameInfo().width;
        for (std::uint32_t y = 0; y < frame.GetFrameInfo().height; ++y)
            for (std::uint32_t x = 0; x < w; ++x)
                p.GetOffsetPtr(x * step, y)[0] = alpha[x + std::size_t(y) * w];
    }

    void ResizeFrame(FramePtr& frame, double scale)
    {
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        Conf::FrameInfo target = info;
        // Adding 0.5 rounds to the nearest pixel: a height of 3001 at scale 0.48 is 1440.48 and
        // becomes 1440.
        target.width = std::uint32_t(double(info.width) * scale + 0.5);
        target.height = std::uint32_t(double(info.height) * scale + 0.5);
        ResizeTo(frame->GetPixFmt() == PIX_FMT_GRAY8 ? maskResizer_ : colourResizer_, frame, target,
                 SettingsResizer::METHOD_BILINEAR);
    }

    static void ResizeTo(const OneInputEffectPtr& resizer, FramePtr& frame, const Conf::FrameInfo& target,
                         SettingsResizer::ResizeMethods method)
    {
        SettingsResizer s;
        s.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
        s.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
        s.SetOutputFrameInfo(target);
        // Odd sizes must be allowed, or a target such as 1920 x 1081 might not be met exactly.
        s.SetOddWidthAllowed(true);
        s.SetOddHeightAllowed(true);
        s.SetResizeMethod(method);
        resizer->SetSettings(s);
        resizer->Process(frame);
    }

    const TwoInputEffectPtr guidedFilter_;
    const OneInputEffectPtr maskResizer_;
    const OneInputEffectPtr colourResizer_;
    boost::intrusive_ptr<Core::IProgressController> progress_;
};

} // namespace

VarInputEffectPtr CreateMatting(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Matting(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
