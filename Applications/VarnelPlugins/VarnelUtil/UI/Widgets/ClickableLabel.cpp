/*
 * Turns a label's mouse and enter or leave events into signals. The signals are emitted in either
 * transparency mode; the mode decides whether the mouse events also reach the base class.
 */
#include <VarnelUtil/UI/Widgets/ClickableLabel.h>

#include <QMouseEvent>

namespace Zantro::Varnel {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::SetTransparentForMouseEvents(bool transparent)
{
    transparentForMouseEvents = transparent;
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    if (transparentForMouseEvents)
        QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a press seen here first. The second press of a double click arrives as
    // mouseDoubleClickEvent(), which leaves the flag unset, so its release emits no second
    // clicked.
    if (pressed && event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        emit clicked();
    pressed = false;
    if (transparentForMouseEvents)
        QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    if (transparentForMouseEvents)
        QWidget::mouseDoubleClickEvent(event);
}

void ClickableLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void ClickableLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit left();
}

} // namespace Zantro::Varnel
