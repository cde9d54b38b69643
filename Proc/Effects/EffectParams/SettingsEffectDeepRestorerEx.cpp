/*
 * Supplies the class id, copying and comparison of the tiled restorer's settings.
 */
#include "SettingsEffectDeepRestorerEx.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepRestorerEx::CLASS_ID = "EFFECT_DEEP_RESTORER_EX";

const std::string& SettingsEffectDeepRestorerEx::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepRestorerEx::Clone() const
{
    // The clone keeps overlaps and crop, which an equality check against the original would not
    // verify.
    return new SettingsEffectDeepRestorerEx(*this);
}

bool SettingsEffectDeepRestorerEx::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
