/*
 * Keeps two lists of method names and the macros that turn them into override declarations. Each
 * name serves as the method declared here, the method defined in CustomizationManager.cpp and the
 * key read from the edition's file, so the three cannot drift apart. A new entry also needs a pure
 * virtual of the same name and signature in ICustomizationManager, or its override does not
 * compile. Renaming an entry renames its key too, and files that still use the old key then
 * silently yield the default. The product version, the non-localized name and the store type are
 * not listed, because each is read in its own way.
 */
#pragma once

// The values of ICustomizationManager that an edition file holds under the operation's own name:
// the texts, which follow the interface language where the file has a variant for it, and the
// switches. X(name) is expanded once for each, so every implementation lists them from here.
#define ZANTRO_CUSTOMIZATION_TEXTS(X)                                                                                  \
    X(GetOrganizationId)                                                                                               \
    X(GetOrganizationName)                                                                                             \
    X(GetPartnerName)                                                                                                  \
    X(GetBuildName)                                                                                                    \
    X(GetProductFullVersion)                                                                                           \
    X(GetProductId)                                                                                                    \
    X(GetProductName)                                                                                                  \
    X(GetProductNameVersioned)                                                                                         \
    X(GetProductNameWithOrganization)                                                                                  \
    X(GetProductNameAbout)                                                                                             \
    X(GetProductNameWithOrgVersioned)                                                                                  \
    X(GetApplicationId)                                                                                                \
    X(GetApplicationName)                                                                                              \
    X(GetApplicationTitle)                                                                                             \
    X(GetApplicationBaseTitle)                                                                                         \
    X(GetApplicationIconFilename)                                                                                      \
    X(GetApplicationAutoLaunchId)                                                                                      \
    X(GetApplicationInteractionId)                                                                                     \
    X(GetModuleName)                                                                                                   \
    X(GetProductSettingsId)                                                                                            \
    X(GetApplicationSettingsId)                                                                                        \
    X(GetSupportEmailAddress)                                                                                          \
    X(GetTrackerInitializerString)                                                                                     \
    X(GetCustomAboutCaption)                                                                                           \
    X(GetUrlOnFirstStart)                                                                                              \
    X(GetProjectFileExtension)                                                                                         \
    X(GetSingleInstanceId)                                                                                             \
    X(GetProjectDefaultRootFolderName)                                                                                 \
    X(GetSOPluginsList)

// Entries here become const methods returning bool, and their values do not depend on the locale.
// X(BuildIsSE), for example, becomes a method that returns Flag("BuildIsSE"): the file's "true",
// "1" or "yes" turns it on, and a missing key or an unknown word leaves it false. Keys are matched
// letter for letter, so a file must spell them as they stand here. Each line but the last needs
// its trailing backslash, and a // comment inside the list would swallow the entries after it,
// because lines are joined before comments are removed.
#define ZANTRO_CUSTOMIZATION_SWITCHES(X)                                                                               \
    X(AlwaysCheckForUpdates)                                                                                           \
    X(BuildIsSE)                                                                                                       \
    X(IsStandalone)                                                                                                    \
    X(IsDevelopersListConfigured)                                                                                      \
    X(IsStatisticsDisabled)                                                                                            \
    X(IsUpdatesDisabled)                                                                                               \
    X(RegisterEmailOnFirstStart)                                                                                       \
    X(GetSOHideHomepage)                                                                                               \
    X(GetSOEnableUpdate)                                                                                               \
    X(GetSOEnableStaticstic)                                                                                           \
    X(GetSMStandalone)

// The semicolon belongs to the macro, since the lists put no separator between their entries.
// X(GetModuleName) thus expands to a complete declaration, std::string GetModuleName() override;.
// There is no const because the interface declares its text getters without it, and with override
// a mismatch stops the build.
#define ZANTRO_CUSTOMIZATION_DECLARE_TEXT(name) std::string name() override;
// Switches are const in the interface, so const is required here. This difference in signature and
// return type is why texts and switches are kept in separate lists; an entry moved to the other
// list would no longer match its pure virtual.
#define ZANTRO_CUSTOMIZATION_DECLARE_SWITCH(name) bool name() const override;

// Inside a class that implements ICustomizationManager: the overrides of all the values above.
#define ZANTRO_CUSTOMIZATION_VALUE_OVERRIDES                                                                           \
    ZANTRO_CUSTOMIZATION_TEXTS(ZANTRO_CUSTOMIZATION_DECLARE_TEXT)                                                      \
    ZANTRO_CUSTOMIZATION_SWITCHES(ZANTRO_CUSTOMIZATION_DECLARE_SWITCH)
