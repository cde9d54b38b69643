#include "VerticalScrollArea.h"

#include <QEvent>
#include <QLayoutItem>
#include <QScrollBar>

#include <algorithm>

namespace Zantro::Varnel {

VerticalScrollArea::VerticalScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize VerticalScrollArea::minimumSizeHint() const
{
    QSize least = QScrollArea::minimumSizeHint();
    if (QWidget* shown = widget()) {
        // The bar's room is kept whether it shows or not, so that its coming does not cut the rows.
        const int content = widgetResizable() ? QWidgetItem(shown).minimumSize().width() : shown->width();
        least.setWidth(std::max(least.width(), content + 2 * frameWidth() + verticalScrollBar()->sizeHint().width()));
    }
    return least;
}

bool VerticalScrollArea::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}

} // namespace Zantro::Varnel
