/*
 * Gives the radius connector id its text during static initialization.
 */
#include "IObjectsConnectorID.h"

namespace Zantro::Varnel::VarnelAdjust {

const QString IObjectsConnectorID::ADJUST_RECT_RADIUS_CHANGED = QStringLiteral("ADJUST_RECT_RADIUS_CHANGED");

} // namespace Zantro::Varnel::VarnelAdjust
