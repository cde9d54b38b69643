#pragma once

#include <CoreIface/CoreIfaceExport.h>
#include <CoreIface/Version.h>

#include <string>

class QObject;

namespace Zantro::App {

class IConfigFile;

// The constants of an edition: names, ids, version, store and feature switches. Texts are UTF-8.
class ZANTRO_DECL_EXPORT ICustomizationManager
{
public:
    enum Store : int
    {
        NoStore = 0,  // sold and updated by the maker itself
        AppStore = 1, // distributed through an application store
    };

    virtual ~ICustomizationManager() = default;

    // The interface language in use; values that have a variant for it follow it from then on.
    virtual void SetCurrentLocale(const std::string& locale) = 0;
    // The edition's custom settings as read.
    virtual const IConfigFile& GetReader() const = 0;
    // Lets the edition adjust the widgets under root after they are built or retranslated.
    virtual void UpdateControls(QObject* root) const = 0;

    virtual std::string GetOrganizationId() = 0;
    virtual std::string GetOrganizationName() = 0;
    virtual std::string GetPartnerName() = 0;
    virtual std::string GetBuildName() = 0;
    virtual Core::Version GetProductVersion() = 0;
    virtual std::string GetProductFullVersion() = 0;
    virtual std::string GetProductId() = 0;
    virtual std::string GetProductName() = 0;
    virtual std::string GetProductNameVersioned() = 0;
    virtual std::string GetProductNonLocalizedName() = 0;
    virtual std::string GetProductNameWithOrganization() = 0;
    virtual std::string GetProductNameAbout() = 0;
    virtual std::string GetProductNameWithOrgVersioned() = 0;
    virtual std::string GetApplicationId() = 0;
    virtual std::string GetApplicationName() = 0;
    virtual std::string GetApplicationTitle() = 0;
    virtual std::string GetApplicationBaseTitle() = 0;
    virtual std::string GetApplicationIconFilename() = 0;
    virtual std::string GetApplicationAutoLaunchId() = 0;
    virtual std::string GetApplicationInteractionId() = 0;
    virtual std::string GetModuleName() = 0;
    virtual std::string GetProductSettingsId() = 0;
    virtual std::string GetApplicationSettingsId() = 0;
    virtual bool AlwaysCheckForUpdates() const = 0;
    virtual bool BuildIsSE() const = 0;
    virtual bool IsStandalone() const = 0;
    virtual std::string GetSupportEmailAddress() = 0;
    virtual std::string GetTrackerInitializerString() = 0;
    virtual std::string GetCustomAboutCaption() = 0;
    virtual bool IsDevelopersListConfigured() const = 0;
    virtual Store GetStoreType() = 0;
    virtual bool IsStatisticsDisabled() const = 0;
    virtual bool IsUpdatesDisabled() const = 0;
    virtual std::string GetUrlOnFirstStart() = 0;
    virtual bool RegisterEmailOnFirstStart() const = 0;
    virtual std::string GetProjectFileExtension() = 0;
    virtual std::string GetSingleInstanceId() = 0;
    virtual std::string GetProjectDefaultRootFolderName() = 0;
    virtual std::string GetSOPluginsList() = 0;
    virtual bool GetSOHideHomepage() const = 0;
    virtual bool GetSOEnableUpdate() const = 0;
    virtual bool GetSOEnableStaticstic() const = 0;
    virtual bool GetSMStandalone() const = 0;
};

} // namespace Zantro::App
