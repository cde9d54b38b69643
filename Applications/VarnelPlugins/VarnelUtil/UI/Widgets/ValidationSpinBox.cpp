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
    if (event->key() == Qt::Key_0 && !ZeroMakesANumber())
        return;
    QAbstractSpinBox::keyPressEvent(event);
}

bool ValidationSpinBox::ZeroMakesANumber() const
{
    // The number the zero would make, from what is typed (not the value, which waits for Enter).
    const QLineEdit* edit = lineEdit();
    QString text = edit->text();
    if (edit->hasSelectedText())
        text.replace(edit->selectionStart(), edit->selectedText().size(), QStringLiteral("0"));
    else
        text.insert(edit->cursorPosition(), QLatin1Char('0'));
    text = text.mid(prefix().size(), text.size() - prefix().size() - suffix().size()).trimmed();
    const QString digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    if (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        return false;
    if (text == QLatin1String("-0"))
        return false;
    return !(digits == QLatin1String("0") && minimum() > 0);
}

void ValidationSpinBox::focusOutEvent(QFocusEvent* event)
{
    lineEdit()->deselect();
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace Zantro::Varnel
