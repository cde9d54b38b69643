#include "ApplyLevelTables.h"
#include "EffectCreators.h"
#include "PackedFormatTable.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectColorBalanceAuto.h>

#include <cmath>

namespace Zantro::Proc {

namespace {

using Histogram = std::array<std::uint32_t, 256>;

struct ClipPair
{
    int low = 0;
    int high = 255;
};

// The lowest level at which the cumulated count from below reaches count, and the highest at
// which the count from above does. A count of 0 finds nothing to clip and gives (0, 255).
ClipPair FindClip(const Histogram& h, std::uint32_t count)
{
    ClipPair pair;
    if (count == 0)
        return pair;
    std::uint32_t sum = 0;
    for (pair.low = 0; pair.low < 255; ++pair.low)
        if ((sum += h[pair.low]) >= count)
            break;
    sum = 0;
    for (pair.high = 255; pair.high > 0; --pair.high)
        if ((sum += h[pair.high]) >= count)
            break;
    return pair;
}

LevelTable Stretch(const ClipPair& pair)
{
    return StretchTable(pair.low, pair.high);
}

// White balance, light balance and exposure, folded into one table per colour byte from the
// frame's own histograms.
class ColorBalanceAuto final : public EffectBaseCSCOneInput<SettingsEffectColorBalanceAuto>
{
public:
    using EffectBaseCSCOneInput::EffectBaseCSCOneInput;

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override { return PackedFormats(); }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr& input) override
    {
        const PackedLayout layout = PackedFormatTable().at(frame->GetPixFmt());
        const std::uint32_t bpp = std::uint32_t(layout.bytesPerPixel);
        const ConstFramePtr source = frame;
        const PlaneReadOnly plane = source->GetConstPlane(0);
        const std::uint32_t n = source->GetFrameInfo().width * source->GetFrameInfo().height;
        // Weights of bytes 0, 1, 2 (thousandths).
        const std::uint32_t w[3] = {layout.blueFirst ? 114u : 299u, 587u, layout.blueFirst ? 299u : 114u};

        std::vector<ClipPair> clips;
        if (GetSettings().GetLightBalance())
            clips = LightBalanceClips(plane, bpp, n, w);
        else if (GetSettings().GetWhiteBalance())
            clips = WhiteBalanceClips(plane, bpp, n, w);

        LevelTable tables[3] = {IdentityTable(), IdentityTable(), IdentityTable()};
        if (GetSettings().GetWhiteBalance())
            for (int j = 0; j < 3; ++j)
                Compose(tables[j], Stretch(clips[j]));
        if (GetSettings().GetLightBalance()) {
            const double g = std::pow(1 / std::sqrt(10.0) + 0.7036920932599899, 2);
            LevelTable gamma{};
            for (int i = 0; i < 256; ++i)
                gamma[i] = ClampByte(std::trunc(std::pow(i / 255.0, g) * 255 + 0.5));
            LevelTable stretches[4];
            for (int j = 0; j < 4; ++j) {
                stretches[j] = Stretch(clips[j]);
                Compose(stretches[j], gamma);
            }
            for (int j = 0; j < 3; ++j) {
                Compose(stretches[j], stretches[3]);
                Compose(tables[j], stretches[j]);
            }
        }
        if (const int e = GetSettings().GetExposure(); e != 0) {
            const double f = std::abs(double(e)) * 0.03 + 1;
            const LevelTable exposure = ScaleTable(e < 0 ? 1 / f : f);
            for (LevelTable& table : tables)
                Compose(table, exposure);
        }

        // A fourth byte (alpha or padding) keeps its value.
        std::vector<LevelTable> bytes(tables, tables + 3);
        if (bpp == 4)
            bytes.push_back(IdentityTable());
        if (frame != input) {
            // The input converter's copy is this call's alone: it is corrected in place.
            const PlaneWritable pixels = frame->GetPlane(0);
            ApplyLevelTables(pixels, pixels, bytes);
            return;
        }
        // Every byte of the result is written here.
        FramePtr out = FrameToOverwrite(*source);
        ApplyLevelTables(plane, out->GetPlane(0), bytes);
        frame = out;
    }

private:
    // Clip pairs of bytes 0, 1, 2; a channel whose clip count truncates to 0 on a small image
    // keeps its levels (a pair of (0, 0)).
    static std::vector<ClipPair> WhiteBalanceClips(const PlaneReadOnly& plane, std::uint32_t bpp, std::uint32_t n,
                                                   const std::uint32_t w[3])
    {
        Histogram h[3] = {};
        ForEachPixel(plane, bpp, [&h](const std::uint8_t* p) {
            ++h[0][p[0]];
            ++h[1][p[1]];
            ++h[2][p[2]];
        });
        const auto lowBase = std::uint32_t(n * 10.0 / 100);
        const auto highBase = std::uint32_t(n / 100.0);
        std::vector<ClipPair> clips(3);
        for (int p = 0; p < 3; ++p) {
            const std::uint32_t lowCount = lowBase / w[p];
            const std::uint32_t highCount = highBase / w[p];
            if (lowCount == 0 || highCount == 0) {
                clips[p] = ClipPair{0, 0};
                continue;
            }
            clips[p].low = FindClip(h[p], lowCount).low;
            clips[p].high = FindClip(h[p], highCount).high;
        }
        return clips;
    }

    // Clip pairs of bytes 0, 1, 2 and of the luma, widened halfway towards the ends.
    static std::vector<ClipPair> LightBalanceClips(const PlaneReadOnly& plane, std::uint32_t bpp, std::uint32_t n,
                                                   const std::uint32_t w[3])
    {
        Histogram h[4] = {};
        ForEachPixel(plane, bpp, [&h, w](const std::uint8_t* p) {
            ++h[0][p[0]];
            ++h[1][p[1]];
            ++h[2][p[2]];
            ++h[3][(p[0] * w[0] + p[1] * w[1] + p[2] * w[2]) / 1000];
        });
        const auto count = std::uint32_t(n * 0.005);
        std::vector<ClipPair> clips(4);
        for (int j = 0; j < 4; ++j) {
            clips[j] = FindClip(h[j], count);
            clips[j].low /= 2;
            clips[j].high += (255 - clips[j].high) / 2;
        }
        return clips;
    }
};

} // namespace

OneInputEffectPtr CreateColorBalanceAuto(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new ColorBalanceAuto(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
