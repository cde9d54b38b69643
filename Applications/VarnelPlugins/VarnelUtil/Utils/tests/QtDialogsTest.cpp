/*
 * Checks the file dialogs, the folder walk behind them and the styling of alert boxes. Nobody is
 * there to click, so a polling timer answers the file dialogs and a responder installed on
 * AlertBox answers the boxes; either must be set up before the call that blocks. Folder tests work
 * on real files in a temporary folder, and dialog tests also check which folder is remembered
 * under a key. The alert box tests look at the buttons StyleAlertBox adds and at the code the
 * returned run object gives for a pressed one.
 */
#include "TestServices.h"

#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <ZQtUtil/AlertBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <TestSupport/OwnProcess.h>

#include <gtest/gtest.h>

#include <functional>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

// Creates missing parent folders as well, so a test can describe a whole tree by its files. A
// failed assertion ends only this function, not the calling test.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Takes the list by value and sorts that copy. Used where a test leaves the order of files open.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// Answers the next modal file dialog once it is shown.
void AnswerNextFileDialog(std::function<void(QFileDialog&)> answer)
{
    // On the heap, because this function returns before the dialog opens. The timer then fires
    // inside the dialog's own event loop and deletes itself once it has found a visible dialog.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // An answered dialog of an earlier test may still be the active modal widget, hidden.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            // The timer is stopped before the answer runs, so a further tick during the answer
            // cannot answer a second time.
            timer->deleteLater();
            timer->stop();
            answer(*dialog);
        }
    });
    timer->start(10);
}

class FolderWalkTest : public ::testing::Test
{
protected:
    // The folder A does not exist until a test creates a file in it.
    QString Root() const { return QDir(dir_.path()).absolutePath() + "/A"; }
    QTemporaryDir dir_;
};

TEST_F(FolderWalkTest, FolderFilesComeBeforeSubFolderFilesAndOnlyPicturesAreListed)
{
    const QString a = Root();
    for (const QString& file :
         {a + "/a1.jpg", a + "/a2.png", a + "/notes.txt", a + "/B/b1.jpg", a + "/C/c1.jpg", a + "/D.jpg/d1.png"})
        Touch(file);

    const QList<QString> files = ChooseFilesFromDirectory(a);

    ASSERT_EQ(files.size(), 5) << files.join(", ").toStdString();
    // Only the first two entries are checked by position; the order among the sub-folders is left
    // open.
    EXPECT_EQ(Sorted(files.mid(0, 2)), QStringList({a + "/a1.jpg", a + "/a2.png"})) << "the folder's own files first";
    EXPECT_EQ(Sorted(files),
              QStringList({a + "/B/b1.jpg", a + "/C/c1.jpg", a + "/D.jpg/d1.png", a + "/a1.jpg", a + "/a2.png"}))
        << "a folder named like a picture is walked, not listed";
}

TEST_F(FolderWalkTest, EmptyOrPictureLessFoldersGiveNothing)
{
    Touch(Root() + "/readme.txt");
    EXPECT_TRUE(ChooseFilesFromDirectory(Root()).isEmpty());
    // An empty path must not fall back to walking the current directory.
    EXPECT_TRUE(ChooseFilesFromDirectory(QString()).isEmpty());
    EXPECT_TRUE(ChooseFilesFromDirectory(Root() + "/missing").isEmpty());
}

TEST_F(FolderWalkTest, LinkLoopsAreWalkedOnce)
{
    Touch(Root() + "/a.jpg");
    Touch(Root() + "/B/b.jpg");
    // One link leads from B up to the root and the other from B to itself. A walk that followed
    // them without noting visited folders would list a.jpg and b.jpg again and again.
    ASSERT_TRUE(QFile::link(Root(), Root() + "/B/back"));
    ASSERT_TRUE(QFile::link(Root() + "/B", Root() + "/B/self"));

    const QList<QString> files = ChooseFilesFromDirectory(Root());

    EXPECT_EQ(files.size(), 2) << files.join(", ").toStdString();
}

class OpenDialogTest : public ::testing::Test
{
protected:
    // Builds one picture in P and one in P/F, so a test can tell a chosen file, its folder and the
    // parent folder apart. The member services_ exists before this body runs, so Folder() can be
    // used here.
    OpenDialogTest()
    {
        Touch(Folder() + "/P/F/f.jpg");
        Touch(Folder() + "/P/g.png");
    }
    QString Folder() const { return QDir(services_.Folder()).absolutePath(); }

    TestServices services_;
};

