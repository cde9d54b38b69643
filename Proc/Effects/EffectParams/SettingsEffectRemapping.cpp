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

bool SettingsEffectRemapping::IsEqualTo(const SettingsBase& other) const
{
    // Never equal, not even to itself; another class still fails the cast as everywhere else.
    static_cast<void>(dynamic_cast<const SettingsEffectRemapping&>(other));
    return false;
}

bool SettingsEffectRemapping::operator==(const SettingsEffectRemapping&) const
{
    return false;
}

} // namespace Zantro::Proc
