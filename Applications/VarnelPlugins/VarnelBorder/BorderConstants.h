#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <QSize>
#include <QString>

#include <string>

namespace Zantro::Varnel::VarnelBorder {

// Connector ids on which the panel and the canvas tool meet.
VARNELBORDER_EXPORT extern const QString APPLY_BORDER;
VARNELBORDER_EXPORT extern const QString SET_BORDER;

// Button pictures of the border list; %1 is the state name ("normal", "hover", ...).
VARNELBORDER_EXPORT extern const QString APPLY_BUTTON_IMAGES;
VARNELBORDER_EXPORT extern const QString CANCEL_BUTTON_IMAGES;
VARNELBORDER_EXPORT extern const QString SETTINGS_BUTTON_IMAGES;
VARNELBORDER_EXPORT extern const QSize BUTTON_SIZE;

// The photo the list thumbnails show each border on, and the thumbnails' size.
VARNELBORDER_EXPORT extern const QString SAMPLE_PICTURE;
VARNELBORDER_EXPORT extern const QSize THUMBNAIL_SIZE;

VARNELBORDER_EXPORT extern const std::string CATALOGUE_FILE;
VARNELBORDER_EXPORT extern const std::string MODULE_GROUP;
VARNELBORDER_EXPORT extern const std::string LAST_SETTINGS_KEY;

// Names of the settings-page controls that edit a border.
VARNELBORDER_EXPORT extern const std::string CONTROL_COLOR;
VARNELBORDER_EXPORT extern const std::string CONTROL_COLOR_OUTLINE;
VARNELBORDER_EXPORT extern const std::string CONTROL_RADIUS;
VARNELBORDER_EXPORT extern const std::string CONTROL_WIDTH;
VARNELBORDER_EXPORT extern const std::string CONTROL_WIDTH_EXTRA;

} // namespace Zantro::Varnel::VarnelBorder
