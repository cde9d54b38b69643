/*
 * Runs a real WorkspaceWindow over the test plug-ins and checks what the user and the surrounding
 * program get from it: signals, dialogs, widgets and files. A test usually opens the fixture's
 * image, edits it through the engine and then calls the window's slots directly. Alerts and the
 * save dialog are scripted: the fixture takes replies from the answers and destinations queues,
 * and records what was asked in alerts and dialogRuns. A queue must therefore be filled before the
 * call that uses it. Modal dialogs are handled by a timer started beforehand, and state that
 * follows later is polled with WaitUntil.
 */
#include "WorkspaceWindowFixture.h"

#include <VarnelUI/UI/Demo/DemoWidget.h>
#include <VarnelUI/UI/FeedbackDialog.h>

#include <VarnelUtil/UI/ProgressBar/ProgressBar.h>
#include <VarnelUtil/UI/SpecialHotkeyHelper.h>
#include <VarnelUtil/Workspace/PreviewRequester.h>
#include <VarnelUtil/Workspace/WorkspaceView.h>

#include <Interfaces/IWorkspaceController.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>

namespace Zantro::Varnel {
namespace {

using Testing::Read;
using Testing::WaitUntil;
using Testing::WorkspaceWindowTest;

TEST_F(WorkspaceWindowTest, OpenEditUndoResetAllAndSaveThroughTheDialog)
{
    // Created before Open, because the signal expected below is sent while the image is being
    // opened.
    QSignalSpy unsaved(window.get(), &WorkspaceWindow::hasUnsavedChanges);
    Open();
    ASSERT_FALSE(unsaved.isEmpty());
    EXPECT_FALSE(unsaved.last().at(0).toBool());
    // The vectors are compared whole, so both the set of plug-ins and their order must match.
    EXPECT_EQ(window->GetLoadedPlugins(),
              (std::vector<std::string>{"VarnelAdjust", "VarnelCrop", "VarnelEffects", "VarnelOrphan"}));

    Edit();
    EXPECT_TRUE(unsaved.last().at(0).toBool());
    auto* reset = window->findChild<QToolButton*>("resetAllChangesButton");
    ASSERT_TRUE(reset);
    ASSERT_TRUE(WaitUntil([&] { return reset->isEnabled(); }));

    // Undo goes straight to the engine, not through the window. The window has to notice by itself
    // that the image is back to its opened state, and that redo makes it changed again.
    controller->GetUndoEngine()->Undo();
    ASSERT_TRUE(WaitUntil([this] { return !window->HasUnsavedChanges(); }));
    controller->GetUndoEngine()->Redo();
    ASSERT_TRUE(WaitUntil([this] { return window->HasUnsavedChanges(); }));

    reset->click();
    // The engine must have nothing left to reset as soon as the click returns, while the button is
    // given time to follow.
    EXPECT_FALSE(controller->GetVarnelDrawer()->CanReset());
    ASSERT_TRUE(WaitUntil([&] { return !reset->isEnabled(); }));
    // Reset left nothing to save. This new edit makes the final check meaningful: only the save
    // can clear the unsaved state.
    Edit();

    QSignalSpy before(window.get(), &WorkspaceWindow::saveFileBefore);
    QSignalSpy after(window.get(), &WorkspaceWindow::saveFileAfter);
    const QString target = Folder() + "/saved.jpg";
    // With one queued destination a second run of the dialog would get nullopt, so success here
    // also means the first attempt worked.
    destinations = {Destination(target)};
    EXPECT_TRUE(window->OnSaveAs());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(before.count(), 1);
    ASSERT_EQ(after.count(), 1);
    EXPECT_EQ(after.first().at(0).toString(), target);
    EXPECT_FALSE(window->HasUnsavedChanges());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(WorkspaceWindowTest, SavingOverTheFileAsksFirst)
{
    // One row per way OnSave can go. The saved field is both the expected return value and the
    // opposite of the unsaved state afterwards; prompts counts alerts, and dialogRuns counts calls
    // of the destination chooser.
    struct Case
    {
        const char* name;
        QMessageBox::StandardButton answer;
        bool fileGone;
        bool saved;
        bool fileRewritten;
        int dialogRuns;
        int prompts;
    };
    // No destinations are queued, so when the dialog runs it returns nullopt, as if cancelled.
    // That is why the two rows with one dialog run expect nothing saved.
    const Case cases[] = {
        {"yes writes over the file", QMessageBox::Yes, false, true, true, 0, 1},
        {"no keeps the file", QMessageBox::No, false, false, false, 0, 1},
        {"save as opens the dialog", QMessageBox::SaveAll, false, false, false, 1, 1},
        {"a file that is gone goes to the dialog", QMessageBox::Yes, true, false, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer difference is the row's index, giving overwrite-0.png to overwrite-3.png.
        // Each row has its own file, so one that was written over never serves as the next row's
        // original.
        imagePath = WriteImage(QString("overwrite-%1.png").arg(&c - cases), 40, 30);
        const QByteArray original = Read(imagePath);
        Open();
        Edit();
        // Removed only after opening and editing, so the window holds a changed image whose file
        // has vanished.
        if (c.fileGone)
            QFile::remove(QString::fromStdString(imagePath));
        // The fixture's records add up over the rows. They are cleared after Open and Edit so that
        // only what OnSave causes is counted.
        alerts.clear();
        dialogRuns = 0;
        answers = {c.answer};

        EXPECT_EQ(window->OnSave(), c.saved);
        // Read returns an empty array for a missing file, which would differ from the original and
        // look like a rewrite, so the row with the removed file skips this check.
        if (!c.fileGone) {
            EXPECT_EQ(Read(imagePath) != original, c.fileRewritten);
        }
        EXPECT_EQ(dialogRuns, c.dialogRuns);
        EXPECT_EQ(int(alerts.size()), c.prompts);
        EXPECT_EQ(window->HasUnsavedChanges(), !c.saved);
        // The last row raises no prompt and leaves its answer queued; it is dropped so that no
        // later alert can take it.
        answers.clear();
    }
}

TEST_F(WorkspaceWindowTest, AFailedSaveShowsTheEngineErrorReopensTheDialogAndKeepsTheFile)
{
    Open();
    Edit();
    // A destination below a file cannot be written, whoever runs the test.
    const std::string existing = WriteImage("existing.png", 10, 10);
    const QByteArray original = Read(existing);
    const QString target = QString::fromStdString(existing) + "/copy.png";

    QSignalSpy before(window.get(), &WorkspaceWindow::saveFileBefore);
    QSignalSpy after(window.get(), &WorkspaceWindow::saveFileAfter);
    const QString good = Folder() + "/good.png";
    // The first destination fails and the second works. One call of OnSaveAs goes through both, so
    // it returns true after two dialog runs and one alert.
    destinations = {Destination(target), Destination(good)};
    EXPECT_TRUE(window->OnSaveAs());

    EXPECT_EQ(dialogRuns, 2);
    ASSERT_EQ(alerts.size(), 1u);
    // Only the presence of a message is checked, so its wording can change freely.
    EXPECT_FALSE(alerts.front().isEmpty());
    EXPECT_EQ(Read(existing), original);
    EXPECT_TRUE(QFile::exists(good));
    // Two attempts still give one signal of each kind: the failed one adds no extra pair for
    // listeners to handle.
    EXPECT_EQ(before.count(), 1);
    EXPECT_EQ(after.count(), 1);
}

TEST_F(WorkspaceWindowTest, AProjectSaveRemembersItsFolderButLeavesTheImageUnsaved)
{
    Open();
    Edit();
    QStringList startFolders;
    // Replaces the fixture's chooser, so destinations and dialogRuns play no part here. The lambda
    // refers to the local startFolders and must not be run after the test body ends.
    window->SetSaveDestinationChooser([&](IWorkspaceController&, const QString& imageFolder,
                                          const QString& projectFolder, QWidget*) {
        startFolders << imageFolder + "|" + projectFolder;
        // The folders are appended before this line, so the size is 1 on the first run, which
        // picks a project file. The second run returns a request with an empty path, which saves
        // nothing.
        return std::optional<SaveRequest>(startFolders.size() == 1 ? Destination(Folder() + "/projects/edit.zpp", false)
                                                                   : Destination(QString()));
    });
    QDir().mkpath(Folder() + "/projects");

    // A project is not the image itself: the call returns false and the changes still count as
    // unsaved.
    EXPECT_FALSE(window->OnSaveAs());
    EXPECT_TRUE(window->HasUnsavedChanges());
    EXPECT_FALSE(window->OnSaveAs());
    // Each entry is the image folder, a bar and the project folder. Both are empty at first; the
    // second run gets the folder of the saved project, while the image folder stays empty.
    EXPECT_EQ(startFolders, (QStringList{"|", "|" + Folder() + "/projects"}));
}

TEST_F(WorkspaceWindowTest, DiscardingAsksOnlyWhenThereAreChanges)
{
    Open();
    EXPECT_TRUE(window->DiscardUnsavedChanges());
    EXPECT_TRUE(alerts.empty());

    Edit();
    // Cancel must leave the changes in place, otherwise the next call would find nothing to ask
    // about and the count of two alerts would fail.
    answers = {QMessageBox::Cancel};
    EXPECT_FALSE(window->DiscardUnsavedChanges());
    answers = {QMessageBox::Discard};
    EXPECT_TRUE(window->DiscardUnsavedChanges());
    EXPECT_EQ(alerts.size(), 2u);
}

TEST_F(WorkspaceWindowTest, MenuActionsAreFoundByKindAndLockedDuringAComparison)
{
    // The window's own Cut, Copy, Paste and Delete come first, then the undo widget's undo and redo.
    EXPECT_EQ(window->GetAction(MenuActionType(3))->objectName(), "MenuActionCopy");
    EXPECT_EQ(window->GetAction(MenuActionPaste)->objectName(), "MenuActionPaste");
    // A kind that no action has gives null, not some default action.
    EXPECT_EQ(window->GetAction(MenuActionType(64)), nullptr);
    QAction undo, redo;
    window->AddAction(MenuActionUndo, &undo);
    window->AddAction(MenuActionRedo, &redo);
    const std::vector<QAction*> history = window->GetActions(MenuActionType(48));
    // Must stop the test on failure, since the next line steps two places into the vector.
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(std::vector<QAction*>(history.begin() + 2, history.end()), (std::vector<QAction*>{&undo, &redo}));

    QAction* copy = window->GetAction(MenuActionCopy);
    // The states are made to differ, with copy on and redo off, so that restoring each action's
    // earlier state can be told from simply enabling them all.
    copy->setEnabled(true);
    redo.setEnabled(false);
    window->OnCompareIsActivated(true, CompareType::Overlay);
    for (QAction* action : {copy, &undo, &redo})
        EXPECT_FALSE(action->isEnabled());
    window->OnCompareIsActivated(false, CompareType::Overlay);
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(undo.isEnabled());
    EXPECT_FALSE(redo.isEnabled());
    // Cut was not enabled by the test, so the end of the comparison must not switch it on.
    EXPECT_FALSE(window->GetAction(MenuActionCut)->isEnabled());
}

TEST_F(WorkspaceWindowTest, PrintsTheFrameOnOnePdfPage)
{
    // Many more pixels than a page has at screen resolution, so the picture fits on one page only
    // if it is scaled down.
    imagePath = WriteImage("large.png", 4000, 3000);
    Open();
    const QString pdf = Folder() + "/print.pdf";
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The window paints straight to the printer it is given, so no dialog opens.
    window->OnPrintPreview(&printer);

    // Needs the pdfinfo program on the machine; if it cannot be started, the wait returns false
    // and the test fails.
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {pdf});
    ASSERT_TRUE(pdfinfo.waitForFinished(10000));
    EXPECT_EQ(pdfinfo.exitCode(), 0);
    // The digit must be followed by the line's end, so 10 or 12 pages do not match.
    EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
}

TEST_F(WorkspaceWindowTest, ThePreviewOpensAtNinetyPercentNamedAfterTheFile)
{
    Open();
    window->resize(1000, 500);
    QSize previewSize;
    QString documentName;
    // OnPrintClicked blocks in the dialog's own event loop. The timer is queued first and fires
    // inside that loop, where it reads the dialog and then rejects it so that the call can return.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(preview);
        previewSize = preview->size();
        documentName = preview->printer()->docName();
        preview->reject();
    });
    window->OnPrintClicked();
    // Nine tenths of the window's 1000 by 500: 900 by 450.
    EXPECT_EQ(previewSize, QSize(900, 450));
    EXPECT_EQ(documentName, "photo.png");
    // Opening the preview and leaving it is not printing, so no printed file may appear in the
    // statistics.
    EXPECT_TRUE(std::none_of(statistics.events.begin(), statistics.events.end(), [](const auto& event) {
        return event.first == PictureCore::IStatisticsEventHandler::NAME_FILE_PRINTED;
    }));
}

TEST_F(WorkspaceWindowTest, ClosingTheImageDetachesTheWindowFromItsEngine)
{
    Open();
    QSignalSpy unsaved(window.get(), &WorkspaceWindow::hasUnsavedChanges);
    auto* stack = window->findChild<QStackedWidget*>("stackedWidget");
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->currentWidget()->objectName(), "workPage");

