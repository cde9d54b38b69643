/*
 * Identifies, copies and compares background-removal settings through the SettingsBase interface,
 * with IsEqualTo passing the typed object to EqualAsSameClass.
 */
#include "SettingsEffectRemoveBackground.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectRemoveBackground::CLASS_ID = "EFFECT_REMOVE_BACKGROUND";

const std::string& SettingsEffectRemoveBackground::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectRemoveBackground::Clone() const
{
    // Copies all fields into a heap object that the caller must delete.
    return new SettingsEffectRemoveBackground(*this);
}

bool SettingsEffectRemoveBackground::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectRemoveBackground::operator==(const SettingsEffectRemoveBackground& other) const
{
    // Each field takes part, so a new one must be added here. The sign of morph_ counts: 2 and -2
    // differ.
    return smooth_ == other.smooth_ && morph_ == other.morph_ && adaptValue_ == other.adaptValue_ &&
           FuzzyEqual(positionX_, other.positionX_) && FuzzyEqual(positionY_, other.positionY_) &&
           FuzzyEqual(scaleX_, other.scaleX_) && FuzzyEqual(scaleY_, other.scaleY_);
}

} // namespace Zantro::Proc
