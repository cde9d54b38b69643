/*
 * Gives the flood fill settings their class id, a heap copy and equality. IsEqualTo passes a base
 * reference on to EqualAsSameClass, while operator== compares the typed fields.
 */
#include "SettingsEffectFloodFill.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectFloodFill::CLASS_ID = "EFFECT_FLOOD_FILL";

const std::string& SettingsEffectFloodFill::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectFloodFill::Clone() const
{
    return new SettingsEffectFloodFill(*this);
}

bool SettingsEffectFloodFill::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectFloodFill::operator==(const SettingsEffectFloodFill& other) const
{
    // All seven fields must match exactly, so tolerances of 0 and 1 already make two settings
    // unequal.
    return color_ == other.color_ && x_ == other.x_ && y_ == other.y_ && diffLower_ == other.diffLower_ &&
           diffUpper_ == other.diffUpper_ && connectivity_ == other.connectivity_ && maskOnly_ == other.maskOnly_;
}

} // namespace Zantro::Proc