    // The fixture's reference is dropped before the call and the window gets only a weak pointer,
    // as when an image is closed. It must then show its empty page and report no unsaved changes.
    const std::weak_ptr<IWorkspaceController> closed = controller;
    controller.reset();
    window->SetWorkspaceController(closed);
    EXPECT_EQ(stack->currentWidget()->objectName(), "emptyPage");
    ASSERT_FALSE(unsaved.isEmpty());
    EXPECT_FALSE(unsaved.last().at(0).toBool());

    // A second image while the first lives on elsewhere: the first one's edits stay its own.
    Open();
    // Open replaces the fixture's controller, so this copy is what keeps the first image alive for
    // the late edit.
    const auto first = controller;
    imagePath = WriteImage("second.png", 30, 20);
    Open();
    first->GetVarnelDrawer()->ApplyEffect(
        PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)), {});
    // Proves that the edit took effect; without it the window would look unchanged for the wrong
    // reason.
    ASSERT_TRUE(first->HasChanged());
    // Delivers notices still queued from the first engine, which would reach the window here if it
    // were still listening.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->HasUnsavedChanges());
    EXPECT_FALSE(window->findChild<QToolButton*>("resetAllChangesButton")->isEnabled());
}

TEST_F(WorkspaceWindowTest, WithoutAnImageTheDocumentOperationsRefuse)
{
    // The fixture only writes the image file; without Open the window has no document. Saving and
    // printing throw, while discarding succeeds because there is nothing to lose.
    EXPECT_THROW(window->OnSave(), std::logic_error);
    EXPECT_THROW(window->OnPrintClicked(), std::logic_error);
    EXPECT_TRUE(window->DiscardUnsavedChanges());
}

