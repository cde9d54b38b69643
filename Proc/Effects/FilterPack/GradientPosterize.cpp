/*
 * Evens out the colour of an image within bands of similar luma. An inner posterize effect
 * delivers a band number per pixel; the chroma samples are then summed per band, averaged and
 * written back over the frame's chroma planes, while its luma plane is not written here. The
 * settings must reach the inner effect first, since the band table is sized by the same colour
 * count.
 */
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectGradientPosterize.h>
#include <Paramstore/SettingsEffectPosterize.h>

#include <ConfIface/PixFmtDescription.h>

#include <array>

namespace Zantro::Proc {

namespace {

// Luma bands from a posterize effect, each coloured with the average chroma of its pixels;
// every pixel keeps its own luma.
class GradientPosterize final : public EffectBaseCSCOneInput<SettingsEffectGradientPosterize>
{
public:
    GradientPosterize(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseCSCOneInput(std::move(effectFactory), std::move(frameFactory)),
          posterize_(Effects().CreateEffect(SettingsEffectPosterize::CLASS_ID, ImplNames::DEFAULT))
    {}

    using EffectBaseCSCOneInput::SetSettings;
    void SetSettings(const SettingsEffectGradientPosterize& settings) override
    {
        EffectBaseCSCOneInput::SetSettings(settings);
        // Index output makes plane 0 of the posterized frame hold band numbers, which
        // ProcessInternalCSC uses as table indices.
        SettingsEffectPosterize posterize;
        posterize.SetColorsNumber(GetSettings().GetColorCount());
        posterize.SetIndexOutput(true);
        posterize_->SetSettings(posterize);
    }

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_YUVA444P, PixFmt(80),       PIX_FMT_YUVA420P, PIX_FMT_YUV444P,
                                                 PIX_FMT_YUV440P,  PIX_FMT_YUV422P,  PIX_FMT_YUV420P,  PixFmt(7),
                                                 PixFmt(6),        PIX_FMT_YUVJ420P, PIX_FMT_YUVJ422P, PIX_FMT_YUVJ444P,
                                                 PixFmt(32),       PixFmt(140)};
        return formats;
    }
    bool RestoresInputFormat() const override { return false; }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr& input) override
    {
        // The result is written in place: never into the caller's own frame.
        if (frame == input)
            frame = frame->Clone(IDataVideo::CLONE_DEEP);
        // A second pointer to the same frame: if Process puts another frame in its place, that
        // lands in banded, and frame still names the image whose chroma is rewritten below.
        FramePtr banded = frame;
        posterize_->Process(banded);

        const PixFmtDescription* d = PixFmtDescription::Find(frame->GetPixFmt());
        const int sh = d ? d->GetChromaShiftW() : 0;
        const int sv = d ? d->GetChromaShiftH() : 0;
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        // Rounded up, so an odd size keeps its last chroma sample: a height of 5 with shift 1
        // gives (5 + 1) >> 1 = 3 rows.
        const std::uint32_t rows = (info.height + (1u << sv) - 1) >> sv;
        const std::uint32_t columns = (info.width + (1u << sh) - 1) >> sh;
        const PlaneReadOnly bands = banded->GetConstPlane(0);
        const PlaneWritable u = frame->GetPlane(1);
        const PlaneWritable v = frame->GetPlane(2);

        // Sums in 64 bits: a band may hold every sample of a very large image.
        struct Band
        {
            std::uint64_t u = 0;
            std::uint64_t v = 0;
            std::uint64_t count = 0;
        };
        std::vector<Band> table(GetSettings().GetColorCount());
        // Band numbers the table does not hold are left alone.
        const auto bandAt = [&](std::uint32_t i, std::uint32_t j) -> Band* {
            // A chroma sample takes the band of the top left luma pixel it covers. With shift 1
            // and a width of 5 the last sample, 2, reads column 4, which is still inside.
            const std::uint8_t band = *bands.GetOffsetPtr(std::size_t(j) << sh, std::size_t(i) << sv);
            return band < table.size() ? &table[band] : nullptr;
        };
        // The sums must be complete before anything is written, because the second pass overwrites
        // the very planes read here.
        for (std::uint32_t i = 0; i < rows; ++i) {
            for (std::uint32_t j = 0; j < columns; ++j) {
                if (Band* band = bandAt(i, j)) {
                    band->u += *u.GetOffsetPtr(j, i);
                    band->v += *v.GetOffsetPtr(j, i);
                    ++band->count;
                }
            }
        }
        for (Band& band : table) {
            // An empty band would divide by zero, and no sample looks it up later. Averages are
            // truncated: 100 and 101 give 100.
            if (band.count != 0) {
                band.u /= band.count;
                band.v /= band.count;
            }
        }
        for (std::uint32_t i = 0; i < rows; ++i) {
            for (std::uint32_t j = 0; j < columns; ++j) {
                if (const Band* band = bandAt(i, j)) {
                    *u.GetOffsetPtr(j, i) = std::uint8_t(band->u);
                    *v.GetOffsetPtr(j, i) = std::uint8_t(band->v);
                }
            }
        }
    }

private:
    const OneInputEffectPtr posterize_;
};

} // namespace

OneInputEffectPtr CreateGradientPosterize(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new GradientPosterize(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
