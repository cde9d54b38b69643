/*
 * Clears the selection when a FocusOut event arrives, before the base class handles it.
 */
#include <VarnelUtil/UI/Widgets/CustomSelectionTextEdit.h>

#include <QEvent>
#include <QTextCursor>

namespace Zantro::Varnel {

CustomSelectionTextEdit::CustomSelectionTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

CustomSelectionTextEdit::~CustomSelectionTextEdit() = default;

bool CustomSelectionTextEdit::event(QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // textCursor() returns a copy, so the change takes effect only through setTextCursor.
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    return QPlainTextEdit::event(event);
}

} // namespace Zantro::Varnel
