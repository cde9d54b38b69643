#pragma once

#include <Paramstore/ParamstoreExport.h>

#include <string>

namespace Zantro::Proc {

// Base of every effect-settings class: the parameter set of one effect, identified by its
// class id. Concrete classes override GetClassId and Clone, and usually IsEqualTo and IsEmpty.
class PARAMSTORE_EXPORT SettingsBase
{
public:
    virtual const std::string& GetClassId() const = 0;
    virtual ~SettingsBase();
    // A new heap object of the same class; the caller owns it.
    virtual SettingsBase* Clone() const = 0;
    // Conservative: the same object only. Classes compare their fields; settings of another
    // class are never equal (and comparing them never throws).
    virtual bool IsEqualTo(const SettingsBase& other) const;
    // Whether the effect has no work to do; false unless a class knows better.
    virtual bool IsEmpty() const;
    // Whether a later object of this class can be folded into an earlier one (Merge) so that
    // one step gives the result of both; false unless a class knows better.
    virtual bool IsMergeable() const;
    // Folds `later`, which runs after this object, into it. Throws std::invalid_argument for
    // settings of another class or of a class that does not merge.
    virtual void Merge(const SettingsBase& later);
    // Fills the object from text written by its class; the base accepts and ignores it.
    virtual void Deserialize(const std::string& text);

protected:
    SettingsBase() = default;
    SettingsBase(const SettingsBase&) = default;
    SettingsBase& operator=(const SettingsBase&) = default;
};

// Field equality shared by all settings classes: doubles and floats within 1e-5, both ends included.
inline bool FuzzyEqual(double a, double b)
{
    return a >= b - 1e-5 && a <= b + 1e-5;
}

inline bool FuzzyEqual(float a, float b)
{
    return a >= b - 1e-5f && a <= b + 1e-5f;
}

} // namespace Zantro::Proc
