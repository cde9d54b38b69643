#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QColor>
#include <QIcon>
#include <QString>

class QAbstractButton;

namespace Zantro::Varnel::ThemeIcon {

// A drawn icon whose strokes and fills say "currentColor", painted in `color`, and in `disabled`
// for a disabled button; sharp at any size. An SVG that cannot be read gives a null icon.
VARNELUTIL_EXPORT QIcon Create(const QString& svgPath, const QColor& color, const QColor& disabled);

// Gives the button the icon in its own text colour, and again whenever the theme or its palette
// changes it, so one drawing serves the light and the dark theme.
VARNELUTIL_EXPORT void Apply(QAbstractButton* button, const QString& svgPath);

} // namespace Zantro::Varnel::ThemeIcon
