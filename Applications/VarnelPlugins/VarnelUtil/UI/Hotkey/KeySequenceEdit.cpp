/*
 * Turns key events into one chord and shows it in a line edit. A double click sets recording_ and
 * keeps the old value in saved_, key presses then overwrite current_, and finishRecording() either
 * accepts current_ or puts saved_ back. setKeySequence() stores a value and picks the text and
 * style that go with it. A key release or focus loss without a recording also emits
 * editingFinished, so a listener must cope with an unchanged value.
 */
#include "KeySequenceEdit.h"

#include <VarnelUtil/UI/Widgets/ToolTipWidget.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace Zantro::Varnel {
namespace {

const char* const RECORD_PROPERTY = "isRecord";
const int TOOLTIP_MS = 3000;
const QPoint TOOLTIP_OFFSET(3, 25);
const Qt::KeyboardModifiers CHORD_MODIFIERS =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Keys that make a hotkey together with a modifier.
const std::array<int, 18> MODIFIED_KEYS = {
    Qt::Key_Equal,     Qt::Key_Plus,       Qt::Key_Minus,   Qt::Key_Asterisk, Qt::Key_BracketLeft, Qt::Key_BracketRight,
    Qt::Key_Backslash, Qt::Key_QuoteLeft,  Qt::Key_section, Qt::Key_Comma,    Qt::Key_Period,      Qt::Key_Slash,
    Qt::Key_Semicolon, Qt::Key_Apostrophe, Qt::Key_Home,    Qt::Key_End,      Qt::Key_PageUp,      Qt::Key_PageDown,
};

bool IsModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt;
}

} // namespace

KeySequenceEdit::KeySequenceEdit(const KeySequence& sequence, QWidget* parent, bool editable)
    : QLineEdit(parent), current_(sequence), eraseButton_(new QPushButton(this))
{
    setReadOnly(true);
    eraseButton_->setObjectName(QStringLiteral("hotkeyEraseButton"));
    eraseButton_->setCursor(Qt::ArrowCursor);
    eraseButton_->setToolTip(tr("reset"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(100);
    layout->addStretch();
    layout->addWidget(eraseButton_);
    connect(eraseButton_, &QPushButton::clicked, this, &KeySequenceEdit::clearKeySequence);
    // Set before the value is shown, because setKeySequence() gives an empty value the
    // double-click hint only while the field is enabled.
    setEnabled(editable);
    eraseButton_->setVisible(editable);
    setKeySequence(current_);
}

KeySequenceEdit::~KeySequenceEdit() = default;

void KeySequenceEdit::setKeySequence(const KeySequence& sequence)
{
    // The argument may be current_ itself, as in finishRecording(); the assignment then returns
    // early. Otherwise current_ keeps its own default text and editable flag.
    current_ = sequence;
    const QString text = current_.toString(QKeySequence::NativeText);
    if (text.isEmpty() && isEnabled()) {
        setText(tr("Double click for edit", "Double click for edit"));
        Util::ApplyWidgetStyle(this, QStringLiteral("dClick"), RECORD_PROPERTY);
    } else {
        setText(text);
        Util::ApplyWidgetStyle(this, QStringLiteral("finish"), RECORD_PROPERTY);
    }
}

KeySequence KeySequenceEdit::keySequence() const
{
    return current_;
}

bool KeySequenceEdit::isValidHotkey(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return true;
    // "Ctrl+K, Ctrl+C" counts two chords and is refused.
    if (sequence.count() > 1)
        return false;
    // The key and its modifiers share one integer: Ctrl+S is 0x04000053, and masking out the
    // modifiers leaves 0x53, Qt::Key_S.
    const int chord = sequence[0];
    const int key = chord & ~int(CHORD_MODIFIERS);
    // Tested before the modifiers, so a bare F5 passes where a bare S does not.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return true;
    if ((chord & int(CHORD_MODIFIERS)) == 0)
        return false;
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return true;
    if (key >= Qt::Key_Left && key <= Qt::Key_Down)
        return true;
    return std::find(MODIFIED_KEYS.begin(), MODIFIED_KEYS.end(), key) != MODIFIED_KEYS.end();
}

void KeySequenceEdit::ShowRefusal(const QString& text)
{
    auto* tip = new ToolTipWidget(QString(), this);
    tip->Show(mapToGlobal(TOOLTIP_OFFSET), QStringLiteral("<FONT COLOR=white>%1</FONT>").arg(text), TOOLTIP_MS, true,
              ToolTipWidget::TopLeft);
}

void KeySequenceEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    recording_ = true;
    saved_ = current_;
    setText(tr("Press desired key", "Press desired key"));
    Util::ApplyWidgetStyle(this, QStringLiteral("start"), RECORD_PROPERTY);
    repaint();
    event->accept();
}

void KeySequenceEdit::keyPressEvent(QKeyEvent* event)
{
    if (!recording_)
        return;
    int key = QtKeyCode(*event);
    // Clearing does not end the recording. When Backspace or Delete is pressed alone, its release
    // finds an empty value, which is valid, and keeps it.
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        clearKeySequence();
        return;
    }
    // The keypad bit is not part of CHORD_MODIFIERS. Left in, Ctrl with keypad 5 would yield the
    // key 0x20000035 in isValidHotkey(), which is no digit, and the chord would be refused.
    const int modifiers = int(event->modifiers() & ~Qt::KeypadModifier);
    if (IsModifierKey(key)) {
        // Modifiers alone are shown while held but make no hotkey.
        current_ = KeySequence();
        // current_ is empty now, which isValidHotkey() would accept as a cleared hotkey; this flag
        // makes finishRecording() restore the saved value instead.
        modifiersOnly_ = true;
        QString text = QKeySequence(modifiers | Qt::Key_A).toString(QKeySequence::NativeText);
        text.chop(1);
        setText(text);
        Util::ApplyWidgetStyle(this, QStringLiteral("finish"), RECORD_PROPERTY);
        return;
    }
    modifiersOnly_ = false;
    if (key == Qt::Key_Return)
        key = Qt::Key_Enter;
    // Goes through native text because that is what the KeySequence constructor parses.
    setKeySequence(KeySequence(QKeySequence(key | modifiers).toString(QKeySequence::NativeText), QString()));
}

void KeySequenceEdit::keyReleaseEvent(QKeyEvent* event)
{
    // The first key let go ends the recording; releasing the rest of the chord just shows the
    // value again.
    finishRecording();
    QWidget::keyReleaseEvent(event);
}

void KeySequenceEdit::focusOutEvent(QFocusEvent* event)
{
    finishRecording();
    QLineEdit::focusOutEvent(event);
}

void KeySequenceEdit::mouseMoveEvent(QMouseEvent* event)
{
    // Keeps a drag from selecting the displayed text.
    event->ignore();
}

void KeySequenceEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted without calling the base class, so the line edit's standard menu does not open.
    event->accept();
}

void KeySequenceEdit::clearKeySequence()
{
    setKeySequence(KeySequence());
    emit editingFinished();
}

void KeySequenceEdit::finishRecording()
{
    if (recording_) {
        if (modifiersOnly_ || !isValidHotkey(current_)) {
            // Restored before setKeySequence() below, which then displays the old value.
            current_ = saved_;
            ShowRefusal(tr("Couldn't register the specified hotkey. Please select a different one."));
        }
    }
    setKeySequence(current_);
    recording_ = false;
    modifiersOnly_ = false;
    emit editingFinished();
}

} // namespace Zantro::Varnel
