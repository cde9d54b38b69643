/*
 * Identifies, copies and compares the reference colour of a white balance.
 */
#include "SettingsEffectWhiteBalance.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectWhiteBalance::CLASS_ID = "EFFECT_WHITE_BALANCE_PHOTO";

const std::string& SettingsEffectWhiteBalance::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectWhiteBalance::Clone() const
{
    return new SettingsEffectWhiteBalance(*this);
}

bool SettingsEffectWhiteBalance::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectWhiteBalance::IsEmpty() const
{
    // Two comparisons cover all three channels: 128, 128, 128 is empty, 128, 128, 130 is not. The
    // default black is empty too.
    return color_.r == color_.g && color_.g == color_.b;
}

} // namespace Zantro::Proc
