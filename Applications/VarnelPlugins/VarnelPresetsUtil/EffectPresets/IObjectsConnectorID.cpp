/*
 * Gives the three connector ids their texts in one place; widgets that match on them depend on the
 * exact spelling.
 */
#include "IObjectsConnectorID.h"

namespace Zantro::Varnel::VarnelPresets {

const QString IObjectsConnectorID::ACTIVATE_PRESET = QStringLiteral("EFFECTPRESET_ACTIVATE_PRESET");
const QString IObjectsConnectorID::PRESET_CHANGED = QStringLiteral("EFFECTPRESET_WIDGET_PRESET_CHANGED");
const QString IObjectsConnectorID::SETTINGS_ENABLE = QStringLiteral("EFFECTPRESET_WIDGET_SETTINGS_ENABLE");

} // namespace Zantro::Varnel::VarnelPresets
