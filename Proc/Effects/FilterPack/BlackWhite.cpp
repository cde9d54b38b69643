#include "EffectCreators.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectBlackWhite.h>

#include <opencv2/core/hal/intrin.hpp>

#include <cmath>
#include <cstring>

namespace Zantro::Proc {

namespace {

// Grey levels below the cut take the black colour, the others the white one: a palette frame
// of two entries, converted back to the input's format by the frame.
class BlackWhite final : public EffectBaseCSCOneInput<SettingsEffectBlackWhite>
{
public:
    BlackWhite(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseCSCOneInput(std::move(effectFactory), std::move(frameFactory))
    {
        BuildTable();
    }

    using EffectBaseCSCOneInput::SetSettings;
    void SetSettings(const SettingsEffectBlackWhite& settings) override
    {
        EffectBaseCSCOneInput::SetSettings(settings);
        BuildTable();
    }

    void Reset() override
    {
        EffectBaseCSCOneInput::Reset();
        BuildTable();
    }

protected:
    const std::vector<PixFmt>& GetProcessingFormats() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_GRAY8};
        return formats;
    }

    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr& input) override
    {
        const PixFmt format = input->GetPixFmt();
        if (format == PIX_FMT_RGB24 || format == PIX_FMT_BGR24) {
            frame = Packed(*frame, format);
            return;
        }
        FramePtr out = Frames().CreateFrame(PIX_FMT_PAL8, frame->GetFrameInfo());
        const std::uint32_t palette[2] = {GetSettings().GetBlack().rgba(), GetSettings().GetWhite().rgba()};
        std::memcpy(out->GetPlane(1).GetData(), palette, sizeof palette);
        const ConstFramePtr grey = frame;
        ForEachPixel(grey->GetConstPlane(0), out->GetPlane(0), 1,
                     [this](const std::uint8_t* s, std::uint8_t* t) { *t = table_[*s]; });
        frame = out;
    }

private:
    // The colours written straight into the input's own three-byte format, as the palette's
    // conversion back would: one pass over the grey frame instead of two.
    FramePtr Packed(const IDataVideo& grey, PixFmt format) const
    {
        const Color& black = GetSettings().GetBlack();
        const Color& white = GetSettings().GetWhite();
        const bool rgb = format == PIX_FMT_RGB24;
        const std::uint8_t low[3] = {rgb ? black.r : black.b, black.g, rgb ? black.b : black.r};
        const std::uint8_t high[3] = {rgb ? white.r : white.b, white.g, rgb ? white.b : white.r};
        FramePtr out = Frames().CreateFrameToOverwrite(format, grey.GetFrameInfo());
        const PlaneReadOnly source = grey.GetConstPlane(0);
        const PlaneWritable target = out->GetPlane(0);
        const int width = int(source.GetWidth());
        for (std::uint32_t y = 0; y < source.GetHeight(); ++y) {
            const std::uint8_t* s = source.GetOffsetPtr(0, y);
            std::uint8_t* t = target.GetOffsetPtr(0, y);
            int x = 0;
#if CV_SIMD
            // A level at or past the cut selects the white byte: low ^ ((low ^ high) & selected).
            if (cut_ > 0 && cut_ < 256) {
                const cv::v_uint8 cut = cv::vx_setall_u8(std::uint8_t(cut_));
                cv::v_uint8 base[3], flip[3];
                for (int k = 0; k < 3; ++k) {
                    base[k] = cv::vx_setall_u8(low[k]);
                    flip[k] = cv::vx_setall_u8(std::uint8_t(low[k] ^ high[k]));
                }
                for (; x + cv::v_uint8::nlanes <= width; x += cv::v_uint8::nlanes) {
                    const cv::v_uint8 selected = cv::vx_load(s + x) >= cut;
                    cv::v_store_interleave(t + 3 * x, base[0] ^ (flip[0] & selected), base[1] ^ (flip[1] & selected),
                                           base[2] ^ (flip[2] & selected));
                }
            }
#endif
            for (; x < width; ++x)
                std::memcpy(t + 3 * x, table_[s[x]] ? high : low, 3);
        }
        return out;
    }

    // Entry i is the palette index of grey level i. The cut is kept within 0 to 256, so a
    // threshold outside 0 to 1 makes every level black or white instead of leaving the table.
    void BuildTable()
    {
        const double product = GetSettings().GetThreshold() * 256;
        const double rounded = std::trunc(product < 0 ? product - 0.5 : product + 0.5);
        const int cut = int(rounded < 0 ? 0 : (rounded > 256 ? 256 : rounded));
        table_.fill(0);
        for (int i = cut; i < 256; ++i)
            table_[std::size_t(i)] = 1;
        cut_ = cut;
    }

    LevelTable table_{};
    // The first level that is white, 0 to 256.
    int cut_ = 0;
};

} // namespace

OneInputEffectPtr CreateBlackWhite(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new BlackWhite(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
