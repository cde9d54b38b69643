#include "EffectCreators.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <PixelKernels/BlendKernels.h>

#include <ConfIface/PixFmtDescription.h>

#include <algorithm>

namespace Zantro::Proc {} // namespace Zantro::Proc

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

struct Rect
{
    std::int64_t x, y, width, height;
};

// Tones down the brightest spots of a rectangle where the mask (second input, one weight a
// pixel) allows: the brightest luma is lowered, the chroma pulled towards the rectangle's
// average, and the luma smoothed by a blur laid in through the mask.
class ReduceLocalLuma final : public EffectBaseTwoInput<SettingsEffectReduceLocalLuma>
{
public:
    ReduceLocalLuma(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseTwoInput(std::move(effectFactory), std::move(frameFactory)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          blur_(Effects().CreateEffect(SettingsEffectBlur::CLASS_ID, ImplNames::DEFAULT))
    {
        acceptedFormats_.push_back(PIX_FMT_GRAY8);
        // Planar 8-bit YUV only: the planes of planar RGB are green, blue and red, which the
        // luma and chroma steps would tint.
        for (const PixFmtDescription& d : PixFmtDescription::GetPixelFormatDescroptionsList())
            if (d.IsPlanar() && !d.IsRgb() && d.GetPlaneCount() > 2 && d.GetBytesPerPixel(0) == 1)
                acceptedFormats_.push_back(PixFmt(d.GetPixFmt()));
        SettingsEffectBlur blur(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
        blur.SetDevX(1.0);
        blur.SetPlanesMask(1);
        blur_->SetSettings(blur);
    }

protected:
    void ProcessImpl(FramePtr& frame, const ConstFramePtr& mask) override
    {
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        const Conf::FrameInfo& maskInfo = mask->GetFrameInfo();
        const PixFmtDescription* maskFormat = PixFmtDescription::Find(mask->GetPixFmt());
        if (maskInfo.width < info.width || maskInfo.height < info.height || !maskFormat ||
            maskFormat->GetPlanWidthSize(1, 0) != 1)
            FILTERPACK_THROW("The mask must have one byte a pixel and at least the size of the frame");

        const std::int64_t w = info.width;
        const std::int64_t h = info.height;
        Rect r{GetSettings().GetX(), GetSettings().GetY(), GetSettings().GetWidth(), GetSettings().GetHeight()};
        if (r.x >= w || r.y >= h || r.x + r.width < 0 || r.y + r.height < 0)
            return;
        if (r.x < 0) {
            r.width += r.x;
            r.x = 0;
        }
        if (r.y < 0) {
            r.height += r.y;
            r.y = 0;
        }
        r.width = std::min(r.width, w - r.x);
        r.height = std::min(r.height, h - r.y);
        if (r.width <= 0 || r.height <= 0)
            return;

        if (std::find(acceptedFormats_.begin(), acceptedFormats_.end(), frame->GetPixFmt()) != acceptedFormats_.end()) {
            FramePtr work = frame->Clone(IDataVideo::CLONE_DEEP);
            if (Treat(*work, *mask, r))
                frame = work;
            return;
        }
        const PixFmtDescription* givenFormat = PixFmtDescription::Find(frame->GetPixFmt());
        converter_->SetSettings(SettingsColorspaceConverter(acceptedFormats_, true));
        if (!givenFormat || (givenFormat->GetFlags() & PixFmtDescription::FLAG_PALETTE) != 0) {
            // A palette cannot be made again: the result stays in the working format.
            FramePtr work = frame;
            converter_->Process(work);
            if (Treat(*work, *mask, r))
                frame = work;
            return;
        }
        // Another format (packed RGB): only the rectangle goes through a YUV copy and back, and
        // only the pixels under the mask take the result, so the round trip's rounding leaves
        // the rest of the frame as it was; the caller gets the format it gave.
        const PixFmt given = frame->GetPixFmt();
        FramePtr part = frame->Clone(IDataVideo::CLONE_VIEW);
        part->SetRegion(std::uint32_t(r.x), std::uint32_t(r.y), std::uint32_t(r.width), std::uint32_t(r.height));
        part = part->Clone(IDataVideo::CLONE_DEEP);
        converter_->Process(part);
        FramePtr maskPart = mask->Clone(IDataVideo::CLONE_VIEW);
        maskPart->SetRegion(std::uint32_t(r.x), std::uint32_t(r.y), std::uint32_t(r.width), std::uint32_t(r.height));
        if (!Treat(*part, *maskPart, Rect{0, 0, r.width, r.height}))
            return;
        converter_->SetSettings(SettingsColorspaceConverter(given, false));
        converter_->Process(part);
        FramePtr out = frame->Clone(IDataVideo::CLONE_DEEP);
        FramePtr target = out->Clone(IDataVideo::CLONE_SHARED);
        target->SetRegion(std::uint32_t(r.x), std::uint32_t(r.y), std::uint32_t(r.width), std::uint32_t(r.height));
        CopyUnderMask(*part, *target, maskPart->GetConstPlane(0));
        frame = out;
    }

private:
    // Treats `r` of `work`, a frame of an accepted format, where `mask` allows; false when the
    // rectangle, aligned to the chroma samples, is empty.
    bool Treat(IDataVideo& work, const IDataVideo& mask, Rect r)
    {
        FramePtr region = work.Clone(IDataVideo::CLONE_SHARED);
        const PixFmtDescription* d = PixFmtDescription::Find(region->GetPixFmt());
        const int sx = d ? d->GetChromaShiftW() : 0;
        const int sy = d ? d->GetChromaShiftH() : 0;
        r.x &= ~((std::int64_t(1) << sx) - 1);
        r.width &= ~((std::int64_t(1) << sx) - 1);
        r.y &= ~((std::int64_t(1) << sy) - 1);
        r.height &= ~((std::int64_t(1) << sy) - 1);
        if (r.width <= 0 || r.height <= 0)
            return false;
        const auto x = std::uint32_t(r.x);
        const auto y = std::uint32_t(r.y);
        const auto width = std::uint32_t(r.width);
        const auto height = std::uint32_t(r.height);
        region->SetRegion(x, y, width, height);
        const PlaneWritable luma = region->GetPlane(0);

        int most = 0;
        for (std::uint32_t j = 0; j < height; ++j)
            for (std::uint32_t i = 0; i < width; ++i)
                most = std::max(most, int(*luma.GetOffsetPtr(i, j)));

        FramePtr maskRegion = mask.Clone(IDataVideo::CLONE_VIEW);
        maskRegion->SetRegion(x, y, width, height);
        const PlaneReadOnly weights = maskRegion->GetConstPlane(0);

        for (std::uint32_t j = 0; j < height; ++j) {
            for (std::uint32_t i = 0; i < width; ++i) {
                std::uint8_t* sample = luma.GetOffsetPtr(i, j);
                if (*sample > most - 20)
                    *sample = std::uint8_t(std::max(0, *sample - 20 * *weights.GetOffsetPtr(i, j) / 255));
            }
        }

        if (region->GetPlaneCount() > 2)
            PullChroma(*region, weights, width >> sx, height >> sy, sx, sy);

        FramePtr blurred = Frames().CreateFrame(PIX_FMT_GRAY8, region->GetFrameInfo());
        CopyPlane(luma, blurred->GetPlane(0));
        blur_->Process(blurred);
        const PlaneReadOnly smooth = blurred->GetConstPlane(0);
        BlendPlaneMaskAlpha(luma.GetData(), std::int32_t(luma.GetPitch()), smooth.GetData(),
                            std::int32_t(smooth.GetPitch()), weights.GetData(), std::int32_t(weights.GetPitch()), width,
                            height, 255);
        return true;
    }

    // The pixels of `from` whose weight is not zero into `to`, a frame of the same size and
    // format; every plane, subsampled ones at the weight of their first pixel.
    static void CopyUnderMask(const IDataVideo& from, IDataVideo& to, const PlaneReadOnly& weights)
    {
        const PixFmtDescription* d = PixFmtDescription::Find(from.GetPixFmt());
        const std::uint32_t width = from.GetFrameInfo().width;
        for (int p = 0; p < from.GetPlaneCount(); ++p) {
            const bool chroma = d && !d->IsRgb() && (p == 1 || p == 2);
            const int sx = chroma ? d->GetChromaShiftW() : 0;
            const int sy = chroma ? d->GetChromaShiftH() : 0;
            const std::size_t bytes = std::size_t(d ? d->GetBytesPerPixel(p) : 1);
            const PlaneReadOnly in = from.GetConstPlane(std::uint8_t(p));
            const PlaneWritable out = to.GetPlane(std::uint8_t(p));
            const std::uint32_t samples = std::min<std::uint32_t>(std::uint32_t(in.GetWidth() / bytes), width >> sx);
            for (std::uint32_t j = 0; j < in.GetHeight() && j < out.GetHeight(); ++j)
                for (std::uint32_t i = 0; i < samples; ++i)
                    if (*weights.GetOffsetPtr(std::size_t(i) << sx, std::size_t(j) << sy) != 0)
                        std::copy_n(in.GetOffsetPtr(i * bytes, j), bytes, out.GetOffsetPtr(i * bytes, j));
        }
    }

    // Moves U and V of the region towards their means, as far as the mask allows.
    static void PullChroma(IDataVideo& region, const PlaneReadOnly& weights, std::uint32_t cw, std::uint32_t ch, int sx,
                           int sy)
    {
        const PlaneWritable planes[2] = {region.GetPlane(1), region.GetPlane(2)};
        std::int64_t means[2];
        for (int p = 0; p < 2; ++p) {
            std::int64_t sum = 0;
            for (std::uint32_t j = 0; j < ch; ++j)
                for (std::uint32_t i = 0; i < cw; ++i)
                    sum += *planes[p].GetOffsetPtr(i, j);
            means[p] = sum / (std::int64_t(cw) * ch);
        }
        for (std::uint32_t j = 0; j < ch; ++j) {
            for (std::uint32_t i = 0; i < cw; ++i) {
                const int m = *weights.GetOffsetPtr(std::size_t(i) << sx, std::size_t(j) << sy);
                if (m == 0)
                    continue;
                const std::int64_t w = std::min(2 * m, 255);
                for (int p = 0; p < 2; ++p) {
                    std::uint8_t* c = planes[p].GetOffsetPtr(i, j);
                    *c = ClampByte(std::int64_t(*c) + w * (means[p] - *c) / 255);
                }
            }
        }
    }

    const OneInputEffectPtr converter_;
    const OneInputEffectPtr blur_;
    std::vector<PixFmt> acceptedFormats_;
};

} // namespace

namespace Zantro::Proc {

TwoInputEffectPtr CreateReduceLocalLuma(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new ReduceLocalLuma(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
