#pragma once

#include <AppBase/CustomizationManager.h>

namespace Zantro::Varnel {

// The edition constants of this program, read from its custom-settings file.
class CustomizationVarnel : public App::CustomizationManager
{
public:
    explicit CustomizationVarnel(const ioPath& customSettingsFile);
    ~CustomizationVarnel() override;

    // The configured base title, else the product name with the organisation's.
    std::string GetApplicationTitle() override;
};

} // namespace Zantro::Varnel
