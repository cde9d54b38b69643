/*
 * Implements identity, copying and comparison through the base class for the contour tracing
 * settings.
 */
#include "SettingsEffectFindContours.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectFindContours::CLASS_ID = "EFFECT_FIND_CONTOURS";

const std::string& SettingsEffectFindContours::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectFindContours::Clone() const
{
    // Contours and hierarchy are copied along with the request, so cloning after a run also
    // duplicates its results.
    return new SettingsEffectFindContours(*this);
}

bool SettingsEffectFindContours::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
