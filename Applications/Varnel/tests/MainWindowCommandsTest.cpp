/*
 * Exercises the main window's file commands: the recent-projects menu, the project actions and the
 * dialogs for selection files. A test prepares settings and files in the fixture's temporary
 * folder, then triggers an action or calls the window directly. It reads the outcome from the
 * menu, the emitted signals, the stored settings or the calls recorded by the watched controller.
 * The dialogs are modal, so their answer has to be queued before the call that opens them.
 */
#include "MainWindowFixture.h"

#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTimer>

namespace Zantro::Varnel::Testing {
namespace {

std::string RecentProjectsKey()
{
    return PictureUtil::Settings::Name(PictureCore::Settings::RECENT_PROJECTS, PictureCore::Settings::FILES, "");
}

// The setting that remembers the last folder for one kind of file; mask says which kind, such as
// SAVE_MASK or OPEN_MASK.
std::string FolderKey(const std::string& mask)
{
    return PictureUtil::Settings::Name(mask, PictureCore::Settings::PATH, "");
}

class CommandsTest : public MainWindowTest
{
protected:
    // Creates an empty file and returns its full path. Empty is enough for the recent menu, which
    // lists such files by name and existence.
    QString Touch(const QString& name) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // Writes the setting first and then tells the window, which has to find the new list when it
    // rebuilds the menu. Paths in the list are separated by semicolons.
    void StoreRecent(const QString& list) const
    {
        Settings().SetString(RecentProjectsKey(), list.toStdString());
        window->OnRecentProjectsChanged();
    }

    // An action without a menu counts as an empty list.
    QStringList RecentEntries() const
    {
        QStringList texts;
        if (QMenu* menu = Find("actionRecent_projects")->menu()) {
            for (const QAction* action : menu->actions())
                texts << action->text();
        }
        return texts;
    }

