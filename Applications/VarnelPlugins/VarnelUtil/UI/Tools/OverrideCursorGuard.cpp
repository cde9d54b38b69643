/*
 * Sets a cursor on construction and undoes that on destruction, for the application or for one
 * widget.
 */
#include "OverrideCursorGuard.h"

#include <QGuiApplication>

namespace Zantro::Varnel {

OverrideCursorGuard::OverrideCursorGuard(const QCursor& cursor)
{
    QGuiApplication::setOverrideCursor(cursor);
}

// The widget must not be null, as its present cursor is read at once.
OverrideCursorGuard::OverrideCursorGuard(QWidget* widget, const QCursor& cursor)
    : widget_(widget), onWidget_(true), saved_(widget->cursor())
{
    widget->setCursor(cursor);
}

OverrideCursorGuard::~OverrideCursorGuard()
{
    // The flag decides, not the pointer: a widget destroyed meanwhile also reads as null, and
    // restoring then would pop an override cursor this guard never pushed.
    if (!onWidget_)
        QGuiApplication::restoreOverrideCursor();
    else if (widget_)
        widget_->setCursor(saved_);
}

} // namespace Zantro::Varnel
