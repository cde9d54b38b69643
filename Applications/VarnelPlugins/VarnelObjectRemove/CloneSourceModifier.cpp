/*
 * Turns the user's setting into a Qt modifier and the key name shown to the user.
 */
#include "CloneSourceModifier.h"

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <PrefsHub/ISettingsManager.h>

namespace Zantro::Varnel::VarnelObjectRemove {

const std::string CloneSourceModifier::KEY = "VarnelObjectRemove/CloneSourceModifier";

CloneSourceModifier CloneSourceModifier::Current()
{
    const auto& settings = ApplicationServices::Get().userSettings;
    // Alt applies both without a settings service and without a stored value.
    return FromName(settings ? settings->GetString(KEY, "Alt") : "Alt");
}

CloneSourceModifier CloneSourceModifier::FromName(const std::string& name)
{
    // The match is exact, so "ctrl" falls through to the Alt defaults at the end.
    if (name == "Ctrl")
        return {Qt::ControlModifier, QStringLiteral("Ctrl")};
    if (name == "Shift")
        return {Qt::ShiftModifier, QStringLiteral("Shift")};
    if (name == "Meta")
        return {Qt::MetaModifier, QStringLiteral("Meta")};
    return {};
}

} // namespace Zantro::Varnel::VarnelObjectRemove
