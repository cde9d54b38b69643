#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <string>
#include <type_traits>
#include <vector>

namespace Zantro::Core {

// A named tree of text values: statistics, file information, serialized caches.
class COREIFACE_EXPORT Property
{
public:
    explicit Property(std::string name = {}, std::string value = {});

    const std::string& GetName() const { return name_; }
    const std::string& GetValue() const { return value_; }
    void SetValue(std::string value) { value_ = std::move(value); }

    // Sets the value of the first child named key, adding the child when there is none.
    Property& SetChild(const std::string& key, const std::string& value);
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
    Property& SetChild(const std::string& key, T value)
    {
        return SetChild(key, std::to_string(value));
    }
    Property& SetChild(const std::string& key, const char* value) { return SetChild(key, std::string(value)); }

    Property& AddChild(Property child);
    // The first child named key, or null.
    const Property* GetChild(const std::string& key) const;
    Property* GetChild(const std::string& key);
    // The value of the first child named key, or fallback.
    std::string GetChildValue(const std::string& key, const std::string& fallback = {}) const;
    const std::vector<Property>& GetChildren() const { return children_; }

    bool IsEmpty() const { return value_.empty() && children_.empty(); }

    friend bool operator==(const Property& a, const Property& b)
    {
        return a.name_ == b.name_ && a.value_ == b.value_ && a.children_ == b.children_;
    }
    friend bool operator!=(const Property& a, const Property& b) { return !(a == b); }

private:
    std::string name_;
    std::string value_;
    std::vector<Property> children_;
};

} // namespace Zantro::Core
