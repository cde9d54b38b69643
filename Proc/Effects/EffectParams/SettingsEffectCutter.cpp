/*
 * Gives the cutter settings their class id, copying and comparison, so that code holding only a
 * SettingsBase can identify, duplicate and compare them.
 */
#include "SettingsEffectCutter.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectCutter::CLASS_ID = "EFFECT_CUTTER";

const std::string& SettingsEffectCutter::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectCutter::Clone() const
{
    return new SettingsEffectCutter(*this);
}

bool SettingsEffectCutter::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectCutter::IsEmpty() const
{
    // One zero side is enough: 256 by 0 is empty, as is a default-constructed object. Overlaps and
    // padding are not consulted.
    return patchWidth_ == 0 || patchHeight_ == 0;
}

bool SettingsEffectCutter::operator==(const SettingsEffectCutter& other) const
{
    // The pad colour counts whatever the pad mode is.
    return patchWidth_ == other.patchWidth_ && patchHeight_ == other.patchHeight_ && overlapX_ == other.overlapX_ &&
           overlapY_ == other.overlapY_ && padMode_ == other.padMode_ && padColor_ == other.padColor_;
}

} // namespace Zantro::Proc
