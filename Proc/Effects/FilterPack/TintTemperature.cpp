#include "EffectCreators.h"
#include "PackedFormatTable.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectTintTemperature.h>

#include <ConfIface/PixFmtDescription.h>
#include <PixelKernels/ColorConvertFixedPoint.h>

namespace Zantro::Proc {

namespace {

namespace Fixed = ColorConvertFixedPoint;

// Temperature adds to red and takes from blue, tint adds to green; the luma of the input is
// kept, so only the colour changes. One pass writes the luma/chroma result: the input's luma
// and the chroma of the shifted colours, the bytes the converter would give for each.
class TintTemperature final : public EffectBaseCSCOneInput<SettingsEffectTintTemperature>
{
public:
    using EffectBaseCSCOneInput::EffectBaseCSCOneInput;

    using EffectBaseCSCOneInput::SetSettings;
    void SetSettings(const SettingsEffectTintTemperature& settings) override
    {
        EffectBaseCSCOneInput::SetSettings(settings);
        // In 64 bits: amounts beyond a slider's range saturate instead of overflowing.
        const std::int64_t temperature = GetSettings().GetTemperature();
        const std::int64_t tint = GetSettings().GetTint();
        for (std::int64_t i = 0; i < 256; ++i) {
            offsetTables_[0][std::size_t(i)] = ClampByte(i + temperature);
            offsetTables_[1][std::size_t(i)] = ClampByte(i + tint);
            offsetTables_[2][std::size_t(i)] = ClampByte(i - temperature);
        }
    }

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override { return PackedFormats(); }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr&) override
    {
        const PixFmt format = frame->GetPixFmt();
        const PackedLayout layout = PackedFormatTable().at(format);
        const PixFmtDescription* description = PixFmtDescription::Find(format);
        const bool alpha = description && description->HasAlpha();
        FramePtr out =
            Frames().CreateFrameToOverwrite(alpha ? PIX_FMT_YUVA444P : PIX_FMT_YUV444P, frame->GetFrameInfo());
        const Fixed::ForwardCoeffs& c = Fixed::Forward(false);
        const int red = layout.blueFirst ? 2 : 0;
        const int blue = 2 - red;
        const PlaneReadOnly source = frame->GetConstPlane(0);
        PlaneWritable planes[4];
        for (int p = 0; p < (alpha ? 4 : 3); ++p)
            planes[p] = out->GetPlane(std::uint8_t(p));
        const std::uint32_t bpp = std::uint32_t(layout.bytesPerPixel);
        const std::uint32_t width = source.GetWidth() / bpp;
        for (std::uint32_t y = 0; y < source.GetHeight(); ++y) {
            const std::uint8_t* s = source.GetOffsetPtr(0, y);
            std::uint8_t* py = planes[0].GetOffsetPtr(0, y);
            std::uint8_t* pu = planes[1].GetOffsetPtr(0, y);
            std::uint8_t* pv = planes[2].GetOffsetPtr(0, y);
            std::uint8_t* pa = alpha ? planes[3].GetOffsetPtr(0, y) : nullptr;
            for (std::uint32_t x = 0; x < width; ++x, s += bpp) {
                const int r = s[red], g = s[1], b = s[blue];
                py[x] = Fixed::Luma(c, r, g, b);
                const int tr = offsetTables_[0][r], tg = offsetTables_[1][g], tb = offsetTables_[2][b];
                pu[x] = Fixed::ChromaU(c, tr, tg, tb);
                pv[x] = Fixed::ChromaV(c, tr, tg, tb);
                if (pa != nullptr)
                    pa[x] = s[3];
            }
        }
        frame = out;
    }

private:
    // Red-side, green and blue-side tables.
    LevelTable offsetTables_[3] = {};
};

} // namespace

OneInputEffectPtr CreateTintTemperature(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new TintTemperature(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
