#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::App {

// Told of every change a settings manager makes, with the key that changed.
class ZANTRO_DECL_EXPORT ISettingsObserver
{
public:
    virtual ~ISettingsObserver() = default;
    virtual void OnSettingChanged(const std::string& key) = 0;
};

// Typed settings under UTF-8 keys; "/" separates groups ("Sharing/saveLocal"). Every getter
// returns the stored value, or the default when the key is absent or holds no value of that type.
// Keys are case-sensitive. Implementations are safe to use from several threads.
class ZANTRO_DECL_EXPORT ISettingsManager
{
public:
    using ByteArray = std::vector<unsigned char>;

    // Observers are not owned; an observer unregisters before it goes.
    virtual void RegisterObserver(ISettingsObserver* observer) = 0;
    virtual void UnregisterObserver(ISettingsObserver* observer) = 0;

    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetByteArray(const std::string& key, const ByteArray& value) = 0;
    virtual void SetInt64(const std::string& key, std::int64_t value) = 0;
    virtual void SetDouble(const std::string& key, double value) = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual ByteArray GetByteArray(const std::string& key, const ByteArray& defaultValue) const = 0;
    virtual std::int64_t GetInt64(const std::string& key, std::int64_t defaultValue) const = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) const = 0;

    virtual bool Contains(const std::string& key) const = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual bool ContainsGroup(const std::string& group) const = 0;
    // The value keys directly inside a group, and its sub-groups; the empty group is the top level.
    virtual std::vector<std::string> GetGroupKeys(const std::string& group) const = 0;
    virtual std::vector<std::string> GetSubgroups(const std::string& group) const = 0;

    virtual ~ISettingsManager() = default;
};

} // namespace Zantro::App
