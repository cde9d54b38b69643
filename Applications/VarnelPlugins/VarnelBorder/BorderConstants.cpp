/*
 * Holds the connector ids, resource paths, sizes and settings names the border plugin exports, all
 * constructed during static initialisation, so a static object of another translation unit cannot
 * count on them in its own constructor.
 */
#include "BorderConstants.h"

namespace Zantro::Varnel::VarnelBorder {

const QString APPLY_BORDER = QStringLiteral("APPLY_BORDER");
const QString SET_BORDER = QStringLiteral("SET_BORDER");

const QString APPLY_BUTTON_IMAGES = QStringLiteral(":/VarnelBorder/Background/apply/%1.png");
const QString CANCEL_BUTTON_IMAGES = QStringLiteral(":/VarnelBorder/Background/cancel/%1.png");
// This path needs the VarnelUI resources to be present, not just the ones under the VarnelBorder
// prefix.
const QString SETTINGS_BUTTON_IMAGES = QStringLiteral(":/VarnelUI/Background/settings/%1.png");
const QSize BUTTON_SIZE(102, 26);

const QString SAMPLE_PICTURE = QStringLiteral(":/VarnelBorder/Background/stubPicture/normal.png");
const QSize THUMBNAIL_SIZE(210, 140);

const std::string CATALOGUE_FILE = "Borders-utf8-photo.json";
const std::string MODULE_GROUP = "VarnelBorder";
const std::string LAST_SETTINGS_KEY = "LastSettingsPreset";

const std::string CONTROL_COLOR = "color";
const std::string CONTROL_COLOR_OUTLINE = "colorOutline";
const std::string CONTROL_RADIUS = "sliderRadius";
const std::string CONTROL_WIDTH = "sliderWidth";
const std::string CONTROL_WIDTH_EXTRA = "sliderWidthExtra";

} // namespace Zantro::Varnel::VarnelBorder
