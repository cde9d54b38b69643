#pragma once

#include <QGraphicsView>

#include <algorithm>

namespace Zantro::Testing {

// The zoom, in percent, at which the view's whole scene fits its viewport; never above 100.
inline double FitPercent(const QGraphicsView& view)
{
    const QSizeF image = view.sceneRect().size();
    const QSize viewport = view.viewport()->size();
    return std::min({100.0, 100.0 * viewport.width() / image.width(), 100.0 * viewport.height() / image.height()});
}

} // namespace Zantro::Testing
