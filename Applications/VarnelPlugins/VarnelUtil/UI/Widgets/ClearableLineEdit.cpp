#include <VarnelUtil/UI/Widgets/ClearableLineEdit.h>

#include <QEvent>
#include <QToolButton>

namespace Zantro::Varnel {

ClearableLineEdit::ClearableLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // Made here, not in the initialiser list: adding the child already sends this widget events.
    clearButton = new QToolButton(this);
    clearButton->setObjectName("clearBtn");
    // The button must not take the focus, or the field would hide it on the click that clears.
    clearButton->setFocusPolicy(Qt::NoFocus);
    clearButton->hide();
    connect(clearButton, &QToolButton::clicked, this, [this] { setText(QString()); });
}

bool ClearableLineEdit::event(QEvent* event)
{
    if (clearButton) {
        if (event->type() == QEvent::FocusIn) {
            clearButton->show();
            clearButton->move(width() - clearButton->width(), 0);
        } else if (event->type() == QEvent::FocusOut) {
            clearButton->hide();
        }
    }
    return QLineEdit::event(event);
}

} // namespace Zantro::Varnel
