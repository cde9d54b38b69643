/*
 * Builds three 256-entry tables from the picked colour for each processed frame, then passes the
 * first three bytes of each pixel through them. BuildChannelTable does the curve arithmetic once
 * per level, so the pixel loop only looks values up. All divisions are on integers and truncate.
 */
#include "EffectCreators.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectWhiteBalance.h>

#include <ConfIface/PixFmtDescription.h>

namespace Zantro::Proc {

namespace {

// Maps each colour byte through a curve that turns the picked colour into the grey of its
// mean level.
class WhiteBalance final : public EffectBaseCSCOneInput<SettingsEffectWhiteBalance>
{
public:
    using EffectBaseCSCOneInput::EffectBaseCSCOneInput;

    // The table that takes channel value m to grey level g: two straight segments meeting at
    // (m, g), or a slope of 2 above m where the upper segment would be steep.
    static LevelTable BuildChannelTable(int g, int m)
    {
        // Divides by m, so it must not be called with m = 0; upper likewise excludes m = 255.
        const auto lower = [g, m](int i) {
            return g * i / m;
        };
        const auto upper = [g, m](int i) {
            return g + (255 - g) * (i - m) / (255 - m);
        };
        // high - low is the curve's first step above m; from 5 on it counts as steep. For g = 200,
        // m = 250 the step is 55 / 5 = 11, so slope 2 is used and 255 maps to 210. The special
        // cases at 0 and 255 avoid a zero divisor and never count as steep.
        int low;
        int high;
        if (m == 0) {
            low = upper(0);
            high = upper(1);
        } else if (m == 255) {
            low = high = lower(255);
        } else {
            low = lower(m);
            high = upper(m + 1);
        }
        LevelTable table{};
        for (int i = 0; i < 256; ++i) {
            if (high - low < 5)
                table[std::size_t(i)] = std::uint8_t(m != 0 && i <= m ? lower(i) : upper(i));
            else
                table[std::size_t(i)] = std::uint8_t(i <= m ? lower(i) : g + 2 * (i - m));
        }
        return table;
    }

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_BGR24, PIX_FMT_RGB24, PIX_FMT_BGRA,
                                                 PIX_FMT_RGBA,  PIX_FMT_RGB0,  PIX_FMT_BGR0};
        return formats;
    }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr& source) override
    {
        const Color& colour = GetSettings().GetColor();
        // A pick of (200, 150, 100) gives 150: the tables map 200 to 150, leave the second channel
        // unchanged and map 100 to 150.
        const int g = (colour.r + colour.g + colour.b) / 3;
        const LevelTable tables[3] = {BuildChannelTable(g, colour.r), BuildChannelTable(g, colour.g),
                                      BuildChannelTable(g, colour.b)};
        // If frame is still the source itself, writing in place would change the caller's pixels.
        FramePtr target = frame == source ? frame->Clone(IDataVideo::CLONE_DEEP) : frame;
        const PixFmtDescription* d = PixFmtDescription::Find(target->GetPixFmt());
        if (!d)
            FILTERPACK_THROW("Unsupported pixel format");
        const PlaneWritable plane = target->GetPlane(0);
        // Source and target are the same plane, so a fourth byte, which is not written, keeps its
        // value.
        ForEachPixel(plane, plane, std::uint32_t(d->GetPlanWidthSize(1, 0)),
                     [&tables](const std::uint8_t* s, std::uint8_t* t) {
                         t[0] = tables[0][s[0]];
                         t[1] = tables[1][s[1]];
                         t[2] = tables[2][s[2]];
                     });
        frame = target;
    }
};

} // namespace

OneInputEffectPtr CreateWhiteBalance(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new WhiteBalance(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