TEST_F(OpenDialogTest, ChosenFileRemembersItsFolderUnderTheKey)
{
    // The dialog's view of the folders is cached for the process: a process of its own sees them afresh.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        const QString file = Folder() + "/P/g.png";
        // The blank cursor stands for "no override cursor seen", so the arrow expected below also
        // proves that the answer ran.
        Qt::CursorShape during = Qt::BlankCursor;
        AnswerNextFileDialog([&](QFileDialog& dialog) {
            during = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::BlankCursor;
            dialog.selectFile(file);
            // QFileDialog declares accept() protected, so it is called through the public one of
            // QDialog; being virtual, it still runs the file dialog's version.
            static_cast<QDialog&>(dialog).accept();
        });

        // This call blocks until the timer set above accepts the dialog.
        EXPECT_EQ(ChooseFileFromFilesystem(nullptr, std::string("OPEN"), false), file);
        EXPECT_EQ(during, Qt::ArrowCursor);
        // The override cursor must be taken back when the dialog is done, or the whole application
        // would keep it.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(GetRecentDirectory("OPEN"), Folder() + "/P");
    });
}

TEST_F(OpenDialogTest, CancelledDialogKeepsTheRememberedFolder)
{
    // A folder is stored first, so the check at the end can tell "unchanged" from "never set".
    SaveDirPath(Folder(), "OPEN");
    AnswerNextFileDialog([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(ChooseFileFromFilesystem(nullptr, std::string("OPEN"), false).isEmpty());
    EXPECT_EQ(GetRecentDirectory("OPEN"), Folder());
}

TEST_F(OpenDialogTest, ChosenFolderGivesItsPicturesAndRemembersItsParent)
{
    // The dialog's view of the folders is cached for the process: a process of its own sees them afresh.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        // P is already stored under the key, so the last check shows that choosing P/F does not
        // replace it with P/F.
        SaveDirPath(Folder() + "/P", "MULTI");
        AnswerNextFileDialog([&](QFileDialog& dialog) {
            dialog.selectFile(Folder() + "/P/F");
            static_cast<QDialog&>(dialog).accept();
        });

        EXPECT_EQ(ChooseFilesFromFilesystem(nullptr, "MULTI", false), QList<QString>{Folder() + "/P/F/f.jpg"});
        EXPECT_EQ(GetRecentDirectory("MULTI"), Folder() + "/P");
    });
}

TEST_F(OpenDialogTest, ChosenDirectoryIsRememberedItself)
{
    // The dialog's view of the folders is cached for the process: a process of its own sees them afresh.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        AnswerNextFileDialog([&](QFileDialog& dialog) {
            // Nothing is stored under this key, so the dialog is first taken to the parent of the
            // folder to choose.
            dialog.setDirectory(Folder() + "/P");
            dialog.selectFile(Folder() + "/P/F");
            static_cast<QDialog&>(dialog).accept();
        });

        EXPECT_EQ(ChooseFilesFromDirectoryFromFilesystem(nullptr, "DIR"), QList<QString>{Folder() + "/P/F/f.jpg"});
        // Here the chosen folder itself is stored, unlike the choice of a folder among files,
        // which stores the parent.
        EXPECT_EQ(GetRecentDirectory("DIR"), Folder() + "/P/F");
    });
}

class AlertBoxTest : public ::testing::Test
{
protected:
    // The responder is static and would otherwise go on answering boxes in later tests.
    ~AlertBoxTest() override { Util::AlertBox::SetResponder({}); }

    // Presses the button with text; the empty text is the hidden button that Esc and closing press.
    void Press(const QString& text, QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        // Text and answer are captured by value, because the responder runs after Press has
        // returned.
        Util::AlertBox::SetResponder([text, answer](Util::AlertBox& box) {
            for (QAbstractButton* button : box.buttons())
                if (button->text() == text)
                    button->click();
            // This is what the box itself answers. It shows in the result only when the click has
            // no code of its own: Press("No") leaves it at NoButton, yet the run gives No.
            return answer;
        });
    }

    static QStringList VisibleTexts(const Util::AlertBox& box)
    {
        QStringList texts;
        for (QAbstractButton* button : box.buttons())
            if (!button->isHidden())
                texts << button->text();
        return texts;
    }
    static int HiddenCount(const Util::AlertBox& box)
    {
        int hidden = 0;
        for (QAbstractButton* button : box.buttons())
            hidden += button->isHidden();
        return hidden;
    }
};

TEST_F(AlertBoxTest, ButtonsOfTheTableGetTheFrameworkLook)
{
    struct Case
    {
        std::vector<QMessageBox::StandardButton> buttons;
        QStringList texts;
        int hidden;
        bool customSpacing;
    };
    // A lone Ok is not in the table, so no button is added at all. The other two sets get one
    // extra hidden button, and the set of three also asks for custom spacing.
    const std::vector<Case> cases = {
        {{QMessageBox::Yes, QMessageBox::No}, {"Yes", "No"}, 1, false},
        {{QMessageBox::Ok}, {}, 0, false},
        {{QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}, {"Save", "Discard", "Cancel"}, 1, true},
    };
    for (const Case& c : cases) {
        // Created without standard buttons, so the buttons counted below come from StyleAlertBox
        // alone.
        Util::AlertBox box(Util::AlertBox::Question, "title", "text", QMessageBox::NoButton);
        StyleAlertBox(box, c.buttons, QMessageBox::NoButton);
        EXPECT_EQ(VisibleTexts(box), c.texts);
        EXPECT_EQ(HiddenCount(box), c.hidden);
        EXPECT_EQ(box.property("customSpacing").toBool(), c.customSpacing);
        EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(box.windowFlags() & Qt::CustomizeWindowHint);
        EXPECT_FALSE(box.iconPixmap().isNull()) << "question icon";
        // 0 turns off the centring of the buttons for this box.
        EXPECT_EQ(box.style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, &box), 0);
    }
}

