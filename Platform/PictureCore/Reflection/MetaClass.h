/*
 * Builds a table from member names to typed accessors for a settings class T and answers the
 * IMetaClass calls from it. The chained builder calls wrap accessors into type-erased functions,
 * tag them with a member kind and store them through Add. A later read or write looks the name up
 * with Find, which checks the kind, then casts the object to T and runs the stored function.
 * Scalars travel as double and pass through Convert on the way in. Finish the table before sharing
 * it between threads, since the builder calls change it without a lock.
 */
#pragma once

#include <PictureCore/Reflection/IMetaClass.h>

#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <type_traits>

namespace Zantro::Reflection {

// A colour's text: "#RRGGBBAA" in hexadecimal. ColorFromText throws std::invalid_argument for
// any other text.
inline std::string ColorToText(const Color& color)
{
    // Ten characters hold the '#', eight hexadecimal digits and the terminating zero: Color(255,
    // 128, 0, 255) gives "#FF8000FF".
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    return text;
}

inline Color ColorFromText(const std::string& text)
{
    unsigned r = 0, g = 0, b = 0, a = 0;
    int end = 0;
    // %n stores how many characters were read and is not counted in the result, so 4 means that
    // four channels were read and end == 9 that they reach the end of the text. "#FF8000" already
    // fails on its length.
    if (text.size() != 9 || std::sscanf(text.c_str(), "#%2x%2x%2x%2x%n", &r, &g, &b, &a, &end) != 4 || end != 9)
        throw std::invalid_argument("\"" + text + "\" is no colour");
    return Color(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a));
}

// The meta-class of settings class T, built from T's getter and setter pairs:
//     MetaClass<SettingsEffectBlur>(true).Member("DevX", &SettingsEffectBlur::GetDevX, &SettingsEffectBlur::SetDevX)
// Scalars, strings and colours are members by their accessors alone; other values give their
// text form (Text, Texts), and nested settings their accessors (Nested, Effects).
template <class T>
class MetaClass final : public IMetaClass
{
public:
    explicit MetaClass(bool wholeValue) : wholeValue_(wholeValue) {}

    // B: T or a base of T that declares the accessors.
    template <class R, class P, class B>
    MetaClass& Member(const std::string& name, R (B::*get)() const, void (B::*set)(P))
    {
        static_assert(std::is_base_of_v<B, T>, "the accessors belong to the class or its bases");
        using V = std::decay_t<R>;
        // The getter's type, without reference and const, picks the form: strings and colours
        // become text members, anything else must pass the scalar check in Add.
        if constexpr (std::is_same_v<V, std::string>) {
            return Text(
                name, [get](const T& object) { return (object.*get)(); },
                [set](T& object, const std::string& text) { (object.*set)(text); });
        } else if constexpr (std::is_same_v<V, Color>) {
            return Text(
                name, [get](const T& object) { return ColorToText((object.*get)()); },
                [set](T& object, const std::string& text) { (object.*set)(ColorFromText(text)); });
        } else {
            // The kind follows the getter's type but the range follows the setter's parameter: a
            // getter of int with a setter of std::uint8_t gives an integer member that rejects
            // 300. The name is captured for the error message.
            return Add<V>(
                name, [get](const T& object) { return double((object.*get)()); },
                [set, name](T& object, double value) { (object.*set)(Convert<std::decay_t<P>>(value, name)); });
        }
    }

    // A scalar member reached through code rather than one accessor pair, such as a field of a
    // record:
    //     .Field<std::uint32_t>("Width", [](const T& o) { return o.GetFrame().width; },
    //                           [](T& o, std::uint32_t v) { ... })
    template <class V, class Get, class Set>
    MetaClass& Field(const std::string& name, Get get, Set set)
    {
        return Add<V>(
            name, [get](const T& object) { return double(get(object)); },
            [set, name](T& object, double value) { set(object, Convert<V>(value, name)); });
    }

    // A member in its text form: `get` writes it, `set` reads it back and throws
    // std::invalid_argument for a text it cannot read.
    MetaClass& Text(const std::string& name, std::function<std::string(const T&)> get,
                    std::function<void(T&, const std::string&)> set)
    {
        Accessor accessor(MEMBER_KIND_TEXT);
        accessor.getText = std::move(get);
        accessor.setText = std::move(set);
        return Add(name, std::move(accessor));
    }

