/*
 * Implements copying, comparison and the emptiness test for a lens deviation that starts at 50, a
 * visible bulge.
 */
#include "SettingsEffectFishEye.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectFishEye::CLASS_ID = "EffectFishEye";

SettingsEffectFishEye::SettingsEffectFishEye() : deviation_(50) {}

SettingsEffectFishEye::~SettingsEffectFishEye() = default;

const std::string& SettingsEffectFishEye::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectFishEye::Clone() const
{
    return new SettingsEffectFishEye(*this);
}

bool SettingsEffectFishEye::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectFishEye::IsEmpty() const
{
    // Only exactly 0 is empty, because the sign selects the direction: -20 is a real pinch.
    return deviation_ == 0;
}

bool SettingsEffectFishEye::operator==(const SettingsEffectFishEye& other) const
{
    return deviation_ == other.deviation_;
}

} // namespace Zantro::Proc
