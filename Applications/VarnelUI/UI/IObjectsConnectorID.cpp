/*
 * Gives the connector ids their single definition; static initialisers in other files must not
 * rely on them being constructed yet.
 */
#include "IObjectsConnectorID.h"

namespace Zantro::Varnel {

const QString IObjectsConnectorID::CHANGE_TAB_PANEL_DEFAULT = QStringLiteral("CHANGE_TAB_PANEL_DEFAULT");
const QString IObjectsConnectorID::SHARE_FILE = QStringLiteral("SHARE_FILE");
const QString IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET = QStringLiteral("START_ACTIVATE_TOOL_WIDGET");

} // namespace Zantro::Varnel
