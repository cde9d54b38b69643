#include "EffectCreators.h"
#include "FaceRegionReach.h"
#include "GlareThreshold.h"

#include <EffectParams/SettingsEffectAutoGlareRemove.h>
#include <EffectParams/SettingsEffectFaceMask.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <Paramstore/CropInfo.h>

#include <ConfIface/PixFmtDescription.h>
#include <CoreIface/IProgressController.h>

#include <algorithm>
#include <cstdlib>

namespace Zantro::Proc {

namespace {

constexpr int kFaceRegionMode = 8;
constexpr std::uint8_t kGlare = 255;
constexpr int kWindowRadius = 3;
// The filling stops once a pass changes the glare count by this much or less.
constexpr long kSettled = 10;
constexpr int kBlendWeight = 127;

// Removes the shine from the skin of one face: the pixels of the face region much brighter
// than its mean luma are filled with the mean colour of their neighbourhood until the bright
// area stops shrinking, and the filled colours are blended half and half into the frame. Only
// the bounding box of the face region is read beyond the reach of the region's mask, and only
// that box is touched.
class AutoGlareRemove final : public EffectBaseOneInput<SettingsEffectAutoGlareRemove>
{
public:
    AutoGlareRemove(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          faceMask_(Effects().CreateEffect(SettingsEffectFaceMask::CLASS_ID, ImplNames::DEFAULT)),
          morphology_(Effects().CreateEffect(SettingsEffectMorphology::CLASS_ID, ImplNames::DEFAULT)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        converter_->SetSettings(SettingsColorspaceConverter(PixFmt(0), true));
        morphology_->SetSettings(SettingsEffectMorphology(SettingsEffectMorphology::Operation(4), 1,
                                                          SettingsEffectMorphology::Kernel(0), 2));
    }

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        EffectBaseOneInput::SetProgressController(controller);
        // The face's region takes nearly all the time: its steps are the removal's.
        faceMask_->SetProgressController(controller);
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        // Only the face's region changes: the mask is made on the part of the frame it can
        // reach, which gives the region it would have on the whole frame.
        const Face& face = GetSettings().GetFace();
        const CropInfo reach = FaceRegionReach(face, frame->GetFrameInfo().width, frame->GetFrameInfo().height);
        if (reach.IsEmptyBox())
            return;
        FramePtr mask = frame->Clone(IDataVideo::CLONE_VIEW);
        mask->SetRegion(reach.left, reach.top, reach.right - reach.left, reach.bottom - reach.top);
        const FramePtr area = mask;
        faceMask_->SetSettings(SettingsEffectFaceMask(MovedFace(face, -int(reach.left), -int(reach.top)),
                                                      SettingsEffectFaceMask::Mode(kFaceRegionMode)));
        faceMask_->Process(mask);
        StopIfAsked();
        const CropInfo box = NonZeroBox(*mask);
        // A face outside the frame has no region to treat.
        if (box.IsEmptyBox())
            return;
        const std::uint32_t bw = box.right - box.left, bh = box.bottom - box.top;

        FramePtr colour = area->Clone(IDataVideo::CLONE_VIEW);
        colour->SetRegion(box.left, box.top, bw, bh);
        colour = colour->Clone(IDataVideo::CLONE_DEEP);
        const int bpp = PixFmtDescription::Find(colour->GetPixFmt())->GetBytesPerPixel(0);
        mask->SetRegion(box.left, box.top, bw, bh);

        FramePtr luma = colour;
        converter_->Process(luma);
        const std::uint8_t threshold = Threshold(*mask, *luma);

        FramePtr glare = mask->Clone(IDataVideo::CLONE_DEEP);
        long current = MarkGlare(*mask, *luma, threshold, *glare);
        morphology_->Process(glare);
        FramePtr weights = glare->Clone(IDataVideo::CLONE_DEEP);
        {
            const PlaneWritable plane = weights->GetPlane(0);
            for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
                std::uint8_t* row = plane.GetOffsetPtr(0, y);
                for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                    if (row[x] != 0)
                        row[x] = kBlendWeight;
            }
        }

        long previous = 0;
        while (current > 0 && std::labs(previous - current) > kSettled) {
            StopIfAsked();
            previous = current;
            FillPass(*colour, *glare, bpp);
            FramePtr fresh = colour;
            converter_->Process(fresh);
            current = MarkGlare(*glare, *fresh, threshold, *glare);
        }
        StopIfAsked();

        // The result is a frame of its own: the input may be a view of a frame others hold.
        FramePtr result = frame->Clone(IDataVideo::CLONE_DEEP);
        FramePtr out = result->Clone(IDataVideo::CLONE_SHARED);
        out->SetRegion(reach.left + box.left, reach.top + box.top, bw, bh);
        Blend(*out, *colour, *weights, bpp);
        frame = result;
    }

private:
    // A stop request ends the removal before anything is written: the frame stays as it was.
    void StopIfAsked() const
    {
        if (const auto& progress = GetProgressController(); progress && progress->CheckForStop())
            FILTERPACK_THROW("Glare removal was cancelled");
    }