TEST_F(WorkspaceWindowTest, MovingTheTemporaryFolderKeepsTheUnsavedStateAndRestoresTheSettingOnFailure)
{
    Open();
    Edit();
    const std::string id = "tmp0123456789abcdef0123456789abcdef";
    // The same id names the folder created below, so the move has a real session folder to work
    // on.
    Settings().SetString(PictureUtil::Settings::Name(PictureCore::Settings::SESSION, PictureCore::Settings::ID, ""),
                         id);
    const QString last = Folder() + "/chosen/product/";
    QDir().mkpath(last + QString::fromStdString(id));
    QSignalSpy push(window.get(), &WorkspaceWindow::pushWorkspaceController);
    QSignalSpy pop(window.get(), &WorkspaceWindow::popWorkspaceController);

    // Into its own session folder: refused, the setting goes back to the folder the user chose.
    window->ChangeTempDir(last, last + QString::fromStdString(id) + "/inner/");
    // The restored setting is one level above the folder passed in: a path ending in
    // chosen/product/ gives one ending in chosen/.
    EXPECT_EQ(Settings().GetString(PictureUtil::Settings::TEMP_DIR_PATH, ""), (Folder() + "/chosen/").toStdString());
    EXPECT_EQ(alerts.size(), 1u);
    // The pair is sent even though the move fails, so whoever takes the image on push gets to give
    // it back.
    EXPECT_EQ(push.count(), 1);
    EXPECT_EQ(pop.count(), 1);
    EXPECT_TRUE(window->HasUnsavedChanges());

    window->ChangeTempDir(last, Folder() + "/elsewhere/");
    EXPECT_TRUE(QFileInfo(Folder() + "/elsewhere/" + QString::fromStdString(id)).isDir());
    EXPECT_FALSE(QFileInfo::exists(last + QString::fromStdString(id)));
    // Still the one alert from the refused move: a move that works tells the user nothing.
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(window->HasUnsavedChanges());
}

