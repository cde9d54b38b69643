/*
 * Narrows what can be typed into a spin box: validate replaces a number above the maximum by the
 * maximum, while keyPressEvent swallows plus signs and zeros that would not make a proper number.
 */
#include <VarnelUtil/UI/Widgets/ValidationSpinBox.h>

#include <QKeyEvent>
#include <QLineEdit>

namespace Zantro::Varnel {

ValidationSpinBox::ValidationSpinBox() : ValidationSpinBox(nullptr) {}

ValidationSpinBox::ValidationSpinBox(QWidget* parent) : QSpinBox(parent) {}

ValidationSpinBox::~ValidationSpinBox() = default;

QValidator::State ValidationSpinBox::validate(QString& input, int& position) const
{
    const QValidator::State state = QSpinBox::validate(input, position);
    if (state != QValidator::Invalid)
        return state;
    QString number = input;
    if (number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    bool isNumber = false;
    // Parsed wider than int, so that numbers beyond the int range can still be cut to the maximum.
    const qlonglong typed = locale().toLongLong(number.trimmed(), &isNumber);
    if (!isNumber || typed <= maximum())
        return state;
    // 40 typed into a box that goes to 20 is 20, not the 4 typed before the refused 0.
    input = prefix() + textFromValue(maximum()) + suffix();
    // The cursor goes behind the digits: with maximum 20 and suffix " px" it lands at 2.
    position = int(input.size() - suffix().size());
    return QValidator::Acceptable;
}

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
    // A typed zero replaces the selection, so the trial text does the same.
    if (edit->hasSelectedText())
        text.replace(edit->selectionStart(), edit->selectedText().size(), QStringLiteral("0"));
    else
        text.insert(edit->cursorPosition(), QLatin1Char('0'));
    text = text.mid(prefix().size(), text.size() - prefix().size() - suffix().size()).trimmed();
    const QString digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    // With "5" typed, a zero before it gives "05" and is refused; after it, "50" passes.
    if (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        return false;
    if (text == QLatin1String("-0"))
        return false;
    // A lone zero is refused when the minimum is above 0.
    return !(digits == QLatin1String("0") && minimum() > 0);
}

void ValidationSpinBox::focusOutEvent(QFocusEvent* event)
{
    lineEdit()->deselect();
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace Zantro::Varnel
