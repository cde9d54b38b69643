#pragma once

#include <Paramstore/SettingsBase.h>

#include <typeinfo>

namespace Zantro::Proc {

// IsEqualTo of a settings class whose rule is its operator==. Settings of an unrelated class
// throw std::bad_cast; settings of a class derived from T compare by T's fields only.
template <class T>
bool EqualAsSameClass(const T& self, const SettingsBase& other)
{
    return self == dynamic_cast<const T&>(other);
}

// Whether two settings are of one class and equal by its rule. Comparing a chain of effects
// needs an answer, not an exception, when two entries are of different classes.
inline bool SameClassAndEqual(const SettingsBase& a, const SettingsBase& b)
{
    return typeid(a) == typeid(b) && a.IsEqualTo(b);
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
