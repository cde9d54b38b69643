/*
 * Gives the matting settings a class id, a heap copy and a comparison through the base class;
 * there are no field values to copy or compare.
 */
#include "SettingsEffectMatting.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectMatting::CLASS_ID = "EFFECT_MATTING";

const std::string& SettingsEffectMatting::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectMatting::Clone() const
{
    return new SettingsEffectMatting(*this);
}

bool SettingsEffectMatting::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
