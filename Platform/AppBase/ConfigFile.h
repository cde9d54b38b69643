#pragma once

#include <AppBase/AppBaseExport.h>
#include <AppBase/IConfigFile.h>

#include <CoreIface/Exception.h>
#include <CoreIface/IoPath.h>

#include <memory>

namespace Zantro::App {

// An INI file read once at construction; later changes to the file are not seen.
class APPBASE_EXPORT ConfigFile : public IConfigFile
{
public:
    class ZANTRO_DECL_EXPORT OpenFileError : public Exception
    {};

    // Throws OpenFileError (with TagFilename) when the file does not exist or cannot be read.
    explicit ConfigFile(const ioPath& file);
    ~ConfigFile() override;

    bool GetBoolValue(const std::string& key, bool defaultValue) const override;
    bool GetBoolValue(const std::string& key) const override;
    int GetIntValue(const std::string& key, int defaultValue) const override;
    int GetIntValue(const std::string& key) const override;
    std::string GetStringValue(const std::string& key, const std::string& defaultValue) const override;
    std::string GetStringValue(const std::string& key) const override;
    bool IsKeyExists(const std::string& key) const override;
    std::vector<std::string> GetAllKeys() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::App
