/*
 * Defines the connector event ids, which are built during static initialisation, so static
 * initialisers in other source files cannot rely on them.
 */
#include "IObjectsConnectorID.h"

namespace Zantro::Varnel::VarnelCollage {

const QString IObjectsConnectorID::APPLY_COLLAGE = QStringLiteral("APPLY_COLLAGE");
const QString IObjectsConnectorID::SET_COLLAGE = QStringLiteral("SET_COLLAGE");
const QString IObjectsConnectorID::SEND_STATISTICS_COLLAGE = QStringLiteral("SEND_STATISTICS_COLLAGE");

} // namespace Zantro::Varnel::VarnelCollage
