/*
 * Keeps a count of clockwise quarter turns and does its arithmetic modulo 4, so that successive
 * turns fold into one object.
 */
#include "SettingsEffectTranspose.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectTranspose::CLASS_ID = "EFFECT_TRANSPOSE";

SettingsEffectTranspose::SettingsEffectTranspose(Rotation rotation) : rotation_(rotation) {}

SettingsEffectTranspose::~SettingsEffectTranspose() = default;

const std::string& SettingsEffectTranspose::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectTranspose::Clone() const
{
    return new SettingsEffectTranspose(*this);
}

bool SettingsEffectTranspose::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

void SettingsEffectTranspose::Merge(const SettingsBase& later)
{
    const SettingsEffectTranspose& typed = MergedAsSameClass(*this, later);
    // Turns add up: 270 degrees merged with 180 gives 3 + 2 = 5, and 5 % 4 = 1, a turn of 90.
    rotation_ = static_cast<Rotation>((rotation_ + typed.rotation_) % 4);
}

bool SettingsEffectTranspose::IsEmpty() const
{
    return rotation_ % 4 == 0;
}

void SettingsEffectTranspose::AddAngle90()
{
    rotation_ = static_cast<Rotation>((rotation_ + 1) % 4);
}

void SettingsEffectTranspose::SubAngle90()
{
    // Adding 3 equals going back by 1 modulo 4 but never turns negative: from 0 it gives 3, where
    // (0 - 1) % 4 would be -1.
    rotation_ = static_cast<Rotation>((rotation_ + 3) % 4);
}

} // namespace Zantro::Proc
