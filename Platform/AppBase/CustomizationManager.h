#pragma once

#include <AppBase/AppBaseExport.h>
#include <AppBase/ICustomizationManager.h>

#include <CoreIface/IoPath.h>

#include <memory>

namespace Zantro::App {

// The customization read from an edition's custom-settings INI file. Each operation reads the key
// named like it ("GetProductName=Solvari", "BuildIsSE=false"); a key may have a variant per
// interface language in the group of the locale ("ru_RU/GetProductName"), which wins once that
// locale is current. Missing keys give empty texts, false, store 0 and an empty version.
//
// A relative file name is looked up beside the program. A file that cannot be read is logged at
// error level and leaves every value at its default.
class APPBASE_EXPORT CustomizationManager : public virtual ICustomizationManager
{
public:
    explicit CustomizationManager(const ioPath& customSettingsFile);
    ~CustomizationManager() override;

    void SetCurrentLocale(const std::string& locale) override;
    const IConfigFile& GetReader() const override;
    // Editions built on this class change no widget.
    void UpdateControls(QObject* root) const override;

    std::string GetOrganizationId() override;
    std::string GetOrganizationName() override;
    std::string GetPartnerName() override;
    std::string GetBuildName() override;
    Core::Version GetProductVersion() override;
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

    // The current interface language as last set, empty before.
    std::string GetCurrentLocale() const;

    // The value of key, preferring the current locale's variant; fallback when neither is set.
    std::string GetLocalizedString(const std::string& key, const std::string& fallback = {}) const;

private:
    bool Flag(const char* key) const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::App
