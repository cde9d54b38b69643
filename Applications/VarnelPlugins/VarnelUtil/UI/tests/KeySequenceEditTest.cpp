/*
 * Feeds synthetic mouse, key and focus events to a KeySequenceEdit and checks which hotkey it ends
 * up holding. A double click starts a recording, key presses build the chord, and a release
 * settles it: a valid chord becomes the value, an invalid one gives way to the value held before.
 * The isRecord property exposes the recording state, and a spy counts editingFinished. Events go
 * straight to the widget, so it need not be shown or focused.
 */
#include <VarnelUtil/UI/Hotkey/KeySequenceEdit.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

class KeySequenceEditTest : public ::testing::Test
{
protected:
    // Portable text reads the same on each platform, unlike the native text that the edit
    // displays.
    QString Value() const { return edit.keySequence().toString(QKeySequence::PortableText); }
    void StartRecording()
    {
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &click);
    }
    void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(&edit, &event);
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { Key(QEvent::KeyPress, key, modifiers); }
    void Release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { Key(QEvent::KeyRelease, key, modifiers); }

    // Ctrl+O is the value that rejected input must bring back. The edit has to be declared before
    // the spy, which connects to it on construction.
    KeySequenceEdit edit{KeySequence("Ctrl+O"), nullptr, true};
    QSignalSpy finished{&edit, &QLineEdit::editingFinished};
};

TEST_F(KeySequenceEditTest, RecordsAChordShowingTheModifierWhileItIsHeld)
{
    StartRecording();
    EXPECT_EQ(edit.property("isRecord").toString(), "start");
    // As the window system reports it: Qt counts the pressed modifier into its own event.
    Press(Qt::Key_Control);
    // Formats Ctrl+A natively and drops the A, which leaves the modifier prefix as the platform
    // writes it, such as "Ctrl+".
    EXPECT_EQ(edit.text(), QKeySequence(Qt::CTRL | Qt::Key_A).toString(QKeySequence::NativeText).chopped(1));
    Press(Qt::Key_S, Qt::ControlModifier);
    Release(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Value(), "Ctrl+S");
    EXPECT_EQ(finished.count(), 1);
    // Letting go of the modifier emits editingFinished a second time but must not replace the
    // recorded chord.
    Release(Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(Value(), "Ctrl+S");
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(edit.property("isRecord").toString(), "finish");
}

TEST_F(KeySequenceEditTest, InvalidChordsBringThePreviousValueBack)
{
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // A letter without a modifier, a modifier alone, and a chord on a key that is not allowed. The
    // edit is reused, so each round starts from the value the one before restored.
    for (const Case& c : {Case{Qt::Key_A, Qt::NoModifier}, Case{Qt::Key_Control, Qt::NoModifier},
                          Case{Qt::Key_Return, Qt::ControlModifier}}) {
        StartRecording();
        Press(c.key, c.modifiers);
        Release(c.key, c.modifiers);
        EXPECT_EQ(Value(), "Ctrl+O") << c.key;
    }
}

TEST_F(KeySequenceEditTest, AFunctionKeyAloneIsTaken)
{
    StartRecording();
    Press(Qt::Key_F5);
    Release(Qt::Key_F5);
    EXPECT_EQ(Value(), "F5");
}

TEST_F(KeySequenceEditTest, LosingFocusOrPressingKeysWhileIdleKeepsTheValue)
{
    // No double click came first, so this chord must be ignored.
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Value(), "Ctrl+O");
    StartRecording();
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &focusOut);
    EXPECT_EQ(Value(), "Ctrl+O");
    EXPECT_EQ(edit.text(), edit.keySequence().toString(QKeySequence::NativeText));
    EXPECT_GE(finished.count(), 1);
}

TEST_F(KeySequenceEditTest, BackspaceAndTheEraseButtonClearTheValue)
{
    StartRecording();
    Press(Qt::Key_Backspace);
    // Backspace clears on the press, before the release, and leaves isRecord at dClick instead of
    // finish.
    EXPECT_TRUE(edit.keySequence().isEmpty());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(edit.property("isRecord").toString(), "dClick");
    Release(Qt::Key_Backspace);
    EXPECT_TRUE(edit.keySequence().isEmpty()) << "the empty value is valid";

    // A value is set again so that the button has something to clear.
    edit.setKeySequence(KeySequence("Ctrl+P"));
    edit.findChild<QPushButton*>("hotkeyEraseButton")->click();
    EXPECT_TRUE(edit.keySequence().isEmpty());
    EXPECT_EQ(finished.count(), 3);
}

TEST_F(KeySequenceEditTest, AFixedHotkeyHasNoEraseButtonAndNoPlaceholder)
{
    KeySequenceEdit fixed(KeySequence(), nullptr, false);
    EXPECT_FALSE(fixed.isEnabled());
    // isHidden is asked because isVisible would be false for any button inside a widget that is
    // not shown.
    EXPECT_TRUE(fixed.findChild<QPushButton*>("hotkeyEraseButton")->isHidden());
    EXPECT_TRUE(fixed.text().isEmpty());
}

// A valid hotkey is empty or a single chord. Function keys pass alone or with Shift; the other
// keys accepted here carry a modifier, while Return and Space fail even with Ctrl.
TEST(KeySequenceEditRule, ValidHotkeys)
{
    struct Case
    {
        const char* sequence;
        bool valid;
    };
    for (const Case& c :
         {Case{"", true}, Case{"F1", true}, Case{"Shift+F35", true}, Case{"Ctrl+A", true}, Case{"Alt+9", true},
          Case{"Ctrl+[", true}, Case{"Meta+Left", true}, Case{"Ctrl+PgDown", true}, Case{"A", false},
          Case{"Ctrl+S, Ctrl+D", false}, Case{"Ctrl+Return", false}, Case{"Ctrl+Space", false}, Case{"Home", false}})
        EXPECT_EQ(KeySequenceEdit::isValidHotkey(QKeySequence(c.sequence)), c.valid) << c.sequence;
}

} // namespace
} // namespace Zantro::Varnel
