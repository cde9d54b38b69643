#pragma once

#include <AppBase/CustomizationValues.h>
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
    std::string GetProductNonLocalizedName() override;
    Store GetStoreType() override;
    // The texts and switches of the edition file (CustomizationValues.h).
    ZANTRO_CUSTOMIZATION_VALUE_OVERRIDES

private:
    std::unique_ptr<App::IConfigFile> testConfig_;
    std::shared_ptr<App::ICustomizationManager> wrapped_;
};

} // namespace Zantro::QA