    MetaClass& Texts(const std::string& name, std::function<std::vector<std::string>(const T&)> get,
                     std::function<void(T&, const std::vector<std::string>&)> set)
    {
        Accessor accessor(MEMBER_KIND_TEXTS);
        accessor.getTexts = std::move(get);
        accessor.setTexts = std::move(set);
        return Add(name, std::move(accessor));
    }

    // A settings object of class N held by value: `get` gives it, `set` takes a new one.
    template <class N>
    MetaClass& Nested(const std::string& name, std::function<const N&(const T&)> get,
                      std::function<void(T&, const N&)> set)
    {
        Accessor accessor(MEMBER_KIND_SETTINGS);
        // The return type is spelled out because a deduced one would drop the reference and return
        // a copy. The reference given out is the one `get` returns, so `get` must refer to
        // something that lives on, such as a field of the object.
        accessor.getSettings = [get](const T& object) -> const Proc::SettingsBase& {
            return get(object);
        };
        // The cast comes before `set` runs, so a nested object of the wrong class throws and
        // leaves the outer object as it was.
        accessor.setSettings = [set](T& object, const Proc::SettingsBase& nested) {
            set(object, dynamic_cast<const N&>(nested));
        };
        return Add(name, std::move(accessor));
    }

    MetaClass& Effects(const std::string& name, std::function<PictureCore::EffectSettingsConstList(const T&)> get,
                       std::function<void(T&, const PictureCore::EffectSettingsConstList&)> set)
    {
        Accessor accessor(MEMBER_KIND_EFFECTS);
        accessor.getEffects = std::move(get);
        accessor.setEffects = std::move(set);
        return Add(name, std::move(accessor));
    }

    // Returns a reference, so T::CLASS_ID must be a std::string that outlives the call, not a
    // character array that would turn into a temporary.
    const std::string& GetClassId() const override { return T::CLASS_ID; }
    const std::vector<std::string>& GetMemberNames() const override { return names_; }
    int GetMemberKind(const std::string& name) const override
    {
        const auto it = members_.find(name);
        // An unknown name gives MEMBER_KIND_NONE instead of an exception, so callers can ask here
        // before they use an accessor that would throw.
        return it == members_.end() ? MEMBER_KIND_NONE : it->second.kind;
    }
    bool DescribesWholeValue() const override { return wholeValue_; }
    std::unique_ptr<Proc::SettingsBase> Create() const override { return std::make_unique<T>(); }

    double GetDouble(const Proc::SettingsBase& object, const std::string& name) const override
    {
        // Find runs before the cast, so an unknown name is reported even when the object is of the
        // wrong class too. Integer and flag members are accepted here as well.
        return Find(name, MEMBER_KIND_DOUBLE).get(dynamic_cast<const T&>(object));
    }
    void SetDouble(Proc::SettingsBase& object, const std::string& name, double value) const override
    {
        Find(name, MEMBER_KIND_DOUBLE).set(dynamic_cast<T&>(object), value);
    }
    std::string GetText(const Proc::SettingsBase& object, const std::string& name) const override
    {
        return Find(name, MEMBER_KIND_TEXT).getText(dynamic_cast<const T&>(object));
    }
    void SetText(Proc::SettingsBase& object, const std::string& name, const std::string& text) const override
    {
        Find(name, MEMBER_KIND_TEXT).setText(dynamic_cast<T&>(object), text);
    }
    std::vector<std::string> GetTexts(const Proc::SettingsBase& object, const std::string& name) const override
    {
        return Find(name, MEMBER_KIND_TEXTS).getTexts(dynamic_cast<const T&>(object));
    }
    void SetTexts(Proc::SettingsBase& object, const std::string& name,
                  const std::vector<std::string>& texts) const override
    {
        Find(name, MEMBER_KIND_TEXTS).setTexts(dynamic_cast<T&>(object), texts);
    }
    const Proc::SettingsBase& GetSettings(const Proc::SettingsBase& object, const std::string& name) const override
    {
        return Find(name, MEMBER_KIND_SETTINGS).getSettings(dynamic_cast<const T&>(object));
    }
    void SetSettings(Proc::SettingsBase& object, const std::string& name,
                     const Proc::SettingsBase& nested) const override
    {
        Find(name, MEMBER_KIND_SETTINGS).setSettings(dynamic_cast<T&>(object), nested);
    }
    PictureCore::EffectSettingsConstList GetEffects(const Proc::SettingsBase& object,
                                                    const std::string& name) const override
    {
        return Find(name, MEMBER_KIND_EFFECTS).getEffects(dynamic_cast<const T&>(object));
    }
    void SetEffects(Proc::SettingsBase& object, const std::string& name,
                    const PictureCore::EffectSettingsConstList& effects) const override
    {
        Find(name, MEMBER_KIND_EFFECTS).setEffects(dynamic_cast<T&>(object), effects);
    }

private:
    // One member's kind and functions. Only the pair that belongs to the kind is filled; the
    // others stay empty, and calling an empty std::function throws std::bad_function_call, which
    // the kind check in Find prevents.
    struct Accessor
    {
        explicit Accessor(int memberKind) : kind(memberKind) {}