    // Answers the next file dialog: the path it proposed is kept, then chosen is picked or, when
    // empty, the dialog is cancelled. An answer never outlives the window it was meant for.
    void AnswerFileDialog(const QString& chosen)
    {
        // The timer fires once an event loop runs, which is the dialog's own loop when the window
        // opens it. With the window as context, destroying the window cancels the answer.
        QTimer::singleShot(0, window.get(), [this, chosen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Leaves the lambda alone, not the test, when no file dialog is in front.
            ASSERT_NE(dialog, nullptr);
            // Read before selectFile below replaces the selection; value(0) gives an empty string
            // when nothing is proposed.
            proposed = dialog->selectedFiles().value(0);
            if (chosen.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(chosen);
                // Invoked by name because accept is protected in QFileDialog.
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
    }

    QString proposed;
};

TEST_F(CommandsTest, RecentProjectsListsTheStoredProjectsThatStillOpen)
{
    const QString kept = Touch("kept.zpp");
    const QString picture = Touch("picture.jpg");
    Touch("notes.txt");
    // Six entries: a missing file, an empty one, kept, a text file, picture and an empty one at
    // the end. Only kept and picture come through, in their stored order.
    StoreRecent(folder.filePath("gone.zpp") + ";;" + kept + ";" + folder.filePath("notes.txt") + ";" + picture + ";");

    EXPECT_EQ(RecentEntries(), QStringList({kept, picture}));
    EXPECT_TRUE(Find("actionRecent_projects")->isEnabled());
    EXPECT_TRUE(Find("actionRecent_projects")->menu()->isEnabled());

    QSignalSpy opened(window.get(), &MainWindow::openProject);
    Find("actionRecent_projects")->menu()->actions().front()->trigger();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.front().front().toString(), kept);

    StoreRecent("");
    EXPECT_TRUE(RecentEntries().isEmpty());
    EXPECT_FALSE(Find("actionRecent_projects")->isEnabled());
}

TEST_F(CommandsTest, OpeningFilesCanBeForbiddenAndAllowedAgain)
{
    StoreRecent(Touch("one.zpp"));
    window->OnSetOpenFilesEnabled(false);
    for (const char* name : {"actionOpen", "actionOpen_project", "actionRecent_projects"})
        EXPECT_FALSE(Find(name)->isEnabled()) << name;
    window->OnSetOpenFilesEnabled(true);
    for (const char* name : {"actionOpen", "actionOpen_project", "actionRecent_projects"})
        EXPECT_TRUE(Find(name)->isEnabled()) << name;

    // Allowing files again must not enable a recent menu that has nothing to list.
    StoreRecent("");
    window->OnSetOpenFilesEnabled(true);
    EXPECT_FALSE(Find("actionRecent_projects")->isEnabled());
}

TEST_F(CommandsTest, ADeletedProjectLeavesTheMenuWhenTheFileMenuOpens)
{
    const QString first = Touch("first.zpp");
    const QString second = Touch("second.zpp");
    StoreRecent(first + ";" + second);
    QFile::remove(first);
    // Emitted by hand in place of a user opening the menu; this is the moment when the entries are
    // checked again.
    emit Find<QMenu>("menuFile")->aboutToShow();
    EXPECT_EQ(RecentEntries(), QStringList({second}));
    // The stored list keeps both paths: the deleted project is left out of the menu, not out of
    // the setting.
    EXPECT_EQ(QString::fromStdString(Settings().GetString(RecentProjectsKey(), "")), first + ";" + second);

    QFile::remove(second);
    emit Find<QMenu>("menuFile")->aboutToShow();
    EXPECT_FALSE(Find("actionRecent_projects")->isEnabled());
}

TEST_F(CommandsTest, ProjectActionsRaiseTheProjectRequests)
{
    QSignalSpy openAs(window.get(), &MainWindow::openProjectAs);
    QSignalSpy save(window.get(), &MainWindow::saveProject);
    QSignalSpy saveAs(window.get(), &MainWindow::saveProjectAs);
    Find("actionOpen_project")->trigger();
    EXPECT_EQ(openAs.count(), 1);

    Open();
    Find("actionSave_project")->trigger();
    Find("actionSave_project_as")->trigger();
    ASSERT_EQ(save.count(), 1);
    // A plain save names no path, so the signal carries an empty string.
    EXPECT_TRUE(save.front().front().toString().isEmpty());
    EXPECT_EQ(saveAs.count(), 1);
}

TEST_F(CommandsTest, SavingASelectionProposesTheImageFolderAndName)
{
    Open("cat.png");
    // With no folder remembered, the proposal has to fall back to the folder of the image: cat.png
    // gives "cat" beside it.
    Settings().SetString(FolderKey(PictureCore::Settings::SAVE_MASK), "");

    AnswerFileDialog({});
    window->BrowseToSaveSelection();
    EXPECT_EQ(QDir::cleanPath(proposed), QDir::cleanPath(folder.filePath("cat")));
    // Cancelling neither saves a selection nor remembers a folder.
    EXPECT_TRUE(controller->savedSelections.empty());
    EXPECT_TRUE(Settings().GetString(FolderKey(PictureCore::Settings::SAVE_MASK), "").empty());

    // A folder other than the image's, so the remembered value can come only from the chosen path.
    QDir(folder.path()).mkdir("masks");
    const QString target = folder.filePath("masks/cat.zsel");
    AnswerFileDialog(target);
    window->BrowseToSaveSelection();
    ASSERT_EQ(controller->savedSelections.size(), 1u);
    EXPECT_EQ(QString::fromStdString(controller->savedSelections.front()), target);
    EXPECT_EQ(QString::fromStdString(Settings().GetString(FolderKey(PictureCore::Settings::SAVE_MASK), "")),
              folder.filePath("masks"));
}

TEST_F(CommandsTest, LoadingASelectionRemembersItsFolder)
{
    Open();
    const QString selection = folder.filePath("area.zsel");
    // The file has to exist, since a dialog asking for an existing file does not accept a missing
    // one. The temporary QFile closes it at the end of the statement.
    QFile(selection).open(QIODevice::WriteOnly);
    AnswerFileDialog(selection);
    window->BrowseToOpenSelection();
    ASSERT_EQ(controller->loadedSelections.size(), 1u);
    EXPECT_EQ(QString::fromStdString(controller->loadedSelections.front()), selection);
    EXPECT_EQ(QString::fromStdString(Settings().GetString(FolderKey(PictureCore::Settings::OPEN_MASK), "")),
              folder.path());
}

} // namespace
} // namespace Zantro::Varnel::Testing
