#pragma once

#include <Paramstore/SettingsBase.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Zantro::Proc::Testing {

// What comparing two settings objects gave, each way it can be asked.
struct Comparison
{
    bool equal;
    bool notEqual;
    bool isEqualTo;
    bool isEqualToReversed;
};

// Two objects of one class and whether they should compare equal. Classes that keep the base
// IsEqualTo (identity) answer false there for two distinct objects.
struct EqualityCase
{
    std::string name;
    std::function<Comparison()> compare;
    bool equal;
    bool fieldIsEqualTo = true;
};

template <class T>
EqualityCase Pair(std::string name, const T& a, const T& b, bool equal, bool fieldIsEqualTo = true)
{
    return {std::move(name),
            [a, b] {
                return Comparison{a == b, a != b, a.IsEqualTo(b), b.IsEqualTo(a)};
            },
            equal, fieldIsEqualTo};
}

// A default object against one changed by change.
template <class T, class Change>
EqualityCase Changed(std::string name, Change change, bool equal, bool fieldIsEqualTo = true)
{
    T changed;
    change(changed);
    return Pair(std::move(name), T(), changed, equal, fieldIsEqualTo);
}

inline void ExpectComparisons(const EqualityCase& c)
{
    SCOPED_TRACE(c.name);
    const Comparison result = c.compare();
    EXPECT_EQ(result.equal, c.equal);
    EXPECT_EQ(result.notEqual, !c.equal);
    EXPECT_EQ(result.isEqualTo, c.equal && c.fieldIsEqualTo);
    EXPECT_EQ(result.isEqualToReversed, c.equal && c.fieldIsEqualTo);
}

struct EmptinessCase
{
    std::string name;
    std::shared_ptr<const SettingsBase> settings;
    bool empty;
};

template <class T>
EmptinessCase Emptiness(std::string name, const T& settings, bool empty)
{
    return {std::move(name), std::make_shared<T>(settings), empty};
}

inline void ExpectEmptiness(const EmptinessCase& c)
{
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.settings->IsEmpty(), c.empty);
}

// An object of T set up by setup.
template <class T, class Setup>
T With(Setup setup)
{
    T settings;
    setup(settings);
    return settings;
}

// The clone is a separate object of the same class with the same value: changing the source
// afterwards leaves it as it was.
template <class T, class Change>
void ExpectIndependentClone(T source, Change change)
{
    SCOPED_TRACE(T::CLASS_ID);
    const std::unique_ptr<SettingsBase> clone(source.Clone());
    ASSERT_EQ(clone->GetClassId(), T::CLASS_ID);
    const T* typed = dynamic_cast<const T*>(clone.get());
    ASSERT_NE(typed, nullptr);
    const T before = source;
    change(source);
    EXPECT_TRUE(*typed == before);
    EXPECT_FALSE(*typed == source);
}

// Offsets against the tolerance band. Against 0 the band's edge is exact in double precision,
// so kTolerance tests that both ends count; elsewhere kInside stays clear of rounding.
constexpr double kTolerance = 1e-5;
constexpr double kInside = 5e-6;
constexpr double kBeyond = 2e-5;

} // namespace Zantro::Proc::Testing
