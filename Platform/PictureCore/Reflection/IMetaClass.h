#pragma once

#include <PictureCore/IEffectSettings.h>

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
    // Read and written as text: strings, colours ("#RRGGBBAA"), and values such as faces and
    // point lists in the text form their own class reads back.
    MEMBER_KIND_TEXT = 5,
    // A list of texts, such as the faces of a face package.
    MEMBER_KIND_TEXTS = 6,
    // A settings object of a described class held inside this one (a shape mask in a vignette).
    MEMBER_KIND_SETTINGS = 7,
    // A list of engine effects, each of a described class (the chain of a mask blender).
    MEMBER_KIND_EFFECTS = 8,
};

// The description of one effect-settings class: its members by name, so that presets and
// sliders address a parameter by its text and sessions store and rebuild whole objects.
//
// Each accessor throws std::invalid_argument for a name that is no member of its kind and
// std::bad_cast for an object of another class.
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

    // Scalars. Reads a member as a number (flags read as 0 or 1). Writes: integers take the
    // nearest whole value (std::out_of_range when it does not fit, NaN included), flags are set
    // for anything but 0.
    virtual double GetDouble(const Proc::SettingsBase& object, const std::string& name) const = 0;
    virtual void SetDouble(Proc::SettingsBase& object, const std::string& name, double value) const = 0;

    // Texts. A text the member cannot read throws std::invalid_argument.
    virtual std::string GetText(const Proc::SettingsBase& object, const std::string& name) const = 0;
    virtual void SetText(Proc::SettingsBase& object, const std::string& name, const std::string& text) const = 0;
    virtual std::vector<std::string> GetTexts(const Proc::SettingsBase& object, const std::string& name) const = 0;
    virtual void SetTexts(Proc::SettingsBase& object, const std::string& name,
                          const std::vector<std::string>& texts) const = 0;

    // Nested settings. A nested object of another class than the member holds throws
    // std::bad_cast.
    virtual const Proc::SettingsBase& GetSettings(const Proc::SettingsBase& object, const std::string& name) const = 0;
    virtual void SetSettings(Proc::SettingsBase& object, const std::string& name,
                             const Proc::SettingsBase& nested) const = 0;
    virtual PictureCore::EffectSettingsConstList GetEffects(const Proc::SettingsBase& object,
                                                            const std::string& name) const = 0;
    virtual void SetEffects(Proc::SettingsBase& object, const std::string& name,
                            const PictureCore::EffectSettingsConstList& effects) const = 0;
};

} // namespace Zantro::Reflection
