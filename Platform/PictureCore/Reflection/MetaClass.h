#pragma once

#include <PictureCore/Reflection/IMetaClass.h>

#include <Paramstore/SettingsBase.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <type_traits>

namespace Zantro::Reflection {

// The meta-class of settings class T, built from T's getter and setter pairs:
//     MetaClass<SettingsEffectBlur>(true).Member("DevX", &SettingsEffectBlur::GetDevX, &SettingsEffectBlur::SetDevX)
template <class T>
class MetaClass final : public IMetaClass
{
public:
    explicit MetaClass(bool wholeValue) : wholeValue_(wholeValue) {}

    template <class R, class P>
    MetaClass& Member(const std::string& name, R (T::*get)() const, void (T::*set)(P))
    {
        return Add<std::decay_t<R>>(
            name, [get](const T& object) { return double((object.*get)()); },
            [set, name](T& object, double value) { (object.*set)(Convert<std::decay_t<P>>(value, name)); });
    }

    // A member reached through code rather than one accessor pair, such as a field of a record:
    //     .Field<std::uint32_t>("Width", [](const T& o) { return o.GetFrame().width; },
    //                           [](T& o, std::uint32_t v) { ... })
    template <class V, class Get, class Set>
    MetaClass& Field(const std::string& name, Get get, Set set)
    {
        return Add<V>(
            name, [get](const T& object) { return double(get(object)); },
            [set, name](T& object, double value) { set(object, Convert<V>(value, name)); });
    }

    const std::string& GetClassId() const override { return T::CLASS_ID; }
    const std::vector<std::string>& GetMemberNames() const override { return names_; }
    int GetMemberKind(const std::string& name) const override
    {
        const auto it = members_.find(name);
        return it == members_.end() ? MEMBER_KIND_NONE : it->second.kind;
    }
    bool DescribesWholeValue() const override { return wholeValue_; }
    std::unique_ptr<Proc::SettingsBase> Create() const override { return std::make_unique<T>(); }

    double GetDouble(const Proc::SettingsBase& object, const std::string& name) const override
    {
        return Find(name).get(dynamic_cast<const T&>(object));
    }
    void SetDouble(Proc::SettingsBase& object, const std::string& name, double value) const override
    {
        Find(name).set(dynamic_cast<T&>(object), value);
    }

private:
    struct Accessor
    {
        int kind = MEMBER_KIND_NONE;
        std::function<double(const T&)> get;
        std::function<void(T&, double)> set;
    };

    template <class Value>
    MetaClass& Add(const std::string& name, std::function<double(const T&)> get, std::function<void(T&, double)> set)
    {
        static_assert(std::is_arithmetic_v<Value> || std::is_enum_v<Value>, "members are scalar");
        Accessor accessor;
        accessor.kind = std::is_same_v<Value, bool>       ? MEMBER_KIND_FLAG
                        : std::is_floating_point_v<Value> ? MEMBER_KIND_DOUBLE
                                                          : MEMBER_KIND_INTEGER;
        accessor.get = std::move(get);
        accessor.set = std::move(set);
        if (members_.emplace(name, std::move(accessor)).second)
            names_.push_back(name);
        return *this;
    }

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
            const double whole = std::round(value);
            // 2^digits is one past the largest value and, unlike it, exact as a double.
            if (!(whole >= double(std::numeric_limits<I>::min()) &&
                  whole < std::ldexp(1.0, std::numeric_limits<I>::digits)))
                throw std::out_of_range("The value of " + T::CLASS_ID + "." + name + " does not fit");
            return static_cast<V>(static_cast<I>(whole));
        }
    }

    const Accessor& Find(const std::string& name) const
    {
        const auto it = members_.find(name);
        if (it == members_.end())
            throw std::invalid_argument(T::CLASS_ID + " has no member \"" + name + "\"");
        return it->second;
    }

    bool wholeValue_;
    std::vector<std::string> names_;
    std::map<std::string, Accessor> members_;
};

} // namespace Zantro::Reflection
