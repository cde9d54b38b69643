/*
 * Implements an intensity setting that keeps no state. Clone can therefore return a newly made
 * object, and the load and save calls leave the effects settings untouched. Min, Max and Value all
 * answer 0, so Value stays within the range whatever was passed to SetValue.
 */
#include "IntensitySettingEmpty.h"

namespace Zantro::Varnel::VarnelPresets {

const std::string IntensitySettingEmpty::CLASS_ID = "intensityNone";

std::string IntensitySettingEmpty::GetClassId() const
{
    return CLASS_ID;
}

void IntensitySettingEmpty::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>&) const {}

void IntensitySettingEmpty::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>&) {}

std::unique_ptr<IIntensitySetting> IntensitySettingEmpty::Clone() const
{
    return std::make_unique<IntensitySettingEmpty>();
}

IntensitySettingType IntensitySettingEmpty::GetType() const
{
    return IntensitySettingType::None;
}

int IntensitySettingEmpty::Min() const
{
    return 0;
}

int IntensitySettingEmpty::Max() const
{
    return 0;
}

int IntensitySettingEmpty::Value() const
{
    return 0;
}

void IntensitySettingEmpty::SetValue(int) {}

void IntensitySettingEmpty::LoadValue(const PictureCore::EffectsSettings&) {}

void IntensitySettingEmpty::SaveValue(PictureCore::EffectsSettings&) const {}

} // namespace Zantro::Varnel::VarnelPresets
