#pragma once

#include <AppBase/AppBaseExport.h>
#include <AppBase/CustomizationValues.h>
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

    Core::Version GetProductVersion() override;
    // Never follows the interface language.
    std::string GetProductNonLocalizedName() override;
    Store GetStoreType() override;
    // The texts and switches read by their own names (CustomizationValues.h).
    ZANTRO_CUSTOMIZATION_VALUE_OVERRIDES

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
