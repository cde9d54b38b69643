/*
 * Gives the crop connector events their key text, one distinct string per event, so that
 * registrations under different keys stay apart.
 */
#include "IObjectsConnectorID.h"

namespace Zantro::Varnel::VarnelCrop {

const QString IObjectsConnectorID::CROP_PRESET_CHANGED = QStringLiteral("CROP_PRESET_CHANGED");
const QString IObjectsConnectorID::CROP_KEEP_RATIO_CHANGED = QStringLiteral("CROP_KEEP_RATIO_CHANGED");
const QString IObjectsConnectorID::CROP_AREA_ROTATE = QStringLiteral("CROP_AREA_ROTATE");

} // namespace Zantro::Varnel::VarnelCrop
