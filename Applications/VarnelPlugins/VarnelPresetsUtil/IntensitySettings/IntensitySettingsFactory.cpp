/*
 * Turns a stored intensity record into a setting object: the record's type picks the class, and
 * the new object then fills itself from the child named by its own class id. Create doesn't return
 * null; a missing node gives the empty setting.
 */
#include "IntensitySettingsFactory.h"

#include "BlendingSetting.h"
#include "IntensitySettingEmpty.h"
#include "SliderSetting.h"

namespace Zantro::Varnel::VarnelPresets {

IIntensitySettingsFactory::~IIntensitySettingsFactory() = default;

std::unique_ptr<IIntensitySetting> IntensitySettingsFactory::Create(const PictureUtil::ConstSerializerPtr& node) const
{
    if (!node)
        return std::make_unique<IntensitySettingEmpty>();
    std::unique_ptr<IIntensitySetting> setting;
    // A record without "type" reads as 0, which is None, and so reaches the default branch.
    switch (node->Get("type", 0)) {
    case int(IntensitySettingType::Blending):
        setting = std::make_unique<BlendingSetting>(std::make_pair(1, 255), std::make_pair(1, 100));
        break;
    case int(IntensitySettingType::Slider):
        setting = std::make_unique<SliderSetting>(true);
        break;
    default:
        setting = std::make_unique<IntensitySettingEmpty>();
    }
    // A record without the setting's own child keeps the constructed values.
    node->ReadObject(setting->GetClassId(), *setting);
    return setting;
}

} // namespace Zantro::Varnel::VarnelPresets
