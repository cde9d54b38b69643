#include "SettingsEffectRemapping.h"

namespace Zantro::Proc {

const std::string SettingsEffectRemapping::CLASS_ID = "EFFECT_REMAPPING";

const std::string& SettingsEffectRemapping::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectRemapping::Clone() const
{
    return new SettingsEffectRemapping(*this);
}

bool SettingsEffectRemapping::IsEqualTo(const SettingsBase&) const
{
    return false;
}

bool SettingsEffectRemapping::operator==(const SettingsEffectRemapping&) const
{
    return false;
}

} // namespace Zantro::Proc
