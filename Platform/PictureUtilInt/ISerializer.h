#pragma once

#include <CoreIface/IRefCountable.h>
#include <CoreIface/JsonException.h>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace Zantro::PictureUtil {

class ISerializableBase;
class ISerializer;
class ISerializerCollection;

using SerializerPtr = boost::intrusive_ptr<ISerializer>;
using ConstSerializerPtr = boost::intrusive_ptr<const ISerializer>;
using SerializerCollectionPtr = boost::intrusive_ptr<ISerializerCollection>;
using ConstSerializerCollectionPtr = boost::intrusive_ptr<const ISerializerCollection>;

// Typed values under string keys (keys are case-sensitive). A getter returns its default when
// the key is absent (or null) and throws JsonException when the value cannot be read as the
// type asked for; text holding a number or "true"/"false" reads as that number or flag.
class ZANTRO_DECL_EXPORT ISerializerBase : public virtual IRefCountable
{
public:
    virtual bool HasKey(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key, bool fallback) const = 0;
    virtual std::int64_t GetInt64(const std::string& key, std::int64_t fallback) const = 0;
    virtual double GetDouble(const std::string& key, double fallback) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;

    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetInt64(const std::string& key, std::int64_t value) = 0;
    virtual void SetDouble(const std::string& key, double value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Typed access for any arithmetic, enumeration or string type: Get(key, 0u), Set(key, 5).
    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    std::string Get(const std::string& key, const char* fallback) const { return GetString(key, fallback); }
    template <class T>
    void Set(const std::string& key, const T& value);
    void Set(const std::string& key, const char* value) { SetString(key, value); }
};

// One node of a serialized tree: values, child nodes, collections of nodes and stored objects.
class ZANTRO_DECL_EXPORT ISerializer : public ISerializerBase
{
public:
    // The class id recorded when this node was written by WriteObject, else empty.
    virtual std::string GetClassId() const = 0;
    // The child node under key, or null when there is none; throws when key holds a plain value.
    virtual ConstSerializerPtr GetChild(const std::string& key) const = 0;
    // The collection under key, or null when there is none; throws when key holds no collection.
    virtual ConstSerializerCollectionPtr GetCollection(const std::string& key) const = 0;
    // Finds the child under key and hands it to object.Deserialize; false when there is none.
    virtual bool ReadObject(const std::string& key, ISerializableBase& object) const = 0;

    // The child node under key, created (replacing a plain value) when there is none.
    virtual SerializerPtr CreateChild(const std::string& key) = 0;
    // A new empty collection under key, replacing what was there.
    virtual SerializerCollectionPtr CreateCollection(const std::string& key) = 0;
    // Writes object.Serialize into a new child under key, recording object.GetClassId().
    virtual void WriteObject(const std::string& key, const ISerializableBase& object) = 0;
};

// An ordered list of nodes.
class ZANTRO_DECL_EXPORT ISerializerCollection : public virtual IRefCountable
{
public:
    virtual std::size_t GetCount() const = 0;
    // The node at index; throws JsonException past the end or when the element is not a node.
    virtual ConstSerializerPtr GetItem(std::size_t index) const = 0;
    // Appends an empty node and returns it for writing.
    virtual SerializerPtr AddItem() = 0;
    // Appends a deep copy of node, class id and all, so a record a reader could not use goes
    // back as it came. Throws JsonException for a node of another kind of serializer.
    virtual void AddCopy(const ISerializer& node) = 0;
};

template <class T>
T ISerializerBase::Get(const std::string& key, const T& fallback) const
{
    if constexpr (std::is_same_v<T, bool>) {
        return GetBool(key, fallback);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Get(key, static_cast<std::underlying_type_t<T>>(fallback)));
    } else if constexpr (std::is_integral_v<T>) {
        if (!HasKey(key))
            return fallback;
        const std::int64_t value = GetInt64(key, 0);
        const bool fits = std::is_signed_v<T>
                              ? value >= std::int64_t(std::numeric_limits<T>::min()) &&
                                    value <= std::int64_t(std::numeric_limits<T>::max())
                              : value >= 0 && std::uint64_t(value) <= std::uint64_t(std::numeric_limits<T>::max());
        if (!fits)
            throw JsonException("value of \"" + key + "\" is out of range: " + std::to_string(value));
        return static_cast<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(GetDouble(key, fallback));
    } else {
        static_assert(std::is_same_v<T, std::string>, "Get reads arithmetic, enumeration and string values");
        return GetString(key, fallback);
    }
}

template <class T>
void ISerializerBase::Set(const std::string& key, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        SetBool(key, value);
    } else if constexpr (std::is_enum_v<T>) {
        SetInt64(key, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (!std::is_signed_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
                throw JsonException("value of \"" + key + "\" is too large to store: " + std::to_string(value));
        }
        SetInt64(key, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        SetDouble(key, value);
    } else {
        static_assert(std::is_same_v<T, std::string>, "Set writes arithmetic, enumeration and string values");
        SetString(key, value);
    }
}

} // namespace Zantro::PictureUtil
