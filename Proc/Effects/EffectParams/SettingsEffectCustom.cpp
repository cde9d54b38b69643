#include "SettingsEffectCustom.h"

namespace Zantro::Proc {

const std::string SettingsEffectCustom::CLASS_ID = "EFFECT_CUSTOM";

const std::string& SettingsEffectCustom::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectCustom::Clone() const
{
    return new SettingsEffectCustom(*this);
}

bool SettingsEffectCustom::IsEqualTo(const SettingsBase& other) const
{
    // Never equal, not even to itself; another class still fails the cast as everywhere else.
    static_cast<void>(dynamic_cast<const SettingsEffectCustom&>(other));
    return false;
}

bool SettingsEffectCustom::IsEmpty() const
{
    return !functor_;
}

bool SettingsEffectCustom::operator==(const SettingsEffectCustom&) const
{
    return false;
}

} // namespace Zantro::Proc
