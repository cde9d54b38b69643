#pragma once

#include <VarnelPresetsUtil/VarnelPresetsUtilExport.h>

#include <QString>

namespace Zantro::Varnel::VarnelPresets {

// Connector ids by which the tools' preset widgets talk to each other; the library itself
// neither sends nor receives them.
struct VARNELPRESETSUTIL_EXPORT IObjectsConnectorID
{
    static const QString ACTIVATE_PRESET; // "EFFECTPRESET_ACTIVATE_PRESET"
    static const QString PRESET_CHANGED;  // "EFFECTPRESET_WIDGET_PRESET_CHANGED"
    static const QString SETTINGS_ENABLE; // "EFFECTPRESET_WIDGET_SETTINGS_ENABLE"
};

} // namespace Zantro::Varnel::VarnelPresets
