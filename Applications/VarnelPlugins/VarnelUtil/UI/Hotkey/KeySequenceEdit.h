#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/Hotkey/KeySequence.h>

#include <QLineEdit>

class QPushButton;

namespace Zantro::Varnel {

// The field in which the user records one hotkey: a double click starts the recording, the keys
// pressed form the chord, and a key release or the loss of focus ends it. An invalid chord is
// refused with a tool tip and the previous value comes back. Every end of a recording and every
// clearing emits editingFinished.
class VARNELUTIL_EXPORT KeySequenceEdit : public QLineEdit
{
    Q_OBJECT
public:
    KeySequenceEdit(const KeySequence& sequence, QWidget* parent, bool editable);
    ~KeySequenceEdit() override;

    // Shows the value; emits nothing.
    void setKeySequence(const KeySequence& sequence);
    KeySequence keySequence() const;

    // Empty, or one chord of a function key, or of a letter, digit, punctuation, arrow or paging
    // key with at least one of Shift, Control, Alt and Meta.
    static bool isValidHotkey(const QKeySequence& sequence);

    // Shows text in white in a tool tip below the field's top-left corner for three seconds.
    void ShowRefusal(const QString& text);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void clearKeySequence();
    void finishRecording();

    KeySequence current_;
    KeySequence saved_;
    bool recording_ = false;
    bool modifiersOnly_ = false;
    QPushButton* eraseButton_;
};

} // namespace Zantro::Varnel
