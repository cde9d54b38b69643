#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

class QString;
class QWidget;

namespace Zantro::Util {

// Sets a dynamic property and polishes the widget again, so that style-sheet rules selecting on the
// property ([Intensity="high"]) apply at once.
ZQTUTIL_EXPORT void ApplyWidgetStyle(QWidget* widget, const QString& value, const char* property);

} // namespace Zantro::Util
