/*
 * Recolours a grey image through a table of 256 colours instead of computing each pixel. New
 * settings rebuild the table from the gradient's stops; processing then only copies the grey plane
 * as indices and the table as the palette of a paletted frame.
 */
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectGradient.h>

#include <array>
#include <iterator>
#include <map>

namespace Zantro::Proc {

namespace {

// A gradient map that keeps the luma: each grey level takes the chroma (and alpha) of the
// gradient's colour at that level.
class Gradient final : public EffectBaseCSCLuma<SettingsEffectGradient>
{
public:
    using EffectBaseCSCLuma::EffectBaseCSCLuma;

    using EffectBaseCSCLuma::SetSettings;
    void SetSettings(const SettingsEffectGradient& settings) override
    {
        // Compared before the base class takes the new settings, so an unchanged gradient costs no
        // rebuild. An empty gradient leaves the palette as it was.
        if (GetSettings() == settings)
            return;
        EffectBaseCSCLuma::SetSettings(settings);
        if (!GetSettings().GetGradient().empty())
            BuildPalette();
    }

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_GRAY8};
        return formats;
    }

    void ProcessInternalLuma(FramePtr& frame) override
    {
        FramePtr out = Frames().CreateFrame(PIX_FMT_PAL8, frame->GetFrameInfo());
        CopyPlane(frame->GetConstPlane(0), out->GetPlane(0));
        CopyPlane(PlaneReadOnly(palette_.data(), std::ptrdiff_t(palette_.size()), std::uint32_t(palette_.size()), 1),
                  out->GetPlane(1));
        frame = out;
    }

private:
    // Entry v (blue, green, red, alpha) interpolates linearly between the stops around v.
    void BuildPalette()
    {
        const SettingsEffectGradient::ColorMap& gradient = GetSettings().GetGradient();
        std::map<int, Color> stops(gradient.begin(), gradient.end());
        // A stop already at 0 is kept, as emplace does not overwrite; otherwise the first colour
        // also covers the levels below it. The end stop at 256 lies one past the last level, so
        // 255 is still filled and the last colour holds to the end.
        stops.emplace(0, gradient.begin()->second);
        stops[256] = gradient.rbegin()->second;
        for (auto lower = stops.begin(), upper = std::next(lower); upper != stops.end(); ++lower, ++upper) {
            const int l[4] = {lower->second.r, lower->second.g, lower->second.b, lower->second.a};
            const int u[4] = {upper->second.r, upper->second.g, upper->second.b, upper->second.a};
            const int d = upper->first - lower->first;
            for (int v = lower->first; v < upper->first; ++v) {
                // Multiplying before dividing keeps the fraction: between 0 at level 0 and 255 at
                // level 100, level 50 gets 255 * 50 / 100 = 127.
                const int g = v - lower->first;
                int c[4];
                for (int k = 0; k < 4; ++k)
                    c[k] = l[k] + ((u[k] - l[k]) * g) / d;
                std::uint8_t* entry = palette_.data() + 4 * v;
                entry[0] = std::uint8_t(c[2]);
                entry[1] = std::uint8_t(c[1]);
                entry[2] = std::uint8_t(c[0]);
                entry[3] = std::uint8_t(c[3]);
            }
        }
    }

    std::array<std::uint8_t, 1024> palette_{};
};

} // namespace

OneInputEffectPtr CreateGradient(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new Gradient(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
