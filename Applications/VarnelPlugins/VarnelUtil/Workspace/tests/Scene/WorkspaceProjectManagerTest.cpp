/*
 * Drives the opening and saving of projects without showing a dialog. The two question methods are
 * overridden to return preset answers and count their calls, so counters and signal spies together
 * tell which question was asked and whether a save began. The project paths do not have to exist,
 * since opening one is checked by its announcement.
 */
#include "../../../Utils/tests/TestServices.h"

#include <VarnelUtil/Workspace/WorkspaceProjectManager.h>

#include <QMessageBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Zantro::Varnel;

namespace {

// Answers the dialogs as told and counts the questions.
class ScriptedProjectManager : public WorkspaceProjectManager
{
public:
    QString AskProjectPath(const QString&, const QString&, DialogMode mode) override
    {
        ++pathQuestions;
        lastMode = mode;
        return chosenPath;
    }
    int AskOverwrite() override
    {
        ++overwriteQuestions;
        return overwriteAnswer;
    }

    QString chosenPath;
    // With nothing set, the answers are No and an empty path, which is how a user who refuses or
    // cancels looks to the manager.
    int overwriteAnswer = QMessageBox::No;
    int pathQuestions = 0;
    int overwriteQuestions = 0;
    DialogMode lastMode = OpenDialog;
};

} // namespace

TEST(WorkspaceProjectManagerTest, OpeningAProjectAnnouncesItAndRemembersIt)
{
    TestServices services;
    ScriptedProjectManager manager;
    QSignalSpy opened(&manager, &WorkspaceProjectManager::openFile);
    QSignalSpy recent(&manager, &WorkspaceProjectManager::recentProjectsChanged);
    QSignalSpy before(&manager, &WorkspaceProjectManager::saveFileBefore);
    manager.OnOpenProject("/nowhere/trip.zprj");
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toString(), "/nowhere/trip.zprj");
    EXPECT_EQ(recent.count(), 1);

    // Saving afterwards asks whether to overwrite that project; yes saves without a dialog.
    manager.overwriteAnswer = QMessageBox::Yes;
    // An empty path means the project opened above, so the overwrite question comes once and the
    // path question not at all.
    manager.OnSaveProject({});
    EXPECT_EQ(manager.overwriteQuestions, 1);
    EXPECT_EQ(manager.pathQuestions, 0);
    EXPECT_EQ(before.count(), 1);
}

TEST(WorkspaceProjectManagerTest, AControllerResetForgetsTheProjectFile)
{
    TestServices services;
    ScriptedProjectManager manager;
    manager.OnOpenProject("/nowhere/trip.zprj");
    // A null controller drops the remembered path. The save then turns into a save as, which needs
    // an image before it asks for a path.
    manager.SetWorkspaceController({});
    manager.OnSaveProject({});
    EXPECT_EQ(manager.overwriteQuestions, 0);
    EXPECT_EQ(manager.pathQuestions, 0) << "save as without an image does nothing";
}

TEST(WorkspaceProjectManagerTest, CancelledOrNegativeAnswersDoNothing)
{
    ScriptedProjectManager manager;
    QSignalSpy opened(&manager, &WorkspaceProjectManager::openFile);
    QSignalSpy before(&manager, &WorkspaceProjectManager::saveFileBefore);
    manager.OnOpenProjectAs();
    EXPECT_EQ(manager.pathQuestions, 1);
    EXPECT_EQ(opened.count(), 0);
    // A path given directly also leads to the overwrite question; the preset No stops the save
    // before saveFileBefore is emitted.
    manager.OnSaveProject("/nowhere/other.zprj");
    EXPECT_EQ(manager.overwriteQuestions, 1);
    EXPECT_EQ(before.count(), 0);
}