TEST_F(WorkspaceWindowTest, TheFeedbackDialogShowsOnlyTheCloseButtonAndTheFormCentredOverTheWindow)
{
    window->setGeometry(300, 200, 900, 700);
    window->show();
    bool checked = false;
    // ShowFeedbackDialog blocks until the dialog closes, so the checks run from a timer inside its
    // event loop, and the click on the close button lets the call return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->objectName(), "FeedbackDialog");
        EXPECT_TRUE(dialog->findChild<QWidget*>("toolButtonClose")->isVisible());
        EXPECT_TRUE(dialog->findChild<QWidget*>("frameFeedback")->isVisible());
        EXPECT_FALSE(dialog->findChild<QWidget*>("lineSeparator")->isVisible());
        // The halves are rounded down separately, as whole numbers. For a window 900 wide and a
        // dialog 400 wide the left edge is 450 - 200 = 250 from the window's own.
        EXPECT_EQ(dialog->pos(), window->mapToGlobal(QPoint(window->width() / 2 - dialog->width() / 2,
                                                            window->height() / 2 - dialog->height() / 2)));
        // Nothing to send: the form says so and the dialog stays.
        dialog->findChild<QToolButton*>("toolButtonSend")->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->findChild<QToolButton*>("toolButtonClose")->click();
        // Set last, so a check that leaves the lambda early, or a timer that never fires, shows up
        // as a failure after the call.
        checked = true;
    });
    window->ShowFeedbackDialog(FeedbackDialogMode::Feedback);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(WorkspaceWindowTest, TheProgressBarShowsWhileTheEngineReportsALongOperation)
{
    window->show();
    Open();
    auto* bar = window->findChild<ProgressBar*>();
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->isVisible());

    // The engine reports from its own thread.
    const auto progress = bar->GetProgressController();
    // The thread has its own copy of the controller and is joined at once, so the reports are
    // complete before the wait starts. The bar itself is polled, as it may change only later on
    // the window's thread.
    std::thread([progress] {
        progress->Notify(Core::IProgressController::START);
        progress->SetMaximum(100);
        progress->SetProgress(40);
    }).join();
    EXPECT_TRUE(WaitUntil([&] { return bar->isVisible(); }));
    std::thread([progress] { progress->Notify(Core::IProgressController::FINISHED); }).join();
    EXPECT_TRUE(WaitUntil([&] { return !bar->isVisible(); }));

    // The next image gets a bar of its own.
    imagePath = WriteImage("next.png", 30, 20);
    Open();
    // Opening another image must not pile up bars below the window.
    EXPECT_EQ(window->findChildren<ProgressBar*>().size(), 1);
}