// The box's style is a proxy of its own: the application's style keeps its owner and its proxy,
// and the box's goes with the box.
TEST_F(AlertBoxTest, TheBoxStyleIsItsOwnAndEndsWithIt)
{
    QStyle* application = QApplication::style();
    // Noted beforehand, because a QProxyStyle built on an existing style takes ownership of it;
    // the application's style must not change hands that way.
    QObject* const owner = application->parent();
    // QPointer turns null when the style is destroyed, which the check after the inner scope
    // relies on.
    QPointer<QStyle> own;
    {
        Util::AlertBox box(Util::AlertBox::Question, "title", "text", QMessageBox::NoButton);
        StyleAlertBox(box, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No);
        // Only direct children are searched, so the style found is one the box itself owns.
        own = box.findChild<QStyle*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(own);
        EXPECT_NE(own.data(), application);
        EXPECT_EQ(own->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, &box), 0);
        EXPECT_EQ(application->parent(), owner);
        EXPECT_EQ(application->proxy(), application);
    }
    EXPECT_FALSE(own);
}

TEST_F(AlertBoxTest, SaveAndApplyAreTheActiveButtons)
{
    Util::AlertBox box(Util::AlertBox::Information, "title", "text", QMessageBox::NoButton);
    StyleAlertBox(box, {QMessageBox::Save, QMessageBox::Apply, QMessageBox::Reset}, QMessageBox::NoButton);
    for (QAbstractButton* button : box.buttons()) {
        const bool active = button->text() == "Save" || button->text() == "Apply";
        // Compares two truth values, so it fails both when Save or Apply lacks the hint and when
        // Reset or the hidden button has it.
        EXPECT_EQ(button->property("styleHint").toString() == "activeCustomButton", active)
            << button->text().toStdString();
    }
}

TEST_F(AlertBoxTest, RunAnswersThePressedCodeOrWhatTheBoxAnswered)
{
    Util::AlertBox box(Util::AlertBox::Question, "title", "text", QMessageBox::NoButton);
    const AlertBoxRun run = StyleAlertBox(box, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No);

    // The responder is replaced before each run; the same run object serves all three.
    Press("No");
    EXPECT_EQ(run(), QMessageBox::No);
    Press("Yes");
    EXPECT_EQ(run(), QMessageBox::Yes) << "the box runs again";
    // Esc or the close button: not No, but what the box gave.
    Press("", QMessageBox::Escape);
    EXPECT_EQ(run(), QMessageBox::Escape);
}

TEST_F(AlertBoxTest, EscapeNamesAStandardButtonOfTheBox)
{
    // The box has its own Ok and Close besides the Yes added by StyleAlertBox. The escape button
    // is looked up among the box's standard buttons, so Close is found although it is not in the
    // list.
    Util::AlertBox box(Util::AlertBox::Error, "title", "text", QMessageBox::Ok | QMessageBox::Close);
    StyleAlertBox(box, {QMessageBox::Yes}, QMessageBox::Close);
    EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Close));
}

TEST_F(AlertBoxTest, OverwriteQuestionOffersSaveAsYesAndNo)
{
    QStringList texts;
    bool customSpacing = false;
    // Each round presses one button. "Save As..." is reported with the code SaveAll.
    for (const auto& [text, code] : std::vector<std::pair<QString, QMessageBox::StandardButton>>{
             {"Save As...", QMessageBox::SaveAll}, {"Yes", QMessageBox::Yes}, {"No", QMessageBox::No}}) {
        // A structured binding cannot be captured directly in C++17, hence the named copy of text.
        // The other captures are references, which hold because the dialog returns within the same
        // round.
        Util::AlertBox::SetResponder([&, text = text](Util::AlertBox& box) {
            texts = VisibleTexts(box);
            customSpacing = box.property("customSpacing").toBool();
            for (QAbstractButton* button : box.buttons())
                if (button->text() == text)
                    button->click();
            // The box itself gives no answer, so the expected code can only come from the clicked
            // button.
            return QMessageBox::NoButton;
        });
        EXPECT_EQ(ShowOverwriteFileDialog(nullptr), code) << text.toStdString();
    }
    EXPECT_EQ(texts, QStringList({"Save As...", "Yes", "No"}));
    EXPECT_TRUE(customSpacing);
}

} // namespace
