/*
 * Keeps children in a vector in the order added and finds them by a linear search on the name.
 */
#include "Property.h"

#include <algorithm>

namespace Zantro::Core {

Property::Property(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}

// The returned reference points into the vector, so adding another child may invalidate it.
Property& Property::SetChild(const std::string& key, const std::string& value)
{
    if (Property* child = GetChild(key)) {
        child->value_ = value;
        return *child;
    }
    children_.emplace_back(key, value);
    return children_.back();
}

// Does not look for an existing name: with duplicates, GetChild keeps finding the earlier one.
Property& Property::AddChild(Property child)
{
    children_.push_back(std::move(child));
    return children_.back();
}

const Property* Property::GetChild(const std::string& key) const
{
    auto it = std::find_if(children_.begin(), children_.end(), [&](const Property& p) { return p.name_ == key; });
    return it == children_.end() ? nullptr : &*it;
}

Property* Property::GetChild(const std::string& key)
{
    // Casting const away is valid here because this overload runs only on a non-const object.
    return const_cast<Property*>(static_cast<const Property*>(this)->GetChild(key));
}

std::string Property::GetChildValue(const std::string& key, const std::string& fallback) const
{
    const Property* child = GetChild(key);
    return child ? child->value_ : fallback;
}

} // namespace Zantro::Core