// Records the kinds of preview it is given.
class Requester : public PreviewRequester
{
public:
    void OnPreviewReady(Mode mode, const QPixmap&) override { modes.push_back(mode); }
    bool NonCachedRequired() const override { return false; }
    // Thumbnail and cached previews are treated as provisional: with only CACHED received the
    // request is still open, and it is done once the latest preview is of another kind. The check
    // for empty comes first because back() needs an element.
    bool Done() const
    {
        return !modes.empty() && modes.back() != PictureUtil::IPreviewRequester::THUMBNAIL &&
               modes.back() != PictureUtil::IPreviewRequester::CACHED;
    }

    std::vector<Mode> modes;
};

TEST_F(WorkspaceWindowTest, ASavedFileIsNoLongerPreviewedFromTheCache)
{
    const ioPath path(imagePath);
    Requester first;
    first.RegisterPreviewRequest("k", path, 20, 20);
    // Waiting for the final preview gives the cache time to be filled before the same key, path
    // and size are asked for again.
    ASSERT_TRUE(WaitUntil([&] { return first.Done(); }));
    Requester again;
    again.RegisterPreviewRequest("k", path, 20, 20);
    ASSERT_TRUE(WaitUntil([&] { return !again.modes.empty(); }));
    EXPECT_EQ(again.modes.front(), PictureUtil::IPreviewRequester::CACHED);

    // The signal is sent by hand and nothing is saved, so this tests only the window's reaction to
    // it: previews of that path must be made afresh.
    emit window->saveFileAfter(QString::fromStdString(imagePath));
    Requester afterSave;
    afterSave.RegisterPreviewRequest("k", path, 20, 20);
    ASSERT_TRUE(WaitUntil([&] { return afterSave.Done(); }));
    // All previews up to the final one are counted, not just the first, so a cached one arriving
    // in between would be caught too.
    EXPECT_EQ(std::count(afterSave.modes.begin(), afterSave.modes.end(), PictureUtil::IPreviewRequester::CACHED), 0);
}

