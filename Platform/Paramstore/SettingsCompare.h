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

} // namespace Zantro::Proc
