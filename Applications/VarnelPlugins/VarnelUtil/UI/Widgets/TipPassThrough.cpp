#include "TipPassThrough.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace Zantro::Varnel {

TipPassThrough::TipPassThrough(QWidget* tip) : QObject(tip), tip(tip)
{
    tip->installEventFilter(this);
}

bool TipPassThrough::eventFilter(QObject* watched, QEvent* event)
{
    // The tip's buttons take their own presses; the rest of the tip lets them reach it.
    if (watched == tip && event->type() == QEvent::MouseButtonPress)
        return PassOn(*static_cast<QMouseEvent*>(event));
    if (watched == below && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        below->removeEventFilter(this);
        below->releaseMouse();
        below = nullptr;
    }
    return false;
}

bool TipPassThrough::PassOn(const QMouseEvent& press)
{
    QWidget* owner = tip->parentWidget() ? tip->parentWidget()->window() : nullptr;
    QWidget* target = owner ? owner->childAt(owner->mapFromGlobal(press.globalPos())) : nullptr;
    if (!target)
        return false;
    tip->hide();
    if (below)
        below->removeEventFilter(this);
    below = target;
    // The drag goes on in the window below: it follows the press there until the release.
    below->installEventFilter(this);
    below->grabMouse();
    QMouseEvent passed(QEvent::MouseButtonPress, below->mapFromGlobal(press.globalPos()),
                       owner->mapFromGlobal(press.globalPos()), press.screenPos(), press.button(), press.buttons(),
                       press.modifiers());
    QApplication::sendEvent(below, &passed);
    return true;
}

} // namespace Zantro::Varnel
