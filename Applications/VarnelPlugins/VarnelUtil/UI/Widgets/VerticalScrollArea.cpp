/*
 * Keeps a column that scrolls up and down wide enough for its content by raising the minimum width
 * it reports to the layout around it.
 */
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
        const int content = widgetResizable() ? QWidgetItem(shown).minimumSize().width() : shown->width();
        least.setWidth(std::max(least.width(), WidthScrollingDownOnly(*this, content)));
    }
    return least;
}

int WidthScrollingDownOnly(const QAbstractScrollArea& area, int content)
{
    // The frame counts on both sides: content 200, frame 1 and bar 15 give 217.
    return content + 2 * area.frameWidth() + area.verticalScrollBar()->sizeHint().width();
}

bool VerticalScrollArea::viewportEvent(QEvent* event)
{
    // Makes the layout outside ask minimumSizeHint() again; it would otherwise keep the old width.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}

} // namespace Zantro::Varnel