TEST_F(WorkspaceWindowTest, ControlsReportTheirUseUnlessTheyAreMarkedOrScrollBars)
{
    Open();
    QSignalSpy used(window.get(), &WorkspaceWindow::uiControlUsed);
    // Each button with the number of reports one click should give: the ordinary one reports once,
    // the marked one not at all.
    const std::pair<const char*, int> buttons[] = {{"exportButton", 1}, {"compareOverlayBtn", 0}};
    for (const auto& [name, reports] : buttons) {
        SCOPED_TRACE(name);
        used.clear();
        auto* button = window->findChild<QAbstractButton*>(name);
        ASSERT_TRUE(button);
        emit button->clicked();
        EXPECT_EQ(used.count(), reports);
    }
    used.clear();
    for (QScrollBar* bar : window->findChildren<QScrollBar*>())
        emit bar->sliderPressed();
    EXPECT_EQ(used.count(), 0);
}

TEST_F(WorkspaceWindowTest, HeldKeysReachTheSpecialHotkeysButRepeatsDoNot)
{
    // Tracking belongs to the whole process, not to this window, so it is undone at the end to
    // keep F7 from affecting later tests.
    SpecialHotkeyHelper::TrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_F7);
    std::vector<bool> reports;
    // The sender outlives the test and the lambda refers to the local reports, so the connection
    // is kept in order to be cut before that vector goes away.
    const auto connection =
        QObject::connect(&SpecialHotkeyHelper::Instance(), &SpecialHotkeyHelper::hotkeyActivated,
                         [&](SpecialHotkeyHelper::HotkeyID, bool active) { reports.push_back(active); });
    // The last argument marks the event as an automatic repeat of a held key; it is sent first,
    // when nothing has been reported yet.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier, QString(), true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F7, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &repeat);
    EXPECT_TRUE(reports.empty());
    QCoreApplication::sendEvent(window.get(), &press);
    QCoreApplication::sendEvent(window.get(), &release);
    // True comes from the press and false from the release.
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    QObject::disconnect(connection);
    SpecialHotkeyHelper::UnTrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_F7);
}

