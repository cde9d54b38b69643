/*
 * Filters key and wheel events before QAbstractSpinBox handles them.
 */
#include "AngleSpinBox.h"

#include <QApplication>
#include <QKeyEvent>

namespace Zantro::Varnel {

AngleSpinBox::AngleSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

void AngleSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Plus)
        return;
    QAbstractSpinBox::keyPressEvent(event);
}

void AngleSpinBox::wheelEvent(QWheelEvent* event)
{
    // Only another widget's focus is cleared; a box being edited keeps its own.
    if (!hasFocus())
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
    QAbstractSpinBox::wheelEvent(event);
}

} // namespace Zantro::Varnel
