/*
 * Implements identity, copying and the emptiness test for the edge cleaning settings; operator==
 * is inline in the header.
 */
#include "SettingsEffectEdgeRemove.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectEdgeRemove::CLASS_ID = "EFFECT_EDGE_REMOVE";

const std::string& SettingsEffectEdgeRemove::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectEdgeRemove::Clone() const
{
    return new SettingsEffectEdgeRemove(*this);
}

bool SettingsEffectEdgeRemove::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectEdgeRemove::IsEmpty() const
{
    // The radius starts at 0, so an object is empty until SetRadius() gives it another value,
    // whatever else has been set.
    return radius_ == 0;
}

} // namespace Zantro::Proc
