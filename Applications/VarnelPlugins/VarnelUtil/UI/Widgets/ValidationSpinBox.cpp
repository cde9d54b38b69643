#include <VarnelUtil/UI/Widgets/ValidationSpinBox.h>

#include <QKeyEvent>
#include <QLineEdit>

namespace Zantro::Varnel {

ValidationSpinBox::ValidationSpinBox() : ValidationSpinBox(nullptr) {}

ValidationSpinBox::ValidationSpinBox(QWidget* parent) : QSpinBox(parent) {}

ValidationSpinBox::~ValidationSpinBox() = default;

void ValidationSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Plus)
        return;
    if (event->key() == Qt::Key_0) {
        const QString current = text();
        if (!current.isEmpty() && (value() == 0 || current == "0"))
            return;
        if (minimum() > 0 && current.isEmpty())
            return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void ValidationSpinBox::focusOutEvent(QFocusEvent* event)
{
    lineEdit()->deselect();
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace Zantro::Varnel
