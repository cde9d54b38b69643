/*
 * Provides the class id and the heap copy, owned by the caller, for split toning settings.
 */
#include "SettingsEffectSplitToning.h"

namespace Zantro::Proc {

const std::string SettingsEffectSplitToning::CLASS_ID = "EFFECT_SPLIT_TONING";

const std::string& SettingsEffectSplitToning::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectSplitToning::Clone() const
{
    return new SettingsEffectSplitToning(*this);
}

} // namespace Zantro::Proc
