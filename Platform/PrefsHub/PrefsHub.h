#pragma once

#include <PrefsHub/ISettingsManager.h>
#include <PrefsHub/PrefsHubExport.h>

#include <QSettings>

#include <memory>

class QString;

namespace Zantro::App {

// The settings manager over QSettings. Values are written through at once, so a crash loses
// nothing that was set.
class PREFSHUB_EXPORT PrefsHub : public ISettingsManager
{
public:
    // The user's settings of an application: an INI file in the user's XDG config folder,
    // $XDG_CONFIG_HOME/<organization>/<application>.ini.
    PrefsHub(const QString& application, const QString& organization);

    // Settings at a path in a QSettings format. A Windows registry path
    // ("HKEY_LOCAL_MACHINE\SOFTWARE\<organization>\<key>", "HKEY_CURRENT_USER\...") names the
    // machine-wide (system XDG config folder) or user settings of that organization and key, so no
    // file is ever made from a registry name. Any other path is a settings file.
    PrefsHub(const QString& path, QSettings::Format format);

    ~PrefsHub() override;

    void RegisterObserver(ISettingsObserver* observer) override;
    void UnregisterObserver(ISettingsObserver* observer) override;

    void SetBool(const std::string& key, bool value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetByteArray(const std::string& key, const ByteArray& value) override;
    void SetInt64(const std::string& key, std::int64_t value) override;
    void SetDouble(const std::string& key, double value) override;

    bool GetBool(const std::string& key, bool defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    ByteArray GetByteArray(const std::string& key, const ByteArray& defaultValue) const override;
    std::int64_t GetInt64(const std::string& key, std::int64_t defaultValue) const override;
    double GetDouble(const std::string& key, double defaultValue) const override;

    bool Contains(const std::string& key) const override;
    void Remove(const std::string& key) override;
    bool ContainsGroup(const std::string& group) const override;
    std::vector<std::string> GetGroupKeys(const std::string& group) const override;
    std::vector<std::string> GetSubgroups(const std::string& group) const override;

    // The file that holds the values.
    QString FileName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::App