TEST_F(WorkspaceWindowTest, ANewPhotoStaysFittedWithoutEnlargingUntilTheUserZooms)
{
    imagePath = WriteImage("large.png", 800, 600);
    window->resize(500, 400);
    window->show();
    Open();
    auto* view = window->findChild<WorkspaceView*>("graphicsView");
    ASSERT_NE(view, nullptr);
    const auto settle = [] {
        // Handling a resize can post further events, so one pass may not be enough for the layout
        // to come to rest.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    // Both sides must fit, with one pixel allowed for rounding. At 60 percent the photo takes 480
    // by 360 and needs a viewport of at least 479 by 359.
    const auto photoFits = [view] {
        const double scale = view->GetCurrentScalePercent() / 100.0;
        return 800 * scale <= view->viewport()->width() + 1 && 600 * scale <= view->viewport()->height() + 1;
    };
    settle();
    EXPECT_LT(view->GetCurrentScalePercent(), 100.0);
    EXPECT_TRUE(photoFits());

    // A canvas larger than the photo shows it at its own size, never enlarged.
    window->resize(1400, 1100);
    settle();
    // The canvas must really exceed the photo on both sides, or a scale of 100 percent would not
    // show that enlarging was held back.
    ASSERT_GT(view->viewport()->width(), 800);
    ASSERT_GT(view->viewport()->height(), 600);
    EXPECT_DOUBLE_EQ(view->GetCurrentScalePercent(), 100.0);

    // A smaller one fits it again.
    window->resize(500, 400);
    settle();
    EXPECT_TRUE(photoFits());

    // Once the user zoomed, the zoom is theirs.
    QWheelEvent wheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // One wheel step, 120 in Qt's units, sent to the viewport as a scroll area's wheel events are.
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    const double zoomed = view->GetCurrentScalePercent();
    // The same size that gave 100 percent before the user zoomed; now the scale must not move.
    window->resize(1400, 1100);
    settle();
    EXPECT_DOUBLE_EQ(view->GetCurrentScalePercent(), zoomed);
}

// The tool bar takes the row's room beside the undo and the comparison buttons, so that tools
// go into More only when they do not fit.
TEST_F(WorkspaceWindowTest, TheToolBarTakesTheRoomBesideTheUndoAndComparisonButtons)
{
    window->resize(1280, 700);
    window->show();
    Open();
    QCoreApplication::processEvents();
    auto* row = window->findChild<QWidget*>("topSubPanel");
    ASSERT_NE(row, nullptr);
    const QWidget* left = row->findChild<QWidget*>("leftFrame");
    const QWidget* right = row->findChild<QWidget*>("rightFrame");
    const QWidget* bar = row->findChild<QWidget*>("toolsSelectorWidget");
    ASSERT_TRUE(left && right && bar);
    // The right frame may not stretch beyond what it asks for, since any extra would be taken from
    // the tools.
    EXPECT_LE(right->width(), right->sizeHint().width());
    // What is left of the row after both frames, the two gaps between the three widgets and the
    // margins. For a row of 1280, frames of 100 and 80, gaps of 6 and margins of 9 the bar needs
    // at least 1280 - 180 - 12 - 18 = 1070.
    EXPECT_GE(bar->width(), row->width() - left->width() - right->width() - 2 * row->layout()->spacing() -
                                row->layout()->contentsMargins().left() - row->layout()->contentsMargins().right());
}

TEST_F(WorkspaceWindowTest, TheTrainingTourGivesTheUsersImageBackWithItsUnsavedState)
{
    std::vector<std::string> events;
    QObject::connect(window.get(), &WorkspaceWidget::trackEventString,
                     [&](const std::string& name, const PictureCore::ParamListString&) { events.push_back(name); });
    QSignalSpy push(window.get(), &WorkspaceWindow::pushWorkspaceController);
    QSignalSpy pop(window.get(), &WorkspaceWindow::popWorkspaceController);

    // Nobody opens the demo photo here: the tour cannot start and leaves nothing behind.
    window->OnDemoMode(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(push.count(), 0);
    EXPECT_EQ(pop.count(), 0);

    // Over the user's image (nobody swaps it here); the file band is hidden during the tour and
    // comes back as it was; the user leaves at the first step.
    Open();
    Edit();
    auto* band = window->findChild<QToolButton*>("showBandButton");
    ASSERT_TRUE(band);
    // Switched on beforehand, so that both hiding it for the tour and bringing it back can be
    // seen.
    band->setChecked(true);
    window->OnDemoMode(true);
    EXPECT_EQ(push.count(), 1);
    EXPECT_FALSE(band->isChecked());
    auto* tip = window->findChild<DemoWidget*>();
    ASSERT_TRUE(tip);
    // The returning photo's session is recorded anew, its edit included.
    const QString manifest =
        QString::fromStdString((controller->GetIOEngine().GetSessionFolder() / "manifest.json").utf8string());
    // Deleted during the tour, so that finding it afterwards proves it was written again and is
    // not left over from the edit.
    QFile::remove(manifest);
    // Sends the tip's own signal in place of the user leaving. The image may return later, hence
    // the wait for the pop.
    emit tip->finishStep(false, true);
    ASSERT_TRUE(WaitUntil([&] { return pop.count() == 1; }));
    EXPECT_TRUE(QFile::exists(manifest));
    EXPECT_TRUE(band->isChecked());
    EXPECT_TRUE(window->HasUnsavedChanges());
    // The whole list is compared: the refused start and the real one add no event of their own,
    // only the exit does.
    EXPECT_EQ(events, std::vector<std::string>{PictureCore::IStatisticsEventHandler::NAME_TUTORIAL_EXIT});
}

} // namespace
} // namespace Zantro::Varnel
