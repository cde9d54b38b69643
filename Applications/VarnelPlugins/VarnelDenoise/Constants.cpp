/*
 * Defines the resource paths, preset file names and sizes that the denoise module shares;
 * PRESET_ICONS_PATH keeps its trailing slash because GetPreviewImage appends the file name
 * directly.
 */
#include "Constants.h"

namespace Zantro::Varnel::VarnelDenoise {

const QString PRESET_ICONS_PATH = QStringLiteral(":/VarnelDenoise/VarnelDenoise/PresetIcons/");
const QString PRESET_ICON_DEFAULT = QStringLiteral("custom.png");
const std::string PRESETS_CONFIG_FILE = "Denoise-utf8-photo.json";
const std::string PRESETS_CONFIG_MODULE = "VarnelDenoise";
const std::string NO_PRESET_ID;
const QSize PRESET_ITEM_SIZE(210, 100);
const QSize PRESET_PREVIEW_SIZE(210, 100);

} // namespace Zantro::Varnel::VarnelDenoise
