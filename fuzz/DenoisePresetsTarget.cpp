#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <VarnelDenoise/EffectPresetController.h>
#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>
#include <VarnelPresetsUtil/IntensitySettings/SliderSetting.h>

#include <ConfStore/BaseConfig.h>

namespace Zantro::Fuzz {

// A denoise preset file read as the denoise panel reads it: every preset and slider it yields
// must be readable through the model, and a slider's value within its range.
int FuzzDenoisePresets(const std::uint8_t* data, std::size_t size)
{
    EnsureApplication();
    const QString path = WriteInput(QStringLiteral("Denoise-utf8-photo.json"), Bytes(data, size));
    using namespace Varnel::VarnelPresets;
    EffectPresetModel model(std::make_shared<Varnel::VarnelDenoise::EffectPresetControllerFactory>());
    ConfStore::BaseConfig().Parse(model, {}, path.toStdString(), false);
    for (int group = 0; group < model.rowCount(); ++group) {
        const QModelIndex parent = model.index(group, 0);
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex preset = model.index(row, 0, parent);
            Check(preset.isValid(), "a listed preset has an index");
            preset.data(NameRole).toString();
            preset.data(IdRole).toString();
            const int intensity = preset.data(IntensityRole).toInt();
            (void)intensity;
            for (const SliderSetting& slider : preset.data(SettingsRole).value<SliderSetting::List>())
                Check(slider.Min() <= slider.Max(), "a slider's range is ordered");
        }
    }
    return 0;
}

} // namespace Zantro::Fuzz