    static CropInfo NonZeroBox(const IDataVideo& mask)
    {
        CropInfo box = CropInfo::EmptyBox();
        const PlaneReadOnly plane = mask.GetConstPlane(0);
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                if (row[x] != 0)
                    box.Apart(x, y);
        }
        return box;
    }

    // From the mean luma over the mask: the brighter the skin, the closer to white the glare.
    static std::uint8_t Threshold(const IDataVideo& mask, const IDataVideo& luma)
    {
        const PlaneReadOnly m = mask.GetConstPlane(0);
        const PlaneReadOnly l = luma.GetConstPlane(0);
        const int lbpp = PixFmtDescription::Find(luma.GetPixFmt())->GetBytesPerPixel(0);
        std::uint64_t sum = 0, count = 0;
        for (std::uint32_t y = 0; y < m.GetHeight(); ++y) {
            const std::uint8_t* mr = m.GetOffsetPtr(0, y);
            const std::uint8_t* lr = l.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < m.GetWidth(); ++x)
                if (mr[x] != 0) {
                    sum += lr[std::size_t(x) * std::size_t(lbpp)];
                    ++count;
                }
        }
        return GlareThreshold(count == 0 ? 255 : int(sum / count));
    }

    // Where where is non-zero, glare becomes 255 for luma above the threshold and 0 otherwise;
    // returns the count of 255s. Pixels outside where are left alone.
    static long MarkGlare(const IDataVideo& where, const IDataVideo& luma, std::uint8_t threshold, IDataVideo& glare)
    {
        const PlaneReadOnly w = where.GetConstPlane(0);
        const PlaneReadOnly l = luma.GetConstPlane(0);
        const PlaneWritable g = glare.GetPlane(0);
        const int lbpp = PixFmtDescription::Find(luma.GetPixFmt())->GetBytesPerPixel(0);
        long count = 0;
        for (std::uint32_t y = 0; y < g.GetHeight(); ++y) {
            const std::uint8_t* wr = w.GetOffsetPtr(0, y);
            const std::uint8_t* lr = l.GetOffsetPtr(0, y);
            std::uint8_t* gr = g.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < g.GetWidth(); ++x) {
                if (wr[x] == 0)
                    continue;
                const bool bright = lr[std::size_t(x) * std::size_t(lbpp)] > threshold;
                gr[x] = bright ? kGlare : 0;
                count += bright ? 1 : 0;
            }
        }
        return count;
    }

    // Each glare pixel, in row order, takes the mean colour of its 7 x 7 window inside the box;
    // pixels filled earlier in the pass feed the later ones.
    static void FillPass(IDataVideo& colour, const IDataVideo& glare, int bpp)
    {
        const PlaneWritable c = colour.GetPlane(0);
        const PlaneReadOnly g = glare.GetConstPlane(0);
        const int w = int(colour.GetFrameInfo().width), h = int(colour.GetFrameInfo().height);
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* gr = g.GetOffsetPtr(0, std::size_t(y));
            for (int x = 0; x < w; ++x) {
                if (gr[x] == 0)
                    continue;
                unsigned sums[3] = {0, 0, 0};
                unsigned count = 0;
                for (int v = std::max(0, y - kWindowRadius); v <= std::min(h - 1, y + kWindowRadius); ++v)
                    for (int u = std::max(0, x - kWindowRadius); u <= std::min(w - 1, x + kWindowRadius); ++u) {
                        const std::uint8_t* p = c.GetOffsetPtr(std::size_t(u) * std::size_t(bpp), std::size_t(v));
                        sums[0] += p[0];
                        sums[1] += p[1];
                        sums[2] += p[2];
                        ++count;
                    }
                std::uint8_t* p = c.GetOffsetPtr(std::size_t(x) * std::size_t(bpp), std::size_t(y));
                for (int k = 0; k < 3; ++k)
                    p[k] = std::uint8_t(sums[k] / count);
            }
        }
    }

    static void Blend(IDataVideo& out, const IDataVideo& colour, const IDataVideo& weights, int bpp)
    {
        const PlaneWritable o = out.GetPlane(0);
        const PlaneReadOnly c = colour.GetConstPlane(0);
        const PlaneReadOnly w = weights.GetConstPlane(0);
        for (std::uint32_t y = 0; y < w.GetHeight(); ++y) {
            std::uint8_t* orow = o.GetOffsetPtr(0, y);
            const std::uint8_t* crow = c.GetOffsetPtr(0, y);
            const std::uint8_t* wrow = w.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < w.GetWidth(); ++x) {
                const int weight = wrow[x];
                if (weight == 0)
                    continue;
                std::uint8_t* op = orow + std::size_t(x) * std::size_t(bpp);
                const std::uint8_t* cp = crow + std::size_t(x) * std::size_t(bpp);
                for (int k = 0; k < 3; ++k)
                    op[k] = std::uint8_t(std::clamp(((255 - weight) * op[k] + weight * cp[k]) / 255, 0, 255));
            }
        }
    }

    const OneInputEffectPtr faceMask_;
    const OneInputEffectPtr morphology_;
    const OneInputEffectPtr converter_;
};

} // namespace

OneInputEffectPtr CreateAutoGlareRemove(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new AutoGlareRemove(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
