/*
 * Checks the message box from outside: its level property, scripted answers, width, placement,
 * title, buttons and flags. A test either shows a box without waiting or lets a responder answer
 * it, so no user is needed. The responder is set through a static function and is shared by the
 * boxes of the process, which is why the fixture clears it after each test.
 */
#include <ZQtUtil/AlertBox.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QVariant>

#include <gtest/gtest.h>

using Zantro::Util::AlertBox;

namespace {

class AlertBoxTest : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so a responder that captured a finished test's locals is
    // not left for the next one.
    void TearDown() override { AlertBox::SetResponder({}); }
};

TEST_F(AlertBoxTest, CarriesItsLevelAsText)
{
    const std::pair<AlertBox::Level, const char*> cases[] = {
        {AlertBox::Information, "Information"}, {AlertBox::Error, "Error"}, {AlertBox::Question, "Question"}};
    for (const auto& [level, text] : cases) {
        AlertBox box(level, "Attention", "Text", QMessageBox::Ok);
        EXPECT_EQ(box.property(AlertBox::LEVEL_PROPERTY).toString(), text);
        EXPECT_EQ(box.GetLevel(), level);
    }
}

TEST_F(AlertBoxTest, AnUnknownLevelReadsAsError)
{
    // The cast makes a level outside the named ones; the property must still carry a text that a
    // style rule can select on.
    AlertBox box(static_cast<AlertBox::Level>(3), "", "Text", QMessageBox::Ok);
    EXPECT_EQ(box.property(AlertBox::LEVEL_PROPERTY).toString(), "Error");
}

TEST_F(AlertBoxTest, ResponderAnswersInsteadOfTheUser)
{
    QString seenText;
    // Captures by reference, so seenText has to outlive the Exec() call below.
    AlertBox::SetResponder([&](AlertBox& box) {
        seenText = box.text();
        return QMessageBox::Cancel;
    });
    AlertBox box(AlertBox::Question, "Attention", "Continue?", QMessageBox::Ok | QMessageBox::Cancel);
    box.setButtonText(QMessageBox::Ok, "Continue");
    // The responder is given the box itself, and the Cancel it returns becomes the result.
    EXPECT_EQ(box.Exec(), QMessageBox::Cancel);
    EXPECT_EQ(seenText, "Continue?");
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "Continue");
}

TEST_F(AlertBoxTest, HoldsTheWidthItWasGiven)
{
    AlertBox box(AlertBox::Question, "Attention", "Overwrite existing file?", QMessageBox::Yes | QMessageBox::No);
    // Set before the link and show(), so the width has to survive the layout that follows; a wider
    // box is allowed.
    box.SetWidth(420);
    box.SetLearnMoreLink("<a href=\"https://example.org\">Learn more</a>");
    box.show();
    EXPECT_GE(box.width(), 420);
    EXPECT_EQ(box.informativeText(), "<a href=\"https://example.org\">Learn more</a>");
}

TEST_F(AlertBoxTest, OpensCentredOnItsWindowAndWideEnoughForItsTitle)
{
    QWidget window;
    // Inside the offscreen screen of 800 x 600, where the box stays whole.
    window.setGeometry(100, 100, 600, 450);
    window.show();
    const QString title = "A title much longer than the few words of the question it asks";
    AlertBox box(AlertBox::Question, title, "Delete?", QMessageBox::Yes | QMessageBox::No, &window);
    box.show();
    const QPoint offset = box.frameGeometry().center() - window.frameGeometry().center();
    // Centres are whole pixels, so rounding may move them by one in x and one in y, which makes a
    // Manhattan length of 2.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    // The one-word question would not ask for this width by itself, so the title has to be
    // measured as well.
    EXPECT_GT(box.width(), QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title));
}

TEST_F(AlertBoxTest, KeepsTitleButtonsAndFlags)
{
    AlertBox box(AlertBox::Error, "Title", "Text", QMessageBox::Yes | QMessageBox::No, nullptr,
                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(box.windowTitle(), "Title");
    EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(box.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
}

} // namespace
