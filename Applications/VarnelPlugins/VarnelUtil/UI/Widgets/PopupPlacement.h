#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QPoint>
#include <QSize>

class QWidget;

namespace Zantro::Varnel::PopupPlacement {

// The top-left corner, in global coordinates, at which a popup of `size` that would like to open
// at `wished` lies whole on the available area of the screen that holds `anchor`; a popup larger
// than the screen keeps its top-left corner on it.
VARNELUTIL_EXPORT QPoint OnScreen(const QPoint& wished, const QSize& size, const QPoint& anchor);

// The popup's outer size: its window frame once it has one, else its own size.
VARNELUTIL_EXPORT QSize OuterSize(const QWidget& popup);

} // namespace Zantro::Varnel::PopupPlacement
