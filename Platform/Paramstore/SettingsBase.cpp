/*
 * Supplies the defaults for settings classes that override only what they must: equal to
 * themselves alone, never empty, not mergeable.
 */
#include "SettingsBase.h"

#include <stdexcept>

namespace Zantro::Proc {

SettingsBase::~SettingsBase() = default;

bool SettingsBase::IsEqualTo(const SettingsBase& other) const
{
    return this == &other;
}

bool SettingsBase::IsEmpty() const
{
    return false;
}

bool SettingsBase::IsMergeable() const
{
    return false;
}

// MergedAsSameClass relies on this always throwing, since it dereferences a null pointer if the
// call returns.
void SettingsBase::Merge(const SettingsBase& later)
{
    throw std::invalid_argument("Settings of class " + later.GetClassId() + " cannot be merged into " + GetClassId());
}

void SettingsBase::Deserialize(const std::string&) {}

} // namespace Zantro::Proc
