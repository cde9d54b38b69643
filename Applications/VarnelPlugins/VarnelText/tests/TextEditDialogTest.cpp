/*
 * Checks where the edit dialog is placed, what it announces while its text changes, and how it
 * remembers its position. The placement is a pure function and is tested with made-up screens. The
 * dialog tests run against a settings file in a temporary folder, which the fixture installs
 * through the global ApplicationServices before a dialog is built and removes afterwards.
 */
#include <VarnelText/TextEditDialog.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/PrefsHub.h>

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;
using namespace Zantro::Varnel::VarnelText;

namespace {

// The dialog is 400 x 300. Right of a block at x 100 and 200 wide it starts at 304; left of one at
// x 700 it starts at 700 - 400 - 5 = 295. A block from 50 to 949 leaves no room at either side, so
// the dialog goes above, at 400 - 300 - 6 = 94, or below when the top is too near. With no room at
// all it is centred on the parent: 100 + (800 - 400) / 2 = 300 and 100 + (600 - 300) / 2 = 250.
TEST(TextEditPlacementTest, TheDialogGoesBesideTheBlockOnTheParentsScreen)
{
    const QRect left(0, 0, 1000, 800);
    const QRect right(1000, 0, 1000, 800);
    const std::vector<QRect> screens = {left, right};
    const QRect parent(100, 100, 800, 600);
    const QSize window(400, 300);
    struct Case
    {
        const char* name;
        QPoint remembered;
        bool known;
        QRect anchor;
        // An index into the list of screens; it decides which screen the dialog must fit on,
        // whatever screen the remembered position lies on.
        int parentScreen;
        QPoint expected;
        // True in each case where the remembered position is not used, including those where none
        // was known.
        bool forget;
    };
    const std::vector<Case> cases = {
        {"a remembered position clear of the block stays", {20, 450}, true, {500, 100, 200, 100}, 0, {20, 450}, false},
        {"no remembered position: right of the block", {20, 450}, false, {100, 100, 200, 100}, 0, {304, 100}, true},
        {"a remembered position over the block: right", {150, 120}, true, {100, 100, 200, 100}, 0, {304, 100}, true},
        {"near the right edge: left of the block", {}, false, {700, 100, 200, 100}, 0, {295, 100}, true},
        {"a remembered position on another screen than the parent's",
         {1200, 50},
         true,
         {100, 100, 200, 100},
         0,
         {304, 100},
         true},
        {"a remembered position sticking out of the screen",
         {800, 700},
         true,
         {100, 100, 200, 100},
         0,
         {304, 100},
         true},
        {"a wide block: above it", {}, false, {50, 400, 900, 100}, 0, {299, 94}, true},
        {"a wide block at the top: below it", {}, false, {50, 10, 900, 100}, 0, {299, 114}, true},
        {"no room anywhere: centred on the parent", {}, false, {10, 10, 980, 780}, 0, {300, 250}, true},
        {"the parent on the right screen", {}, false, {1100, 100, 200, 100}, 1, {1304, 100}, true},
    };
    for (const Case& c : cases) {
        const TextEditPlacement placement =
            PlaceTextEditDialog(QRect(c.remembered, window), c.known, c.anchor, screens, c.parentScreen, parent);
        EXPECT_EQ(placement.position, c.expected) << c.name;
        EXPECT_EQ(placement.forgetRemembered, c.forget) << c.name;
    }
}

// Installs fresh settings for each test. The dialogs are locals of the tests and so are destroyed
// before the parent, which would otherwise delete its children itself.
class TextEditDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ApplicationServices services;
        settings = std::make_shared<App::PrefsHub>(dir.filePath("settings.ini"), QSettings::IniFormat);
        services.userSettings = settings;
        ApplicationServices::Set(services);
    }
    // Drops the services' reference to the settings, so that they do not outlive the test and its
    // folder.
    void TearDown() override { ApplicationServices::Set({}); }

    // The dialog stores its values under its class name; the same parts give the tests the key the
    // dialog uses.
    static std::string Key(const char* name)
    {
        return PictureUtil::Settings::Name(name, "Value", "Zantro::Varnel::VarnelText::TextEditDialog");
    }
    static QPlainTextEdit* Edit(TextEditDialog& dialog)
    {
        return dialog.findChild<QPlainTextEdit*>("inputPlainTextEdit");
    }
    static QToolButton* Ok(TextEditDialog& dialog) { return dialog.findChild<QToolButton*>("okButton"); }

    QTemporaryDir dir;
    std::shared_ptr<App::PrefsHub> settings;
    QWidget parent;
};

// An empty edit stands for the initial text, so "Hello" is announced for it and there is nothing
// to confirm. The OK button is enabled only while the edit holds a text that is neither empty nor
// the initial one.
TEST_F(TextEditDialogTest, EveryChangeIsAnnouncedAndAnEmptyEditShowsTheInitialText)
{
    TextEditDialog dialog("Hello", QRect(0, 0, 10, 10), false, &parent);
    QSignalSpy changes(&dialog, &TextEditDialog::textChanged);
    QPlainTextEdit* edit = Edit(dialog);
    ASSERT_TRUE(edit);
    EXPECT_FALSE(Ok(dialog)->isEnabled());
    EXPECT_EQ(changes.count(), 0) << "the initial fill announces nothing";
    EXPECT_EQ(edit->textCursor().position(), 5) << "the cursor at the end";

    struct Step
    {
        QString text;
        QString announced;
        bool ok;
    };
    for (const Step& step :
         std::vector<Step>{{"Hello!", "Hello!", true}, {"", "Hello", false}, {"Hello", "Hello", false}}) {
        edit->setPlainText(step.text);
        ASSERT_FALSE(changes.isEmpty());
        // The newest announcement is the one that counts for the step just made.
        EXPECT_EQ(changes.takeLast().at(0).toString(), step.announced) << step.text.toStdString();
        EXPECT_EQ(Ok(dialog)->isEnabled(), step.ok) << step.text.toStdString();
    }
}

// The third argument marks the text as the placeholder. Selecting it whole lets the first key
// typed replace it.
TEST_F(TextEditDialogTest, ThePlaceholderIsSelectedWholeAndButtonsCloseTheDialog)
{
    TextEditDialog dialog("Double click to edit", QRect(0, 0, 10, 10), true, &parent);
    EXPECT_EQ(Edit(dialog)->textCursor().selectedText(), "Double click to edit");
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    dialog.findChild<QToolButton*>("closeButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// A position of (5000, 5000) lies off the screens. Forgetting it removes PosX and leaves PosY, so
// a lone PosY has to count as no remembered position.
TEST_F(TextEditDialogTest, ARememberedPositionIsUsedOnlyWhileItFits)
{
    settings->SetInt(Key("PosX"), 5000);
    settings->SetInt(Key("PosY"), 5000);
    {
        TextEditDialog dialog("a", QRect(0, 0, 10, 10), false, &parent);
        EXPECT_FALSE(settings->Contains(Key("PosX"))) << "off every screen: forgotten";
        EXPECT_TRUE(settings->Contains(Key("PosY")));
        EXPECT_NE(dialog.pos(), QPoint(5000, 5000));
        // Moves the dialog to a place that fits and stores it; the inner scope then ends this
        // dialog before the next one reads the settings.
        dialog.move(40, 50);
        dialog.SaveSettings();
    }
    // The block is far from (40, 50), so the stored position does not cover it and can be used.
    TextEditDialog again("a", QRect(600, 600, 10, 10), false, &parent);
    EXPECT_EQ(again.pos(), QPoint(40, 50));
    EXPECT_TRUE(settings->Contains(Key("PosX")));
}

} // namespace
