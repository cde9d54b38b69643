#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::Proc {
class SettingsBase;
}

namespace Zantro::Reflection {

// What a named member of a described class is.
enum MemberKind : int
{
    // No member of that name.
    MEMBER_KIND_NONE = 1,
    MEMBER_KIND_DOUBLE = 2,
    // Integers and enumerations.
    MEMBER_KIND_INTEGER = 3,
    MEMBER_KIND_FLAG = 4,
};

// The description of one effect-settings class: its scalar members, read and written by name
// as numbers, so that presets and sliders can address a parameter by its text.
class ZANTRO_DECL_EXPORT IMetaClass
{
public:
    virtual ~IMetaClass();

    virtual const std::string& GetClassId() const = 0;
    // The described members, in the order of the class.
    virtual const std::vector<std::string>& GetMemberNames() const = 0;
    virtual int GetMemberKind(const std::string& name) const = 0;
    // Whether the members are the whole value of the class: an object rebuilt from them
    // equals the original.
    virtual bool DescribesWholeValue() const = 0;
    // A new object of the class with its default values.
    virtual std::unique_ptr<Proc::SettingsBase> Create() const = 0;

    // Reads a member as a number (flags read as 0 or 1). Throws std::invalid_argument for a
    // name that is no member and std::bad_cast for an object of another class.
    virtual double GetDouble(const Proc::SettingsBase& object, const std::string& name) const = 0;
    // Writes a member: integers take the nearest whole value (std::out_of_range when it does
    // not fit), flags are set for anything but 0. Throws as GetDouble.
    virtual void SetDouble(Proc::SettingsBase& object, const std::string& name, double value) const = 0;
};

} // namespace Zantro::Reflection
