/*
 * Implements copying, comparison and the emptiness test for a half tone cell size, 6 pixels by
 * default.
 */
#include "SettingsEffectHalfTone.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectHalfTone::CLASS_ID = "$$EffectHalfTone$$";

SettingsEffectHalfTone::SettingsEffectHalfTone() : cellSize_(6) {}

SettingsEffectHalfTone::~SettingsEffectHalfTone() = default;

const std::string& SettingsEffectHalfTone::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectHalfTone::Clone() const
{
    return new SettingsEffectHalfTone(*this);
}

bool SettingsEffectHalfTone::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectHalfTone::IsEmpty() const
{
    // No cell size stands for an unchanged frame, so the setting is not empty even right after
    // construction.
    return false;
}

bool SettingsEffectHalfTone::operator==(const SettingsEffectHalfTone& other) const
{
    return cellSize_ == other.cellSize_;
}

} // namespace Zantro::Proc
