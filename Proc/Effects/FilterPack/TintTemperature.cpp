#include "EffectCreators.h"
#include "PackedFormatTable.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectTintTemperature.h>

namespace Zantro::Proc {

namespace {

// Temperature adds to red and takes from blue, tint adds to green; the luma of the input is
// put back afterwards, so only the colour changes.
class TintTemperature final : public EffectBaseCSCLuma<SettingsEffectTintTemperature>
{
public:
    using EffectBaseCSCLuma::EffectBaseCSCLuma;

    using EffectBaseCSCLuma::SetSettings;
    void SetSettings(const SettingsEffectTintTemperature& settings) override
    {
        EffectBaseCSCLuma::SetSettings(settings);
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

    void ProcessInternalLuma(FramePtr& frame) override
    {
        const PackedLayout layout = PackedFormatTable().at(frame->GetPixFmt());
        FramePtr result = frame->Clone(IDataVideo::CLONE_DEEP);
        const LevelTable& first = offsetTables_[layout.blueFirst ? 2 : 0];
        const LevelTable& second = offsetTables_[1];
        const LevelTable& third = offsetTables_[layout.blueFirst ? 0 : 2];
        ForEachPixel(frame->GetConstPlane(0), result->GetPlane(0), std::uint32_t(layout.bytesPerPixel),
                     [&](const std::uint8_t* s, std::uint8_t* t) {
                         t[0] = first[s[0]];
                         t[1] = second[s[1]];
                         t[2] = third[s[2]];
                     });
        frame = result;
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
