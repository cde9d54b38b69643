#include "CustomizationManager.h"

#include "ConfigFile.h"

#include <QCoreApplication>
#include <QDir>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <mutex>

namespace Zantro::App {
namespace {

// What an edition without a readable settings file sees.
class EmptyConfig : public IConfigFile
{
public:
    bool GetBoolValue(const std::string&, bool defaultValue) const override { return defaultValue; }
    bool GetBoolValue(const std::string&) const override { return false; }
    int GetIntValue(const std::string&, int defaultValue) const override { return defaultValue; }
    int GetIntValue(const std::string&) const override { return 0; }
    std::string GetStringValue(const std::string&, const std::string& defaultValue) const override
    {
        return defaultValue;
    }
    std::string GetStringValue(const std::string&) const override { return {}; }
    bool IsKeyExists(const std::string&) const override { return false; }
    std::vector<std::string> GetAllKeys() const override { return {}; }
};

ioPath Resolve(const ioPath& file)
{
    const QString path = QString::fromStdString(file.utf8string());
    if (QDir::isAbsolutePath(path) || !QCoreApplication::instance())
        return file;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path).toStdString();
}

std::unique_ptr<IConfigFile> Open(const ioPath& file)
{
    try {
        return std::make_unique<ConfigFile>(Resolve(file));
    } catch (const ConfigFile::OpenFileError& e) {
        LOG(ERROR) << "Edition settings are not available, using defaults: " << GetDescription(e);
        return std::make_unique<EmptyConfig>();
    }
}

} // namespace

struct CustomizationManager::Impl
{
    std::unique_ptr<IConfigFile> reader;
    mutable std::mutex mutex;
    std::string locale;
};

CustomizationManager::CustomizationManager(const ioPath& customSettingsFile) : d(std::make_unique<Impl>())
{
    d->reader = Open(customSettingsFile);
}

CustomizationManager::~CustomizationManager() = default;

void CustomizationManager::SetCurrentLocale(const std::string& locale)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->locale = locale;
}

std::string CustomizationManager::GetCurrentLocale() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->locale;
}

const IConfigFile& CustomizationManager::GetReader() const
{
    return *d->reader;
}

void CustomizationManager::UpdateControls(QObject*) const {}

std::string CustomizationManager::GetLocalizedString(const std::string& key, const std::string& fallback) const
{
    const std::string locale = GetCurrentLocale();
    if (!locale.empty() && d->reader->IsKeyExists(locale + "/" + key))
        return d->reader->GetStringValue(locale + "/" + key);
    return d->reader->GetStringValue(key, fallback);
}

bool CustomizationManager::Flag(const char* key) const
{
    return d->reader->GetBoolValue(key, false);
}

