#pragma once

#include <VarnelDenoise/VarnelDenoiseExport.h>

#include <QSize>
#include <QString>

#include <string>

namespace Zantro::Varnel::VarnelDenoise {

// Where the preset pictures are, and the picture of a preset that names none.
VARNELDENOISE_EXPORT extern const QString PRESET_ICONS_PATH;
VARNELDENOISE_EXPORT extern const QString PRESET_ICON_DEFAULT;
// The preset file the panel reads, a resource of this module.
VARNELDENOISE_EXPORT extern const std::string PRESETS_CONFIG_FILE;
VARNELDENOISE_EXPORT extern const std::string PRESETS_CONFIG_MODULE;
// The id activated to leave no preset active.
VARNELDENOISE_EXPORT extern const std::string NO_PRESET_ID;
VARNELDENOISE_EXPORT extern const QSize PRESET_ITEM_SIZE;
VARNELDENOISE_EXPORT extern const QSize PRESET_PREVIEW_SIZE;

} // namespace Zantro::Varnel::VarnelDenoise
