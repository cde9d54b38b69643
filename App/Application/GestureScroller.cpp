/*
 * Turns the pan events of its own emitter into scroll bar moves. The constructor connects the
 * signal and enables panning; each pan event then reaches scrollByPanning, which keeps the last
 * finger position between calls. Item views are switched to pixel scrolling from the begin event
 * to the end event.
 */
#include "GestureScroller.h"

#include <QScrollBar>

namespace Zantro::App {

Gesture::Scroller::Scroller(QAbstractScrollArea* scrollArea)
    : Emitter(scrollArea), area(scrollArea), view(qobject_cast<QAbstractItemView*>(scrollArea))
{
    connect(this, &Emitter::pan, this, &Scroller::scrollByPanning);
    setHorizontalPanEnabled(true);
    setVerticalPanEnabled(true);
    setPanGutterEnabled(true);
    setPanInertiaEnabled(true);
}

void Gesture::Scroller::scrollByPanning(const Gesture::Pan& gesture)
{
    QScrollBar* horizontal = area->horizontalScrollBar();
    QScrollBar* vertical = area->verticalScrollBar();
    if (gesture.begin && view) {
        savedHorizontalMode = view->horizontalScrollMode();
        savedVerticalMode = view->verticalScrollMode();
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    if (gesture.end && view) {
        // Read before the modes are restored, because the range of the bars changes with the
        // scroll unit. A view panned to its end is then put at the new maximum.
        const bool horizontalAtEnd = horizontal->value() == horizontal->maximum();
        const bool verticalAtEnd = vertical->value() == vertical->maximum();
        view->setHorizontalScrollMode(savedHorizontalMode);
        view->setVerticalScrollMode(savedVerticalMode);
        if (horizontalAtEnd && savedHorizontalMode == QAbstractItemView::ScrollPerItem)
            horizontal->setValue(horizontal->maximum());
        if (verticalAtEnd && savedVerticalMode == QAbstractItemView::ScrollPerItem)
            vertical->setValue(vertical->maximum());
    }
    if (!gesture.begin && !gesture.end) {
        // The bar moves against the finger: from y 300 to y 280 a value of 100 becomes 120.
        // setValue clamps to the range of the bar.
        horizontal->setValue(horizontal->value() + lastPos.x() - gesture.pos.x());
        vertical->setValue(vertical->value() + lastPos.y() - gesture.pos.y());
    }
    lastPos = gesture.pos;
}

} // namespace Zantro::App
