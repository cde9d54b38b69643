#include "EffectCreators.h"
#include "FaceBand.h"

#include <EffectParams/SettingsEffectFaceThinning.h>
#include <EffectParams/SettingsEffectRemapping.h>

#include <ConfIface/PixFmtDescription.h>

#include <cstdint>
#include <vector>

namespace Zantro::Proc {

namespace {

// Slims a face: the band along its outline is cut into quadrilaterals, each remapped so that
// the content beyond the outline moves inwards, and the pixels inside each quadrilateral are
// copied back. Every quadrilateral is cut from the unchanged input.
class FaceThinning final : public EffectBaseOneInput<SettingsEffectFaceThinning>
{
public:
    FaceThinning(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          remapping_(Effects().CreateEffect(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {}

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const PixFmt format = frame->GetPixFmt();
        if (format != format_) {
            converter_->SetSettings(SettingsColorspaceConverter(format, true));
            format_ = format;
        }
        // The copy back writes three bytes a pixel: grey and planar frames stay as they are.
        const int bpp = PixFmtDescription::Find(format)->GetBytesPerPixel(0);
        if (bpp < 3)
            return;
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        regions_ = BuildFaceBand(GetSettings().GetFaceOutline().GetContour(), int(info.width), int(info.height));
        crops_.assign(regions_.size(), nullptr);
        if (inside_.size() < regions_.size())
            inside_.resize(regions_.size());
        for (std::size_t i = 0; i < regions_.size(); ++i)
            Warp(*frame, i);
        for (std::size_t i = 0; i < regions_.size(); ++i) {
            if (!crops_[i])
                continue;
            if (crops_[i]->GetPixFmt() != format_)
                converter_->Process(crops_[i]);
            CopyBack(regions_[i], inside_[i], *crops_[i], *frame, bpp);
        }
        crops_.clear();
    }

private:
    void Warp(const IDataVideo& frame, std::size_t index)
    {
        QuadRegion& q = regions_[index];
        if (q.maxX <= q.minX || q.maxY <= q.minY)
            return;
        FramePtr crop = frame.Clone(IDataVideo::CLONE_SHARED);
        crop->SetRegion(std::uint32_t(q.minX), std::uint32_t(q.minY), std::uint32_t(q.maxX - q.minX),
                        std::uint32_t(q.maxY - q.minY));
        PrepareQuad(q, q.minX, q.minY);
        const double strength = GetSettings().GetStrength();
        // Which pixels lie in the quadrilateral is noted while the threads remap, for the copy back.
        std::vector<std::uint8_t>& inside = inside_[index];
        const int width = q.maxX - q.minX;
        inside.resize(std::size_t(width) * std::size_t(q.maxY - q.minY));
        settings_.SetFunction([&q, &inside, width, strength](int x, int y) {
            const bool in = IsInsideQuad(q, x, y);
            inside[std::size_t(y) * std::size_t(width) + std::size_t(x)] = in;
            return in ? FaceBandSource(q, strength, x, y) : std::pair<float, float>(float(x), float(y));
        });
        remapping_->SetSettings(settings_);
        remapping_->Process(crop);
        crops_[index] = crop;
    }

    // The first three bytes of the pixels marked inside the quadrilateral; further bytes keep
    // the input's value.
    static void CopyBack(const QuadRegion& q, const std::vector<std::uint8_t>& inside, const IDataVideo& crop,
                         IDataVideo& frame, int bpp)
    {
        const PlaneReadOnly from = crop.GetConstPlane(0);
        const PlaneWritable to = frame.GetPlane(0);
        const std::uint32_t columns = from.GetWidth() / std::uint32_t(bpp);
        for (std::uint32_t i = 0; i < from.GetHeight(); ++i) {
            const std::uint8_t* row = from.GetOffsetPtr(0, i);
            const std::uint8_t* marks = inside.data() + std::size_t(i) * columns;
            for (std::uint32_t j = 0; j < columns; ++j) {
                if (!marks[j])
                    continue;
                std::uint8_t* out =
                    to.GetOffsetPtr((j + std::uint32_t(q.minX)) * std::uint32_t(bpp), std::uint32_t(q.minY) + i);
                const std::uint8_t* in = row + std::size_t(j) * std::size_t(bpp);
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }

    const OneInputEffectPtr remapping_;
    SettingsEffectRemapping settings_;
    std::vector<QuadRegion> regions_;
    std::vector<FramePtr> crops_;
    std::vector<std::vector<std::uint8_t>> inside_;
    const OneInputEffectPtr converter_;
    PixFmt format_ = PIX_FMT_NONE;
};

} // namespace

OneInputEffectPtr CreateFaceThinning(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new FaceThinning(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
