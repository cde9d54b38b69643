/*
 * Adjusts the tones of a frame by mapping its luma through a 256-entry table and leaving the other
 * planes as they are. For every frame the table is rebuilt from the settings and, with automatic
 * contrast on, from the frame's own histogram, then applied in place or into a new frame depending
 * on who holds the pixels. The table is a member rewritten by each call, so one instance cannot
 * process two frames at once.
 */
#include "ApplyLevelTables.h"
#include "EffectCreators.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectBalanceLuma.h>

#include <cmath>

namespace Zantro::Proc {

namespace {

// Shadows, highlights, exposure and automatic contrast, folded into one table for the luma
// plane; the chroma planes are copied.
class BalanceLuma final : public EffectBaseCSCOneInput<SettingsEffectBalanceLuma>
{
public:
    using EffectBaseCSCOneInput::EffectBaseCSCOneInput;

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override
    {
        // All of these are planar with luma in plane 0, which the table building and the copy loop
        // from plane 1 rely on.
        static const std::vector<PixFmt> formats{PIX_FMT_YUV444P, PIX_FMT_YUV420P,  PIX_FMT_YUV422P,
                                                 PIX_FMT_YUV440P, PIX_FMT_YUVA444P, PIX_FMT_YUVA420P};
        return formats;
    }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr& input) override
    {
        const ConstFramePtr source = frame;
        BuildTable(source->GetConstPlane(0), source->GetFrameInfo());
        // Equal handles mean that no conversion took place and the pixels are still the caller's
        // input, which must not be written to.
        if (frame != input) {
            // The input converter's copy is this call's alone: its luma is corrected in place.
            const PlaneWritable luma = frame->GetPlane(0);
            ApplyLevelTables(luma, luma, {table_});
            return;
        }
        // Every sample is written below: the luma through the table, the other planes copied.
        FramePtr out = Frames().CreateFrameToOverwrite(source->GetPixFmt(), source->GetFrameInfo());
        ApplyLevelTables(source->GetConstPlane(0), out->GetPlane(0), {table_});
        for (int p = 1; p < source->GetPlaneCount(); ++p)
            CopyPlane(source->GetConstPlane(std::uint8_t(p)), out->GetPlane(std::uint8_t(p)));
        frame = out;
    }

private:
    void BuildTable(const PlaneReadOnly& luma, const Conf::FrameInfo& info)
    {
        const SettingsEffectBalanceLuma& s = GetSettings();
        table_ = IdentityTable();
        const int shadows = s.GetShadows();
        const int highlights = s.GetHighlights();
        if (shadows != 0 || highlights != 0) {
            LevelTable curve = IdentityTable();
            if (shadows != 0) {
                // Multiplying by the root of the magnitude makes the effect grow faster than the
                // setting while keeping its sign. The shift is largest at black and fades towards
                // white: with shadows at 49, r is 7 and level 0 gets 14.21 + 0.5, so 14.
                const double r = std::sqrt(std::abs(double(shadows)));
                for (int i = 0; i < 256; ++i)
                    curve[i] = ClampByte(std::trunc((256 - i) / 256.0 * shadows * r / 7 * 0.29 + 0.5 + curve[i]));
            }
            if (highlights != 0) {
                // The mirror case, with the shift growing towards white. It is weighted by the
                // original level i but added to the value the shadows step left. With highlights
                // at 49 and no shadows, level 128 becomes 134.605, so 134.
                const double r = std::sqrt(std::abs(double(highlights)));
                for (int i = 0; i < 256; ++i)
                    curve[i] = ClampByte(std::trunc(curve[i] - (i / 256.0 * -double(highlights) * r / 7 * 0.29 + 0.5)));
            }
            Compose(table_, curve);
        }
        if (const int exposure = s.GetExposure(); exposure != 0) {
            // Opposite settings give reciprocal factors: 25 gives 2 and -25 gives 0.5.
            const double x = std::abs(double(exposure)) * 0.04 + 1;
            Compose(table_, ScaleTable(exposure < 0 ? 1 / x : x));
        }
        if (s.GetAutoContrast())
            Compose(table_, ContrastStretch(luma, info));
    }

    // Stretches the levels between the darkest 0.1 % and the brightest 0.01 % of the pixels.
    static LevelTable ContrastStretch(const PlaneReadOnly& luma, const Conf::FrameInfo& info)
    {
        std::array<std::uint32_t, 256> h{};
        ForEachPixel(luma, 1, [&h](const std::uint8_t* p) { ++h[*p]; });
        const std::uint32_t n = info.width * info.height;
        // For 1000000 pixels, dark is 1000 and bright is 100. Under 1000 pixels dark is 0 and lo
        // stays 0; under 10000 bright is 0 and hi stays 255.
        const auto dark = std::uint32_t(n * 10.0 / 10000);
        const auto bright = std::uint32_t(n / 10000.0);
        // Each end moves inwards until the pixels counted reach its quota, and the bounds on lo
        // and hi keep the index inside the histogram. A large frame of a single level ends with lo
        // equal to hi.
        int lo = 0;
        for (std::uint32_t sum = h[0]; sum < dark && lo < 255;)
            sum += h[++lo];
        int hi = 255;
        for (std::uint32_t sum = h[255]; sum < bright && hi > 0;)
            sum += h[--hi];
        return StretchTable(lo, hi);
    }

    LevelTable table_{};
};

} // namespace

OneInputEffectPtr CreateBalanceLuma(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new BalanceLuma(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
