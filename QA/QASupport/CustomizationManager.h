#pragma once

#include <AppBase/ICustomizationManager.h>
#include <CoreIface/IoPath.h>

#include <memory>

namespace Zantro::App {
class IConfigFile;
}

namespace Zantro::QA {

// For tests of the program: another customization with the product version that a test
// configuration file ("GetProductVersion=9.8.7.6") gives; every other value is passed through.
class CustomizationManager : public virtual App::ICustomizationManager
{
public:
    // An unreadable configuration file is logged; the wrapped values are then used unchanged.
    CustomizationManager(const ioPath& configFile, std::shared_ptr<App::ICustomizationManager> wrapped);
    ~CustomizationManager() override;

    Core::Version GetProductVersion() override;

    void SetCurrentLocale(const std::string& locale) override;
    const App::IConfigFile& GetReader() const override;
    void UpdateControls(QObject* root) const override;
    std::string GetOrganizationId() override;
    std::string GetOrganizationName() override;
    std::string GetPartnerName() override;
    std::string GetBuildName() override;
    std::string GetProductFullVersion() override;
    std::string GetProductId() override;
    std::string GetProductName() override;
    std::string GetProductNameVersioned() override;
    std::string GetProductNonLocalizedName() override;
    std::string GetProductNameWithOrganization() override;
    std::string GetProductNameAbout() override;
    std::string GetProductNameWithOrgVersioned() override;
    std::string GetApplicationId() override;
    std::string GetApplicationName() override;
    std::string GetApplicationTitle() override;
    std::string GetApplicationBaseTitle() override;
    std::string GetApplicationIconFilename() override;
    std::string GetApplicationAutoLaunchId() override;
    std::string GetApplicationInteractionId() override;
    std::string GetModuleName() override;
    std::string GetProductSettingsId() override;
    std::string GetApplicationSettingsId() override;
    bool AlwaysCheckForUpdates() const override;
    bool BuildIsSE() const override;
    bool IsStandalone() const override;
    std::string GetSupportEmailAddress() override;
    std::string GetTrackerInitializerString() override;
    std::string GetCustomAboutCaption() override;
    bool IsDevelopersListConfigured() const override;
    Store GetStoreType() override;
    bool IsStatisticsDisabled() const override;
    bool IsUpdatesDisabled() const override;
    std::string GetUrlOnFirstStart() override;
    bool RegisterEmailOnFirstStart() const override;
    std::string GetProjectFileExtension() override;
    std::string GetSingleInstanceId() override;
    std::string GetProjectDefaultRootFolderName() override;
    std::string GetSOPluginsList() override;
    bool GetSOHideHomepage() const override;
    bool GetSOEnableUpdate() const override;
    bool GetSOEnableStaticstic() const override;
    bool GetSMStandalone() const override;

private:
    std::unique_ptr<App::IConfigFile> testConfig_;
    std::shared_ptr<App::ICustomizationManager> wrapped_;
};

} // namespace Zantro::QA
