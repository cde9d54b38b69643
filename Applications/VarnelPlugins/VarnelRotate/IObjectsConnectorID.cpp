/*
 * Defines the string names under which the rotate emitters and receivers are registered.
 */
#include "IObjectsConnectorID.h"

namespace Zantro::Varnel::VarnelRotate {

const QString IObjectsConnectorID::ROTATE_REQUEST = QStringLiteral("ROTATE_REQUEST");
const QString IObjectsConnectorID::ROTATE_START = QStringLiteral("ROTATE_START");

} // namespace Zantro::Varnel::VarnelRotate
