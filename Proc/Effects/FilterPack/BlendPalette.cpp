#include "EffectCreators.h"

#include <EffectParams/SettingsEffectBlendPalette.h>
#include <PixelKernels/BlendKernels.h>

#include <ConfIface/PixFmtDescription.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Zantro::Proc {

namespace {

using Table = std::vector<std::uint32_t>;

// Four bytes in memory order as one word, whatever the machine's byte order.
std::uint32_t Pack(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    const std::uint8_t bytes[4] = {b0, b1, b2, b3};
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// Paints an image of palette indices (the second input, one byte a pixel) onto the first
// frame at the settings' position: each covered pixel is blended towards its index's colour
// by that colour's opacity times the global alpha; indices without an entry keep the pixel.
class BlendPalette final : public EffectBaseTwoInput<SettingsEffectBlendPalette>
{
public:
    using EffectBaseTwoInput::EffectBaseTwoInput;

    // Settings without a palette only move the painted image: palette, alpha and the tables
    // built from them stay.
    void SetSettings(const SettingsEffectBlendPalette& settings) override
    {
        if (GetSettings() == settings)
            return;
        if (!settings.GetPalette().empty()) {
            EffectBaseTwoInput::SetSettings(settings);
            return;
        }
        SettingsEffectBlendPalette moved = GetSettings();
        moved.SetPositionX(settings.GetPositionX());
        moved.SetPositionY(settings.GetPositionY());
        KeepStateAndTake(moved);
    }

    // Empties the tables only: the palette stays, so the next frame rebuilds them from it.
    void Reset() override
    {
        redFirst_.clear();
        blueFirst_.clear();
        opacity_.clear();
    }

protected:
    void ProcessImpl(FramePtr& first, const ConstFramePtr& second) override
    {
        const SettingsEffectBlendPalette& s = GetSettings();
        // The kernels' arithmetic holds for 0 .. 255 only.
        const int alpha = std::clamp(s.GetAlpha(), 0, 255);
        if (alpha == 0)
            return;
        const int px = s.GetPositionX();
        const int py = s.GetPositionY();
        const std::int64_t x0 = std::max(px, 0), y0 = std::max(py, 0);
        const std::int64_t sx = px < 0 ? -std::int64_t(px) : 0, sy = py < 0 ? -std::int64_t(py) : 0;
        const Conf::FrameInfo& f1 = first->GetFrameInfo();
        const Conf::FrameInfo& f2 = second->GetFrameInfo();
        const std::int64_t w =
            std::min(std::max<std::int64_t>(f2.width - sx, 0), std::max<std::int64_t>(f1.width - x0, 0));
        const std::int64_t h =
            std::min(std::max<std::int64_t>(f2.height - sy, 0), std::max<std::int64_t>(f1.height - y0, 0));
        if (w == 0 || h == 0)
            return;

        const PixFmt format = first->GetPixFmt();
        bool blueFirst = false;
        std::uint32_t bpp = 4;
        switch (format) {
        case PIX_FMT_RGB24:
            bpp = 3;
            break;
        case PIX_FMT_BGR24:
            bpp = 3;
            blueFirst = true;
            break;
        case PIX_FMT_RGBA:
        case PIX_FMT_RGB0:
            break;
        case PIX_FMT_BGRA:
        case PIX_FMT_BGR0:
            blueFirst = true;
            break;
        default:
            FILTERPACK_THROW("Pixel format is not supported!");
        }
        const std::size_t rowBytes = std::size_t(w + 1) * bpp;
        if (colourRow_.size() < rowBytes) {
            colourRow_.resize(rowBytes);
            maskRow_.resize(rowBytes);
        }
        const Table& colours = ColourTable(blueFirst);
        const Table& opacity = OpacityTable();

        const PlaneWritable target = first->GetPlane(0);
        const PlaneReadOnly indices = second->GetConstPlane(0);
        for (std::int64_t y = 0; y < h; ++y) {
            const std::uint8_t* index = indices.GetOffsetPtr(std::size_t(sx), std::size_t(sy + y));
            std::uint8_t* c = colourRow_.data();
            std::uint8_t* m = maskRow_.data();
            // Four-byte stores; on three-byte pixels the next pixel overwrites the spare byte.
            for (std::int64_t x = 0; x < w; ++x, c += bpp, m += bpp) {
                std::memcpy(c, &colours[index[x]], 4);
                std::memcpy(m, &opacity[index[x]], 4);
            }
            std::uint8_t* row = target.GetOffsetPtr(std::size_t(x0) * bpp, std::size_t(y0 + y));
            // The fourth byte, where there is one, blends towards the colour's opacity too.
            BlendPlaneMaskAlpha(row, 0, colourRow_.data(), 0, maskRow_.data(), 0, std::uint32_t(w) * bpp, 1,
                                std::uint32_t(alpha));
        }
    }

private:
    const Table& ColourTable(bool blueFirst)
    {
        Table& table = blueFirst ? blueFirst_ : redFirst_;
        if (table.empty()) {
            table.assign(256, 0);
            for (const auto& [index, c] : GetSettings().GetPalette())
                table[index] = blueFirst ? Pack(c.b, c.g, c.r, c.a) : Pack(c.r, c.g, c.b, c.a);
        }
        return table;
    }

    const Table& OpacityTable()
    {
        if (opacity_.empty()) {
            opacity_.assign(256, 0);
            for (const auto& [index, c] : GetSettings().GetPalette())
                opacity_[index] = Pack(c.a, c.a, c.a, c.a);
        }
        return opacity_;
    }

    // 256 entries each once built: the packed colour (red or blue first) and the opacity in
    // every byte, 0 for indices without an entry.
    Table redFirst_;
    Table blueFirst_;
    Table opacity_;
    std::vector<std::uint8_t> colourRow_;
    std::vector<std::uint8_t> maskRow_;
};

} // namespace

TwoInputEffectPtr CreateBlendPalette(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new BlendPalette(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
