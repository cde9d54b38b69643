/*
 * Hands the settings file to the base manager and asks for the base title anew whenever the
 * application title is requested.
 */
#include "CustomizationVarnel.h"

namespace Zantro::Varnel {

CustomizationVarnel::CustomizationVarnel(const ioPath& customSettingsFile)
    : App::CustomizationManager(customSettingsFile)
{}

CustomizationVarnel::~CustomizationVarnel() = default;

std::string CustomizationVarnel::GetApplicationTitle()
{
    const std::string base = GetApplicationBaseTitle();
    return base.empty() ? GetProductNameWithOrganization() : base;
}

} // namespace Zantro::Varnel
