#include "SettingsBase.h"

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

void SettingsBase::Deserialize(const std::string&) {}

} // namespace Zantro::Proc