// clang-format off
std::string CustomizationManager::GetOrganizationId() { return GetLocalizedString("GetOrganizationId"); }
std::string CustomizationManager::GetOrganizationName() { return GetLocalizedString("GetOrganizationName"); }
std::string CustomizationManager::GetPartnerName() { return GetLocalizedString("GetPartnerName"); }
std::string CustomizationManager::GetBuildName() { return GetLocalizedString("GetBuildName"); }
std::string CustomizationManager::GetProductFullVersion() { return GetLocalizedString("GetProductFullVersion"); }
std::string CustomizationManager::GetProductId() { return GetLocalizedString("GetProductId"); }
std::string CustomizationManager::GetProductName() { return GetLocalizedString("GetProductName"); }
std::string CustomizationManager::GetProductNameVersioned() { return GetLocalizedString("GetProductNameVersioned"); }
std::string CustomizationManager::GetProductNonLocalizedName() { return d->reader->GetStringValue("GetProductNonLocalizedName"); }
std::string CustomizationManager::GetProductNameWithOrganization() { return GetLocalizedString("GetProductNameWithOrganization"); }
std::string CustomizationManager::GetProductNameAbout() { return GetLocalizedString("GetProductNameAbout"); }
std::string CustomizationManager::GetProductNameWithOrgVersioned() { return GetLocalizedString("GetProductNameWithOrgVersioned"); }
std::string CustomizationManager::GetApplicationId() { return GetLocalizedString("GetApplicationId"); }
std::string CustomizationManager::GetApplicationName() { return GetLocalizedString("GetApplicationName"); }
std::string CustomizationManager::GetApplicationTitle() { return GetLocalizedString("GetApplicationTitle"); }
std::string CustomizationManager::GetApplicationBaseTitle() { return GetLocalizedString("GetApplicationBaseTitle"); }
std::string CustomizationManager::GetApplicationIconFilename() { return GetLocalizedString("GetApplicationIconFilename"); }
std::string CustomizationManager::GetApplicationAutoLaunchId() { return GetLocalizedString("GetApplicationAutoLaunchId"); }
std::string CustomizationManager::GetApplicationInteractionId() { return GetLocalizedString("GetApplicationInteractionId"); }
std::string CustomizationManager::GetModuleName() { return GetLocalizedString("GetModuleName"); }
std::string CustomizationManager::GetProductSettingsId() { return GetLocalizedString("GetProductSettingsId"); }
std::string CustomizationManager::GetApplicationSettingsId() { return GetLocalizedString("GetApplicationSettingsId"); }
bool CustomizationManager::AlwaysCheckForUpdates() const { return Flag("AlwaysCheckForUpdates"); }
bool CustomizationManager::BuildIsSE() const { return Flag("BuildIsSE"); }
bool CustomizationManager::IsStandalone() const { return Flag("IsStandalone"); }
std::string CustomizationManager::GetSupportEmailAddress() { return GetLocalizedString("GetSupportEmailAddress"); }
std::string CustomizationManager::GetTrackerInitializerString() { return GetLocalizedString("GetTrackerInitializerString"); }
std::string CustomizationManager::GetCustomAboutCaption() { return GetLocalizedString("GetCustomAboutCaption"); }
bool CustomizationManager::IsDevelopersListConfigured() const { return Flag("IsDevelopersListConfigured"); }
bool CustomizationManager::IsStatisticsDisabled() const { return Flag("IsStatisticsDisabled"); }
bool CustomizationManager::IsUpdatesDisabled() const { return Flag("IsUpdatesDisabled"); }
std::string CustomizationManager::GetUrlOnFirstStart() { return GetLocalizedString("GetUrlOnFirstStart"); }
bool CustomizationManager::RegisterEmailOnFirstStart() const { return Flag("RegisterEmailOnFirstStart"); }
std::string CustomizationManager::GetProjectFileExtension() { return GetLocalizedString("GetProjectFileExtension"); }
std::string CustomizationManager::GetSingleInstanceId() { return GetLocalizedString("GetSingleInstanceId"); }
std::string CustomizationManager::GetProjectDefaultRootFolderName() { return GetLocalizedString("GetProjectDefaultRootFolderName"); }
std::string CustomizationManager::GetSOPluginsList() { return GetLocalizedString("GetSOPluginsList"); }
bool CustomizationManager::GetSOHideHomepage() const { return Flag("GetSOHideHomepage"); }
bool CustomizationManager::GetSOEnableUpdate() const { return Flag("GetSOEnableUpdate"); }
bool CustomizationManager::GetSOEnableStaticstic() const { return Flag("GetSOEnableStaticstic"); }
bool CustomizationManager::GetSMStandalone() const { return Flag("GetSMStandalone"); }
// clang-format on

Core::Version CustomizationManager::GetProductVersion()
{
    return Core::Util::VersionFromString(d->reader->GetStringValue("GetProductVersion"), ".");
}

ICustomizationManager::Store CustomizationManager::GetStoreType()
{
    return static_cast<Store>(d->reader->GetIntValue("GetStoreType", NoStore));
}

} // namespace Zantro::App
