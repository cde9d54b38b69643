/*
 * Tests the shortcut dialog against a real hotkey table held by HotkeysHelper. Tests put sequences
 * into the table, open a dialog on it, and act through its editors and buttons as a user would.
 * The dialog's edits reach the table only on Save, so Sequence reads the table while canUse shows
 * what the editors hold. Questions about conflicts are answered by a responder set on AlertBox, so
 * no test waits for a click.
 */
#include <VarnelUtil/UI/Hotkey/HotkeyGroupEditorWidget.h>
#include <VarnelUtil/UI/Hotkey/HotkeysHelper.h>
#include <VarnelUtil/UI/Hotkey/KeySequenceEdit.h>
#include <VarnelUtil/UI/Hotkey/ShortcutDialog.h>

#include <AppTools/AbstractParser.h>
#include <ZQtUtil/AlertBox.h>

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QStandardPaths>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

class ShortcutDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    // The responder is shared by the whole process and may refer to a test's locals, so it has to
    // go before the next test.
    void TearDown() override { Util::AlertBox::SetResponder({}); }

    QString Sequence(std::size_t group, const QString& name, int index)
    {
        // A name or index that is not there gives an empty sequence and so an empty string, the
        // same result as for a cleared hotkey.
        for (const auto& entry : helper->hotkeysMap())
            if (entry.first == helper->hotkeysMap()[group].first)
                return entry.second.value(name).value(index).toString(QKeySequence::PortableText);
        return {};
    }
    HotkeyGroupEditorWidget* Editor(ShortcutDialog& dialog, int index)
    {
        return dialog.findChildren<HotkeyGroupEditorWidget*>().at(index);
    }
    static void Save(ShortcutDialog& dialog) { dialog.findChild<QToolButton*>("saveButton")->click(); }

    // The owner and the parser are declared before the helper that is built from them, and so are
    // destroyed after it.
    QObject owner;
    App::AbstractParser parser{nullptr};
    std::unique_ptr<HotkeysHelper> helper =
        std::make_unique<HotkeysHelper>(parser, std::vector<std::string>{"VarnelCopyPaste"}, &owner);
};

TEST_F(ShortcutDialogTest, ASequenceUsedInAnyGroupIsRefused)
{
    ShortcutDialog dialog(*helper);
    EXPECT_FALSE(dialog.canUse(QKeySequence("Ctrl+V"), ""));
    // The second argument names a group to leave out of the search: Ctrl+V belongs to "Image
    // actions", so it is free once that group is skipped.
    EXPECT_TRUE(dialog.canUse(QKeySequence("Ctrl+V"), "Image actions"));
    EXPECT_TRUE(dialog.canUse(QKeySequence(), ""));
    EXPECT_TRUE(dialog.canUse(QKeySequence("Ctrl+K"), ""));
    EXPECT_EQ(dialog.findChildren<QFrame*>("hotkeyLine").size(), 1) << "every group but the last ends with a line";
}

TEST_F(ShortcutDialogTest, ResetAskedAboutConflictsAndCancelledChangesNothing)
{
    helper->hotkeysMap()[0].second["open"][0] = KeySequence("Ctrl+K");
    // Ctrl+O is the default of "open", which was moved to Ctrl+K above. Giving it to "cut" makes a
    // reset of the file group collide with the image group.
    helper->hotkeysMap()[1].second["cut"][1] = KeySequence("Ctrl+O");
    ShortcutDialog dialog(*helper);
    int asked = 0;
    Util::AlertBox::SetResponder([&](Util::AlertBox&) {
        ++asked;
        return QMessageBox::Cancel;
    });
    emit Editor(dialog, 0)->reset("File actions");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Sequence(0, "open", 0), "Ctrl+K");
    EXPECT_EQ(Sequence(1, "cut", 1), "Ctrl+O");
}

TEST_F(ShortcutDialogTest, ResetContinuedClearsTheCollidingSequencesElsewhere)
{
    helper->hotkeysMap()[0].second["open"][0] = KeySequence("Ctrl+K");
    helper->hotkeysMap()[1].second["cut"][1] = KeySequence("Ctrl+O");
    ShortcutDialog dialog(*helper);
    Util::AlertBox::SetResponder([](Util::AlertBox&) { return QMessageBox::Ok; });
    emit Editor(dialog, 0)->reset("File actions");
    EXPECT_EQ(Sequence(0, "open", 0), "Ctrl+K") << "the table changes on Save only";
    Save(dialog);
    EXPECT_EQ(Sequence(0, "open", 0), "Ctrl+O");
    // Only the colliding sequence, the one at index 1 of "cut", is cleared; its editor has to show
    // this too, which the loop below checks.
    EXPECT_EQ(Sequence(1, "cut", 1), "");
    bool shown = false;
    for (KeySequenceEdit* edit : Editor(dialog, 1)->findChildren<KeySequenceEdit*>())
        if (edit->property("HotkeyName").toString() == "cut" && edit->property("SequencePriority").toInt() == 1)
            shown = edit->keySequence().isEmpty();
    EXPECT_TRUE(shown);
}

TEST_F(ShortcutDialogTest, ResetWithoutConflictsAsksNothing)
{
    helper->hotkeysMap()[0].second["save"][0] = KeySequence("Ctrl+J");
    ShortcutDialog dialog(*helper);
    Util::AlertBox::SetResponder([](Util::AlertBox&) -> QMessageBox::StandardButton {
        // ADD_FAILURE records the failure and goes on, whereas FAIL returns without a value and
        // would not compile in a lambda that has to return a button.
        ADD_FAILURE() << "asked";
        return QMessageBox::Cancel;
    });
    emit Editor(dialog, 0)->reset("File actions");
    Save(dialog);
    EXPECT_EQ(Sequence(0, "save", 0), "Ctrl+S");
}

// The editors work on copies: Save writes them back into the table, Cancel leaves the table, and
// the file, as they were.
TEST_F(ShortcutDialogTest, SaveWritesTheEditsBackAndCancelLeavesTheTable)
{
    // Cancel goes first, because the pass with Save leaves F9 in the table that both passes share.
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "Save" : "Cancel");
        QFile::remove(HotkeysHelper::UserHotkeysPath());
        ShortcutDialog dialog(*helper);
        for (KeySequenceEdit* edit : Editor(dialog, 0)->findChildren<KeySequenceEdit*>()) {
            if (edit->property("HotkeyName").toString() == "print" && edit->property("SequencePriority").toInt() == 1) {
                edit->setKeySequence(KeySequence("F9"));
                // No key is typed here, so the signal that ends an edit is sent by hand.
                emit edit->editingFinished();
            }
        }
        EXPECT_TRUE(dialog.canUse(QKeySequence("F9"), "File actions")) << "the editor holds the edit";
        // With no group left out, the search meets the F9 that the file group's editor now holds.
        EXPECT_FALSE(dialog.canUse(QKeySequence("F9"), ""));
        if (saved)
            Save(dialog);
        else
            dialog.findChild<QToolButton*>("cancelButton")->click();
        EXPECT_EQ(dialog.result(), saved ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Sequence(0, "print", 1), saved ? "F9" : "");
        helper->saveHotkeys();
        EXPECT_EQ(QFileInfo::exists(HotkeysHelper::UserHotkeysPath()), saved);
    }
    QFile::remove(HotkeysHelper::UserHotkeysPath());
}

} // namespace
} // namespace Zantro::Varnel
