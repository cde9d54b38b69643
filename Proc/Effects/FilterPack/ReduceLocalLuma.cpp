#include "EffectCreators.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <ProcEffects/BlendKernels.h>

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
        for (const PixFmtDescription& d : PixFmtDescription::GetPixelFormatDescroptionsList())
            if ((d.GetFlags() & PixFmtDescription::FLAG_PLANAR) != 0 && d.GetPlaneCount() > 2)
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

        FramePtr work;
        if (std::find(acceptedFormats_.begin(), acceptedFormats_.end(), frame->GetPixFmt()) != acceptedFormats_.end()) {
            work = frame->Clone(IDataVideo::CLONE_DEEP);
        } else {
            converter_->SetSettings(SettingsColorspaceConverter(acceptedFormats_, true));
            work = frame;
            converter_->Process(work);
        }

        FramePtr region = work->Clone(IDataVideo::CLONE_SHARED);
        const PixFmtDescription* d = PixFmtDescription::Find(region->GetPixFmt());
        const int sx = d ? d->GetChromaShiftW() : 0;
        const int sy = d ? d->GetChromaShiftH() : 0;
        r.x &= ~((std::int64_t(1) << sx) - 1);
        r.width &= ~((std::int64_t(1) << sx) - 1);
        r.y &= ~((std::int64_t(1) << sy) - 1);
        r.height &= ~((std::int64_t(1) << sy) - 1);
        if (r.width <= 0 || r.height <= 0)
            return;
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

        FramePtr maskRegion = mask->Clone(IDataVideo::CLONE_VIEW);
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
        frame = work;
    }

private:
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
