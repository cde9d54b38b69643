#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// IsEqualTo of a settings class whose rule is its operator==: settings of another class are
// never equal, and comparing them never throws (the class ids are compared first).
template <class T>
bool EqualAsSameClass(const T& self, const SettingsBase& other)
{
    if (other.GetClassId() != self.GetClassId())
        return false;
    const T* same = dynamic_cast<const T*>(&other);
    return same != nullptr && self == *same;
}

// The `later` settings of Merge as T; settings of another class throw as SettingsBase::Merge.
template <class T>
const T& MergedAsSameClass(T& self, const SettingsBase& later)
{
    const T* same = later.GetClassId() == self.GetClassId() ? dynamic_cast<const T*>(&later) : nullptr;
    if (!same)
        self.SettingsBase::Merge(later);
    return *same;
}

} // namespace Zantro::Proc
