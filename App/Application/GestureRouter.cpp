/*
 * Filters the events of the whole application and passes touch events that arrive at a window on
 * to OnTouchEvent. Route answers the other half of the question: it finds the consumer for a
 * gesture from its global position.
 */
#include "GestureRouter.h"

#include <QApplication>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>

namespace Zantro::App {

Gesture::Router::Router(QObject* parent) : QObject(parent)
{
    // Without an application object at this moment no filter is installed, and none is added
    // later.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

Gesture::Router::~Router() = default;

bool Gesture::Router::nativeEvent(const QByteArray&, void*, long*)
{
    return false;
}

Gesture::Consumer* Gesture::Router::Route(const Gesture& gesture)
{
    // Climbs from the innermost widget outwards, so an inner consumer wins over an outer one; a
    // position over no widget of the application gives null.
    for (QWidget* widget = QApplication::widgetAt(gesture.globalPos); widget; widget = widget->parentWidget()) {
        for (QObject* child : widget->children()) {
            if (auto* consumer = dynamic_cast<Gesture::Consumer*>(child))
                return consumer;
        }
    }
    return nullptr;
}

bool Gesture::Router::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Touches reach the window before its widgets; reading them there sees every touch once.
        if (auto* window = qobject_cast<QWindow*>(watched))
            OnTouchEvent(window, *static_cast<QTouchEvent*>(event));
        break;
    default:
        break;
    }
    // False lets every event, touches included, go on to its normal receiver.
    return false;
}

} // namespace Zantro::App
