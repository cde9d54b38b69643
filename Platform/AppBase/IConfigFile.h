#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <string>
#include <vector>

namespace Zantro::App {

// Read-only key-value configuration ("Group/key" names a key inside a group). The getters without
// a default return the type's empty value for a missing key.
class ZANTRO_DECL_EXPORT IConfigFile
{
public:
    virtual ~IConfigFile() = default;
    virtual bool GetBoolValue(const std::string& key, bool defaultValue) const = 0;
    virtual bool GetBoolValue(const std::string& key) const = 0;
    virtual int GetIntValue(const std::string& key, int defaultValue) const = 0;
    virtual int GetIntValue(const std::string& key) const = 0;
    virtual std::string GetStringValue(const std::string& key, const std::string& defaultValue) const = 0;
    virtual std::string GetStringValue(const std::string& key) const = 0;
    virtual bool IsKeyExists(const std::string& key) const = 0;
    virtual std::vector<std::string> GetAllKeys() const = 0;
};

} // namespace Zantro::App