        int kind;
        std::function<double(const T&)> get;
        std::function<void(T&, double)> set;
        std::function<std::string(const T&)> getText;
        std::function<void(T&, const std::string&)> setText;
        std::function<std::vector<std::string>(const T&)> getTexts;
        std::function<void(T&, const std::vector<std::string>&)> setTexts;
        std::function<const Proc::SettingsBase&(const T&)> getSettings;
        std::function<void(T&, const Proc::SettingsBase&)> setSettings;
        std::function<PictureCore::EffectSettingsConstList(const T&)> getEffects;
        std::function<void(T&, const PictureCore::EffectSettingsConstList&)> setEffects;
    };

    static bool IsScalar(int kind)
    {
        return kind == MEMBER_KIND_DOUBLE || kind == MEMBER_KIND_INTEGER || kind == MEMBER_KIND_FLAG;
    }

    template <class Value>
    MetaClass& Add(const std::string& name, std::function<double(const T&)> get, std::function<void(T&, double)> set)
    {
        static_assert(std::is_arithmetic_v<Value> || std::is_enum_v<Value>, "members are scalar");
        // bool is tested first because it is an arithmetic type too and would otherwise count as
        // an integer; enumerations fall through to the integer kind.
        Accessor accessor(std::is_same_v<Value, bool>       ? MEMBER_KIND_FLAG
                          : std::is_floating_point_v<Value> ? MEMBER_KIND_DOUBLE
                                                            : MEMBER_KIND_INTEGER);
        accessor.get = std::move(get);
        accessor.set = std::move(set);
        return Add(name, std::move(accessor));
    }

    MetaClass& Add(const std::string& name, Accessor accessor)
    {
        // The first member of a name wins: emplace leaves an existing entry alone, and the name is
        // listed only when it was inserted, so names_ and members_ hold the same names.
        if (members_.emplace(name, std::move(accessor)).second)
            names_.push_back(name);
        return *this;
    }

    // Turns a double into the type the setter takes; `name` only serves the error message. For
    // whole numbers the range is tested before the cast, since casting a double that does not fit
    // is undefined behaviour.
    template <class V>
    static V Convert(double value, const std::string& name)
    {
        if constexpr (std::is_same_v<V, bool>) {
            return value != 0.0;
        } else if constexpr (std::is_floating_point_v<V>) {
            return static_cast<V>(value);
        } else {
            using Integer = std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::common_type<V>>;
            using I = typename Integer::type;
            // For std::uint8_t the limit is 2^8 = 256: 255.4 rounds to 255 and passes, while 255.5
            // rounds to 256 and throws. The test is written as a negation because comparisons with
            // NaN are false, so NaN throws too. Enumerations are tested against the range of their
            // underlying type.
            const double whole = std::round(value);
            // 2^digits is one past the largest value and, unlike it, exact as a double.
            if (!(whole >= double(std::numeric_limits<I>::min()) &&
                  whole < std::ldexp(1.0, std::numeric_limits<I>::digits)))
                throw std::out_of_range("The value of " + T::CLASS_ID + "." + name + " does not fit");
            return static_cast<V>(static_cast<I>(whole));
        }
    }

    // `kind`: the kind asked for; the scalar kinds answer each other's calls.
    const Accessor& Find(const std::string& name, int kind) const
    {
        const auto it = members_.find(name);
        // Asking for a double finds an integer or flag member too, but a text call on a number, or
        // the reverse, is refused just like an unknown name.
        if (it == members_.end() || (it->second.kind != kind && !(IsScalar(kind) && IsScalar(it->second.kind))))
            throw std::invalid_argument(T::CLASS_ID + " has no member \"" + name + "\" of that kind");
        return it->second;
    }

    bool wholeValue_;
    // Keeps the order in which the members were added, which the sorted map loses.
    std::vector<std::string> names_;
    std::map<std::string, Accessor> members_;
};

} // namespace Zantro::Reflection
