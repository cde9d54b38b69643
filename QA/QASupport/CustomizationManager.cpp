#include "CustomizationManager.h"

#include <AppBase/ConfigFile.h>

#include <glog/logging.h>

namespace Zantro::QA {
namespace {
const char* const KEY_PRODUCT_VERSION = "GetProductVersion";
} // namespace

CustomizationManager::CustomizationManager(const ioPath& configFile,
                                           std::shared_ptr<App::ICustomizationManager> wrapped)
    : wrapped_(std::move(wrapped))
{
    try {
        testConfig_ = std::make_unique<App::ConfigFile>(configFile);
    } catch (const App::ConfigFile::OpenFileError&) {
        LOG(ERROR) << "Cannot open testing customization config file: " << configFile.utf8string();
    }
}

CustomizationManager::~CustomizationManager() = default;

Core::Version CustomizationManager::GetProductVersion()
{
    if (testConfig_ && testConfig_->IsKeyExists(KEY_PRODUCT_VERSION))
        return Core::Util::VersionFromString(testConfig_->GetStringValue(KEY_PRODUCT_VERSION), ".");
    return wrapped_->GetProductVersion();
}

void CustomizationManager::SetCurrentLocale(const std::string& locale)
{
    wrapped_->SetCurrentLocale(locale);
}

const App::IConfigFile& CustomizationManager::GetReader() const
{
    return wrapped_->GetReader();
}

void CustomizationManager::UpdateControls(QObject* root) const
{
    wrapped_->UpdateControls(root);
}

std::string CustomizationManager::GetOrganizationId()
{
    return wrapped_->GetOrganizationId();
}

std::string CustomizationManager::GetOrganizationName()
{
    return wrapped_->GetOrganizationName();
}

std::string CustomizationManager::GetPartnerName()
{
    return wrapped_->GetPartnerName();
}

std::string CustomizationManager::GetBuildName()
{
    return wrapped_->GetBuildName();
}

std::string CustomizationManager::GetProductFullVersion()
{
    return wrapped_->GetProductFullVersion();
}

std::string CustomizationManager::GetProductId()
{
    return wrapped_->GetProductId();
}

std::string CustomizationManager::GetProductName()
{
    return wrapped_->GetProductName();
}

std::string CustomizationManager::GetProductNameVersioned()
{
    return wrapped_->GetProductNameVersioned();
}

std::string CustomizationManager::GetProductNonLocalizedName()
{
    return wrapped_->GetProductNonLocalizedName();
}

std::string CustomizationManager::GetProductNameWithOrganization()
{
    return wrapped_->GetProductNameWithOrganization();
}

std::string CustomizationManager::GetProductNameAbout()
{
    return wrapped_->GetProductNameAbout();
}

std::string CustomizationManager::GetProductNameWithOrgVersioned()
{
    return wrapped_->GetProductNameWithOrgVersioned();
}

std::string CustomizationManager::GetApplicationId()
{
    return wrapped_->GetApplicationId();
}

std::string CustomizationManager::GetApplicationName()
{
    return wrapped_->GetApplicationName();
}

std::string CustomizationManager::GetApplicationTitle()
{
    return wrapped_->GetApplicationTitle();
}

std::string CustomizationManager::GetApplicationBaseTitle()
{
    return wrapped_->GetApplicationBaseTitle();
}

std::string CustomizationManager::GetApplicationIconFilename()
{
    return wrapped_->GetApplicationIconFilename();
}

std::string CustomizationManager::GetApplicationAutoLaunchId()
{
    return wrapped_->GetApplicationAutoLaunchId();
}

std::string CustomizationManager::GetApplicationInteractionId()
{
    return wrapped_->GetApplicationInteractionId();
}

std::string CustomizationManager::GetModuleName()
{
    return wrapped_->GetModuleName();
}

std::string CustomizationManager::GetProductSettingsId()
{
    return wrapped_->GetProductSettingsId();
}

std::string CustomizationManager::GetApplicationSettingsId()
{
    return wrapped_->GetApplicationSettingsId();
}

bool CustomizationManager::AlwaysCheckForUpdates() const
{
    return wrapped_->AlwaysCheckForUpdates();
}

bool CustomizationManager::BuildIsSE() const
{
    return wrapped_->BuildIsSE();
}

bool CustomizationManager::IsStandalone() const
{
    return wrapped_->IsStandalone();
}

std::string CustomizationManager::GetSupportEmailAddress()
{
    return wrapped_->GetSupportEmailAddress();
}

std::string CustomizationManager::GetTrackerInitializerString()
{
    return wrapped_->GetTrackerInitializerString();
}

std::string CustomizationManager::GetCustomAboutCaption()
{
    return wrapped_->GetCustomAboutCaption();
}

bool CustomizationManager::IsDevelopersListConfigured() const
{
    return wrapped_->IsDevelopersListConfigured();
}

App::ICustomizationManager::Store CustomizationManager::GetStoreType()
{
    return wrapped_->GetStoreType();
}

bool CustomizationManager::IsStatisticsDisabled() const
{
    return wrapped_->IsStatisticsDisabled();
}

bool CustomizationManager::IsUpdatesDisabled() const
{
    return wrapped_->IsUpdatesDisabled();
}

std::string CustomizationManager::GetUrlOnFirstStart()
{
    return wrapped_->GetUrlOnFirstStart();
}

bool CustomizationManager::RegisterEmailOnFirstStart() const
{
    return wrapped_->RegisterEmailOnFirstStart();
}

std::string CustomizationManager::GetProjectFileExtension()
{
    return wrapped_->GetProjectFileExtension();
}

std::string CustomizationManager::GetSingleInstanceId()
{
    return wrapped_->GetSingleInstanceId();
}

std::string CustomizationManager::GetProjectDefaultRootFolderName()
{
    return wrapped_->GetProjectDefaultRootFolderName();
}

std::string CustomizationManager::GetSOPluginsList()
{
    return wrapped_->GetSOPluginsList();
}

bool CustomizationManager::GetSOHideHomepage() const
{
    return wrapped_->GetSOHideHomepage();
}

bool CustomizationManager::GetSOEnableUpdate() const
{
    return wrapped_->GetSOEnableUpdate();
}

bool CustomizationManager::GetSOEnableStaticstic() const
{
    return wrapped_->GetSOEnableStaticstic();
}

bool CustomizationManager::GetSMStandalone() const
{
    return wrapped_->GetSMStandalone();
}

} // namespace Zantro::QA
