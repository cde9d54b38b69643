#include "FileTestSupport.h"

#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherDeleter.h>
#include <VarnelUI/UI/FileWatcher/FileWatcherView.h>
#include <VarnelUI/UI/FileWatcher/FileWatcherWidget.h>
#include <VarnelUI/UI/FileWatcher/ModelFilePreview.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/Settings.h>
#include <PictureUtilInt/IPreviewRequester.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <TestSupport/ScopedEnvironment.h>
#include <TestSupport/WaitUntil.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

using Zantro::Testing::WaitUntil;
using Stats = PictureCore::IStatisticsEventHandler;

// Worked out anew at each call, because on Linux the generic data location follows XDG_DATA_HOME.
// While a FileBandTest lives, that variable points into the test's own folder, so the path is
// <test folder>/data/Trash.
QString TrashFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
}

// Stands for the canvas: raises the navigation and delete hotkeys.
class Canvas : public QObject
{
    Q_OBJECT
public:
    Canvas()
    {
        using Ids = Workspace::IObjectsConnectorID;
        // The strip tests create a Canvas after the strip, so a hotkey has to reach a widget that
        // was there before its emitter was registered.
        Util::ObjectsConnector::RegisterEmitter(Ids::NEXT_FILE_ARROW, this, &Canvas::nextFileArrow);
        Util::ObjectsConnector::RegisterEmitter(Ids::PREVIOUS_FILE_PAGE, this, &Canvas::prevFilePage);
        Util::ObjectsConnector::RegisterEmitter(Ids::DELETE_FILE, this, &Canvas::delFile);
    }
signals:
    void nextFileArrow();
    void prevFilePage();
    void delFile();
};

// Stands for the workspace: hands out the open image's controller.
class FakeWorkspace : public QObject
{
    Q_OBJECT
public:
    FakeWorkspace()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                                 &FakeWorkspace::OnGetWorkspaceController);
    }
    // Owns the controller for the length of the test. The slot below gives out a weak pointer,
    // which is empty as long as this one is.
    std::shared_ptr<IWorkspaceController> controller;

public slots:
    // The answer goes back through the reference argument, so the slot has to run before the
    // asker's emit returns; a queued call would come too late.
    void OnGetWorkspaceController(std::weak_ptr<IWorkspaceController>& weak) { weak = controller; }
};

// Gives each test three photos in one folder, a private trash and scripted answers to question
// boxes. The constructor and destructor mirror each other: what is installed for the test is taken
// out again before the members it uses are destroyed.
class FileBandTest : public Testing::FileTest
{
protected:
    FileBandTest()
    {
        {
            // The inner scope destroys the deleter at once, so its work is done before the photos
            // are written and before a test creates its first widget.
            FileWatcherDeleter release;
        }
        // The responder captures this and answers from the fixture's members, so no test blocks on
        // a box waiting for a click. It records the text and the buttons first, then returns the
        // current value of answer.
        Util::AlertBox::SetResponder([this](Util::AlertBox& box) {
            questions.push_back(box.text());
            QStringList shown;
            // isHidden() tells whether a button was hidden explicitly. isVisible() would be false
            // for all of them as long as the box itself is not on screen.
            for (const QAbstractButton* button : box.buttons())
                if (!button->isHidden())
                    shown << button->text();
            buttons.push_back(shown);
            return answer;
        });
        for (const char* name : {"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"})
            photos << WritePhoto(QString("band/") + name);
    }
    ~FileBandTest() override
    {
        // The responder holds a pointer to this fixture, so it must be gone before the fixture is;
        // a later box would otherwise write into destroyed vectors.
        Util::AlertBox::SetResponder({});
        {
            // Runs after the test body's widgets are destroyed but before dataHome is, since
            // members outlive the destructor's body. XDG_DATA_HOME therefore still points into the
            // test folder here.
            FileWatcherDeleter release;
        }
    }

    static QString SessionKey()
    {
        return QString::fromStdString(
            PictureUtil::Settings::Name(PictureCore::Settings::SESSION, PictureCore::Settings::ID, ""));
    }

    // A trash of the test's own: what one test trashed, or put in the trash's way, never meets another.
    Zantro::Testing::ScopedEnvironmentVariable dataHome{"XDG_DATA_HOME", (Folder() + "/data").toUtf8()};
    // In name order: photos[0] is IMG_1.jpg and photos[2] is IMG_3.jpg. The tests find neighbours
    // by index, so stepping on from photos[2] must wrap to photos[0].
    QStringList photos;
    // One entry for each box raised, at the same index as in buttons. An empty vector proves that
    // nothing was asked at all.
    std::vector<QString> questions;
    // The buttons each box showed, by their texts.
    std::vector<QStringList> buttons;
    // Read when a box is raised, so a test can change it between two clicks. With Yes as the
    // default, a deletion that should have been refused would really go through and be noticed.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

// Covers both wrap-arounds, the two kinds of hotkey and the source reported for each step. The spy
// is emptied with takeFirst() after a check, so a size of 1 means exactly one new step.
TEST_F(FileBandTest, TheStripStepsThroughTheFolderWithWrapAroundOncePerHotkey)
{
    FileWatcherWidget strip;
    QSignalSpy opened(&strip, &FileWatcherWidget::openFile);
    QSignalSpy afterError(&strip, &FileWatcherWidget::openFileAfterError);
    auto* next = strip.findChild<QToolButton*>("nextImageButton");
    auto* previous = strip.findChild<QToolButton*>("prevImageButton");

    // Starts on the last photo, so that next has to wrap from index 2 to index 0.
    auto last = Open(photos[2]);
    strip.SetWorkspaceController(last);
    ASSERT_TRUE(next->isEnabled());
    next->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.takeFirst().at(0).toString(), QDir::toNativeSeparators(photos[0]));
    // Should the first fail to open, opening goes on with the second.
    ASSERT_EQ(afterError.size(), 1);
    EXPECT_EQ(afterError.first().at(1).toInt(), 1);
    EXPECT_EQ(afterError.first().at(2).toInt(), 1);

    auto first = Open(photos[0]);
    strip.SetWorkspaceController(first);
    // From index 0 a step back wraps to index 2.
    previous->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.takeFirst().at(0).toString(), QDir::toNativeSeparators(photos[2]));

    Canvas canvas;
    // The strip still stands on photos[0], because the openFile signals above were only recorded.
    // One step therefore gives photos[1]; a second step from the late click would make the size 2.
    emit canvas.nextFileArrow();
    // The animated press ends in a click 100 ms later, which must not step again.
    QTest::qWait(300);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.takeFirst().at(0).toString(), QDir::toNativeSeparators(photos[1]));
    emit canvas.prevFilePage();
    QTest::qWait(300);
    EXPECT_EQ(opened.size(), 1);

    // Collects the sources in the order the steps were made: two clicks, an arrow key, a page key.
    // Comparing the whole list also catches a hotkey that is reported a second time as a toolbar
    // click.
    std::vector<std::string> sources;
    for (const auto& event : statistics.events)
        if (event.first == Stats::NAME_LIST_IMAGE)
            sources.push_back(event.second.at(Stats::KEY_SOURCE));
    EXPECT_EQ(sources, (std::vector<std::string>{Stats::VAL_SOURCE_TOOLBAR, Stats::VAL_SOURCE_TOOLBAR,
                                                 Stats::VAL_SOURCE_HOTKEY_ARROW, Stats::VAL_SOURCE_HOTKEY_PAGE}));
}

// Deletes the middle photo, which has a neighbour on both sides, so the file opened afterwards
// shows which way the strip moves on.
TEST_F(FileBandTest, DeletingTheOpenImageTrashesItAsksAboutUnsavedEditsAndMovesOn)
{
    // Stored beforehand so that the check after the deletion can tell a changed entry from one
    // that was never written.
    Settings().SetString(SessionKey().toStdString(), "session-1");
    FileWatcherWidget strip;
    QSignalSpy opened(&strip, &FileWatcherWidget::openFile);
    auto* remove = strip.findChild<QToolButton*>("deleteImageButton");
    auto controller = Open(photos[1]);
    strip.SetWorkspaceController(controller);
    ASSERT_TRUE(remove->isEnabled());

    // The refused deletion comes first: the file must still be there for the second half, and
    // nothing may have been opened.
    answer = QMessageBox::No;
    remove->click();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Are you sure you want to delete file 'IMG_2.jpg'?");
    EXPECT_EQ(buttons[0], (QStringList{"Yes", "No"}));
    EXPECT_TRUE(QFile::exists(photos[1]));
    EXPECT_EQ(opened.size(), 0);

    // A flip is enough to make the image count as changed. HasChanged() may turn true some time
    // after ApplyEffect returns, hence the wait; clicking earlier could bring the plain question
    // instead of the one about unsaved changes.
    controller->GetVarnelDrawer()->ApplyEffect(
        PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)), {});
    ASSERT_TRUE(WaitUntil([&] { return controller->HasChanged(); }));
    answer = QMessageBox::Yes;
    remove->click();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_TRUE(questions[1].contains("unsaved changes")) << questions[1].toStdString();
    EXPECT_FALSE(QFile::exists(photos[1]));
    // A trash entry on Linux has two halves: the file under files and a record of the same name
    // under info, from which a file manager can restore it.
    EXPECT_TRUE(QFile::exists(TrashFolder() + "/files/IMG_2.jpg"));
    EXPECT_TRUE(QFile::exists(TrashFolder() + "/info/IMG_2.jpg.trashinfo"));
    EXPECT_EQ(Settings().GetString(SessionKey().toStdString(), "unset"), "");
    ASSERT_EQ(opened.size(), 1);
    // IMG_2.jpg is gone, so the strip moves forward to IMG_3.jpg rather than back to IMG_1.jpg.
    EXPECT_EQ(opened.first().at(0).toString(), QDir::toNativeSeparators(photos[2]));
}

TEST_F(FileBandTest, AFailedTrashOrAReadOnlyFileLeavesFileAndBandAsTheyWere)
{
    // A plain file where the trash folder should be: nothing can be moved there.
    QDir().mkpath(QFileInfo(TrashFolder()).path());
    // The parent folder has to exist first, since QFile creates a file but no folders. Closing it
    // leaves an empty file named Trash, in which no files or info folder can be made.
    QFile blocker(TrashFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    FileWatcherWidget strip;
    QSignalSpy opened(&strip, &FileWatcherWidget::openFile);
    QSignalSpy emptied(&strip, &FileWatcherWidget::folderEmpty);
    auto* remove = strip.findChild<QToolButton*>("deleteImageButton");
    auto controller = Open(photos[0]);
    strip.SetWorkspaceController(controller);
    remove->click();
    // The answer is Yes, so the deletion really is attempted and fails in the trash. A count of 1
    // also means that the failure raises no second box.
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(QFile::exists(photos[0]));
    EXPECT_EQ(opened.size(), 0);
    EXPECT_EQ(emptied.size(), 0);
}

TEST_F(FileBandTest, AReadOnlyFileCannotBeDeleted)
{
    // Mode bits do not stop root from writing, so the button could stay enabled and the test would
    // fail for no reason of its own.
    if (geteuid() == 0)
        GTEST_SKIP() << "File permissions do not bind the superuser";
    FileWatcherWidget strip;
    auto* remove = strip.findChild<QToolButton*>("deleteImageButton");
    // Taken away before the image is opened, so the strip meets the file as read-only from the
    // start.
    ASSERT_TRUE(QFile::setPermissions(photos[2], QFileDevice::ReadOwner));
    auto readOnly = Open(photos[2]);
    strip.SetWorkspaceController(readOnly);
    EXPECT_FALSE(remove->isEnabled());
    // The hotkey deletes only what the button would.
    Canvas canvas;
    emit canvas.delFile();
    // Leaves time for a delayed click, such as the one that ends an animated press. Checked at
    // once, the empty list of questions would prove little.
    QTest::qWait(200);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(QFile::exists(photos[2]));
}

// Stands for the inter-process link to a sibling application that sends its own list.
class SiblingLink : public QObject
{
    Q_OBJECT
public:
    // Plays both sides of the link: it sends the list, and it answers the strip's question whether
    // a sibling is connected.
    SiblingLink()
    {
        Util::ObjectsConnector::RegisterEmitter(IPC::IObjectsConnectorID::SEND_FILE_LIST, this,
                                                &SiblingLink::sendFileList);
        Util::ObjectsConnector::RegisterReceiver(IPC::IObjectsConnectorID::CHECK_CONNECTION, this,
                                                 &SiblingLink::OnCheckConnection);
    }
signals:
    void sendFileList(const QStringList& files);

public slots:
    // Reports a connection whatever number is asked about, and answers through the reference, so
    // it too must run within the asker's emit.
    void OnCheckConnection(int, bool& connected) { connected = true; }
};

// The files are writable and the answer is Yes, so nothing but the sibling's list stands between
// the hotkey and the trash.
TEST_F(FileBandTest, TheDeleteHotkeyNeverTrashesAFileOfASiblingsList)
{
    SiblingLink link;
    FileWatcherWidget strip;
    auto controller = Open(photos[0]);
    strip.SetWorkspaceController(controller);
    // The open image is the first of the two files sent, so next has somewhere to go and stays
    // enabled while the delete button disappears.
    emit link.sendFileList({photos[0], photos[1]});
    EXPECT_TRUE(strip.findChild<QToolButton*>("deleteImageButton")->isHidden());
    EXPECT_TRUE(strip.findChild<QToolButton*>("nextImageButton")->isEnabled());
    Canvas canvas;
    emit canvas.delFile();
    QTest::qWait(200);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(QFile::exists(photos[0]));
}

// The two strips share nothing but the stored settings and the controller; destroying the first
// one stands for closing the application.
TEST_F(FileBandTest, TheBandsShownStateSurvivesARestart)
{
    auto controller = Open(photos[0]);
    {
        FileWatcherWidget strip;
        QSignalSpy shown(&strip, &FileWatcherWidget::showBand);
        strip.SetWorkspaceController(controller);
        // Nothing saved yet: the band shows with the first image.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.first().at(0).toBool());
        strip.findChild<QToolButton*>("showBandButton")->click();
    }
    // The default is the opposite of the expected value, so a setting that was never saved fails
    // the check.
    EXPECT_FALSE(Settings().GetBool("bandShow", true));
    FileWatcherWidget again;
    QSignalSpy shown(&again, &FileWatcherWidget::showBand);
    again.SetWorkspaceController(controller);
    // With the band saved as hidden, a new image must not bring it up. The first strip did emit
    // showBand at this same point, when nothing was saved.
    EXPECT_EQ(shown.size(), 0);
    EXPECT_FALSE(again.findChild<QToolButton*>("showBandButton")->isChecked());
}

// Adds the styling that the thumbnail band needs before its rows have a size and a place. Style()
// must run before a test reads positions or sends mouse events.
class BandViewTest : public FileBandTest
{
protected:
    // A band as the style sheet would set it up.
    void Style(FileWatcherView& band)
    {
        // As large as the preview size set below, 40 by 30, so the placeholder fills its icon
        // without being scaled.
        QPixmap placeholder(40, 30);
        placeholder.fill(Qt::gray);
        ASSERT_TRUE(placeholder.save(Folder() + "/empty.png"));
        band.setProperty("EmptyPreviewPath", Folder() + "/empty.png");
        band.setProperty("ErrorPreviewPath", Folder() + "/empty.png");
        // Set as the application's style sheet sets them.
        band.setStyleSheet("Zantro--Varnel--FileWatcherView { qproperty-PreviewWidth: 40; qproperty-PreviewHeight: 30;"
                           " qproperty-GridWidth: 50; qproperty-GridHeight: 40; }");
        // Three cells take 150 of the 400 pixels, so every row of the test folder is in view and
        // can be clicked without scrolling.
        band.resize(400, 60);
        band.SetupLayout(false);
        band.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&band));
        // The list lays its items out on the next turn of the event loop.
        QTest::qWait(50);
    }
};

// Follows one image change from the click to the highlight. The band only asks for a file; the
// highlight moves when the strip is given the new controller.
TEST_F(BandViewTest, ListsTheFolderHighlightsTheOpenImageAndOpensAClickedOne)
{
    FakeWorkspace workspace;
    FileWatcherWidget strip;
    workspace.controller = Open(photos[1]);
    strip.SetWorkspaceController(workspace.controller);
    FileWatcherView band;
    Style(band);
    QSignalSpy opened(&band, &FileWatcherView::openFile);
    auto* list = band.findChild<QListView*>("previewView");
    EXPECT_EQ(list->iconSize(), QSize(40, 30));
    EXPECT_EQ(list->gridSize(), QSize(50, 40));
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(2, 0).data(ModelFilePreview::FilePathRole).toString(),
              QDir::toNativeSeparators(photos[2]));
    EXPECT_EQ(list->model()->index(2, 0).data(Qt::ToolTipRole).toString(), "IMG_3.jpg");
    // Answers -1 both for no selection and for more than one row, so a highlight left behind on
    // the old row fails as well.
    const auto selected = [list] {
        const QModelIndexList rows = list->selectionModel()->selectedIndexes();
        return rows.size() == 1 ? rows.front().row() : -1;
    };
    EXPECT_EQ(selected(), 1);

    // A press may begin a drag into a collage cell: only the release opens the file.
    const QPoint thirdRow = list->visualRect(list->model()->index(2, 0)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, thirdRow);
    // Turns the event loop, so that an opening that was merely postponed by the press would show
    // here.
    QTest::qWait(20);
    EXPECT_EQ(opened.size(), 0) << "opened on the press";
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, thirdRow);
    ASSERT_TRUE(WaitUntil([&] { return opened.size() == 1; }, 2000));
    EXPECT_EQ(opened.first().at(0).toString(), QDir::toNativeSeparators(photos[2]));
    // The highlight waits for the workspace to open the file.
    EXPECT_EQ(selected(), 1);
    const auto third = Open(photos[2]);
    strip.SetWorkspaceController(third);
    EXPECT_EQ(selected(), 2);

    // Wraps from index 2 to index 0. Had the band kept photos[1] as the open image, this would
    // have opened photos[2] instead.
    band.findChild<QToolButton*>("nextButton")->click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last().at(0).toString(), QDir::toNativeSeparators(photos[0]));

    // A drag carries the thumbnail's file.
    EXPECT_TRUE(list->dragEnabled());
    const QModelIndex first = list->model()->index(0, 0);
    EXPECT_TRUE(first.flags() & Qt::ItemIsDragEnabled);
    // mimeData() passes ownership to the caller, hence the unique_ptr.
    const std::unique_ptr<QMimeData> dragged(list->model()->mimeData({first}));
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(dragged->urls(), QList<QUrl>{QUrl::fromLocalFile(QDir::toNativeSeparators(photos[0]))});
}

TEST_F(BandViewTest, AFolderWithNoOtherPhotoLeavesTheBandEmptyAndFlat)
{
    const QString alone = WritePhoto("alone/only.jpg");
    FileWatcherWidget strip;
    auto controller = Open(alone);
    strip.SetWorkspaceController(controller);
    FileWatcherView band;
    Style(band);
    auto* list = band.findChild<QListView*>("previewView");
    // The photo is still listed in the model; it is the view and its arrows that are hidden.
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_TRUE(list->isHidden());
    EXPECT_TRUE(band.findChild<QToolButton*>("nextButton")->isHidden());

    // A second photo brings the band back, one row high.
    const auto another = Open(photos[0]);
    strip.SetWorkspaceController(another);
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(band.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_LT(list->height(), 100);
}

// Deletes through the context menu, which asks through the same responder as the button does, so
// the default Yes lets the deletion go ahead.
TEST_F(BandViewTest, TheMenuDeletesAWritableFileAndOffersNoDeletionOfAReadOnlyOne)
{
    FakeWorkspace workspace;
    FileWatcherWidget strip;
    workspace.controller = Open(photos[0]);
    strip.SetWorkspaceController(workspace.controller);
    ASSERT_TRUE(QFile::setPermissions(photos[2], QFileDevice::ReadOwner));
    FileWatcherView band;
    Style(band);
    QSignalSpy opened(&band, &FileWatcherView::openFile);
    auto* list = band.findChild<QListView*>("previewView");

    // Runs the menu of a row and picks "Delete" when it may; answers whether it was enabled.
    const auto deleteFrom = [list](int row) {
        bool enabled = false;
        // Armed before the menu is requested, because the emit below returns only when the menu is
        // closed. That is also why the timer may write to the local variable enabled.
        QTimer::singleShot(50, [&enabled] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == "Delete") {
                    // Noted before the action is triggered, since the deletion may change the
                    // state of the action.
                    enabled = action->isEnabled() && action->isVisible();
                    if (enabled)
                        action->trigger();
                }
            // Ends the menu's own event loop when Delete was not picked; otherwise the emit would
            // wait without end.
            menu->close();
        });
        emit list->customContextMenuRequested(list->visualRect(list->model()->index(row, 0)).center());
        return enabled;
    };
    if (geteuid() != 0) {
        // File permissions do not bind the superuser.
        EXPECT_FALSE(deleteFrom(2));
        EXPECT_TRUE(QFile::exists(photos[2]));
    }

    EXPECT_TRUE(deleteFrom(0));
    EXPECT_FALSE(QFile::exists(photos[0]));
    EXPECT_TRUE(QFile::exists(TrashFolder() + "/files/IMG_1.jpg"));
    // The open image went: the band moves on to the next one.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().at(0).toString(), QDir::toNativeSeparators(photos[1]));
    // And the folder change takes it out of the band.
    EXPECT_TRUE(WaitUntil([list] { return list->model()->rowCount() == 2; }, 5000));
}

// Stands for the preview manager: keeps the requests and answers them when told.
class PreviewManager : public QObject
{
    Q_OBJECT
public:
    PreviewManager()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::REGISTER_PREVIEW_REQUEST, this,
                                                 &PreviewManager::OnRegisterRequest);
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::UNREGISTER_PREVIEW_REQUEST, this,
                                                 &PreviewManager::OnUnregisterRequest);
    }
    // Plays the answer to a pending request. It fails the test when the path was never asked for
    // or has been withdrawn.
    void Answer(const std::string& path, PictureUtil::IPreviewRequester::Mode mode, const QPixmap& pixmap)
    {
        const auto request = requests.find(path);
        ASSERT_NE(request, requests.end()) << path;
        // The requester may withdraw its request during this call, which erases the entry that
        // request points to. Nothing may use the iterator after this line.
        request->second->OnPreviewReady(mode, pixmap);
    }
    // Keyed by path, so a repeated request for a file replaces the earlier entry and count() is 0
    // or 1. The pointers are not owned; the tests declare the manager before the model, so it
    // outlives the requesters it lists.
    std::map<std::string, PictureUtil::IPreviewRequester*> requests;

public slots:
    void OnRegisterRequest(PictureUtil::IPreviewRequester* requester, const QString&, const ioPath& path, int, int)
    {
        requests[path.utf8string()] = requester;
    }
    void OnUnregisterRequest(PictureUtil::IPreviewRequester* requester)
    {
        // One requester may have several paths waiting, so the whole map is searched. erase()
        // returns the next valid entry, which keeps the loop going after a removal.
        for (auto it = requests.begin(); it != requests.end();)
            it = it->second == requester ? requests.erase(it) : std::next(it);
    }
};

QPixmap Filled(Qt::GlobalColor color)
{
    // The same 8 by 6 as the icon size the model tests set, so the colour comes through without
    // scaling.
    QPixmap pixmap(8, 6);
    pixmap.fill(color);
    return pixmap;
}

QRgb ShownColor(const QAbstractItemModel& model, int row)
{
    // Reads the icon just as a paint of the band does, so the call may itself make the model ask
    // for a preview. The checks on requests come after it for that reason.
    const QIcon icon = qvariant_cast<QIcon>(model.index(row, 0).data(Qt::DecorationRole));
    const QImage image = icon.pixmap(QSize(8, 6), QIcon::Active).toImage();
    // The mask drops the alpha byte: an opaque green pixel 0xFF00FF00 becomes 0x00FF00. A missing
    // image gives 0, which is none of the colours the tests expect.
    return image.isNull() ? 0 : image.pixel(3, 3) & 0xFFFFFF;
}

TEST_F(FileBandTest, ALatePreviewAnswerLandsOnItsOwnFile)
{
    // Red marks a failed preview and blue one still awaited, so the colour of a row tells its
    // state.
    ASSERT_TRUE(Filled(Qt::red).save(Folder() + "/error.png"));
    ASSERT_TRUE(Filled(Qt::blue).save(Folder() + "/empty.png"));
    PreviewManager manager;
    ModelFilePreview model;
    // With an invalid index the role addresses the model as a whole. Icon size and placeholders
    // are set before the files, so the first icon read already has them.
    model.setData({}, QSize(8, 6), ModelFilePreview::IconSizeRole);
    model.setData({}, Folder() + "/error.png", ModelFilePreview::ErrorPreviewPathRole);
    model.setData({}, Folder() + "/empty.png", ModelFilePreview::EmptyPreviewPathRole);
    model.setData({}, QVariant::fromValue(std::vector<std::string>{"/p/a.jpg", "/p/b.jpg"}),
                  ModelFilePreview::FilePathRole);
    const QRgb red = 0xFF0000, blue = 0x0000FF, green = 0x00FF00;

    EXPECT_EQ(ShownColor(model, 0), blue);
    EXPECT_EQ(manager.requests.count("/p/a.jpg"), 1u);
    // A thumbnail is shown but does not end the request: the same entry is answered once more
    // below.
    manager.Answer("/p/a.jpg", PictureUtil::IPreviewRequester::THUMBNAIL, Filled(Qt::green));
    EXPECT_EQ(ShownColor(model, 0), green);

    // A file arrives before a: its answer, late, still belongs to a, now on the second row.
    model.setData({}, QVariant::fromValue(std::vector<std::string>{"/p/0.jpg", "/p/a.jpg"}),
                  ModelFilePreview::FilePathRole);
    EXPECT_EQ(manager.requests.count("/p/b.jpg"), 0u) << "a file that left the list is no longer asked for";
    // When a was asked for it stood on row 0, where 0.jpg is now. Red must appear on row 1,
    // replacing the green thumbnail, while row 0 goes on waiting in blue.
    manager.Answer("/p/a.jpg", PictureUtil::IPreviewRequester::FAILED, QPixmap());
    EXPECT_EQ(ShownColor(model, 0), blue);
    EXPECT_EQ(ShownColor(model, 1), red);

    // A full preview is the last answer, after which the model withdraws its request.
    manager.Answer("/p/0.jpg", PictureUtil::IPreviewRequester::FULL, Filled(Qt::white));
    EXPECT_EQ(manager.requests.count("/p/0.jpg"), 0u);
    // The finished preview stays without being asked for again.
    EXPECT_EQ(ShownColor(model, 0), 0xFFFFFFu);
    EXPECT_EQ(manager.requests.count("/p/0.jpg"), 0u);

    // A failed file taken out of the list and back is asked for again.
    model.setData({}, QVariant::fromValue(std::vector<std::string>{"/p/0.jpg"}), ModelFilePreview::FilePathRole);
    model.setData({}, QVariant::fromValue(std::vector<std::string>{"/p/0.jpg", "/p/a.jpg"}),
                  ModelFilePreview::FilePathRole);
    // Row 1 was red before the file left the list. Blue shows that the failure was forgotten along
    // with it.
    EXPECT_EQ(ShownColor(model, 1), blue);
}

TEST_F(FileBandTest, AFileThatFailedWhileBeingWrittenIsAskedForAgainOnceWritten)
{
    ASSERT_TRUE(Filled(Qt::red).save(Folder() + "/error.png"));
    ASSERT_TRUE(Filled(Qt::blue).save(Folder() + "/empty.png"));
    const QString late = Folder() + "/late.jpg";
    QFile partial(late);
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    // Three bytes are no complete picture; they stand for a file that is seen while its writer is
    // still at work.
    partial.write("\xFF\xD8\xFF");
    partial.close();
    PreviewManager manager;
    ModelFilePreview model;
    model.setData({}, QSize(8, 6), ModelFilePreview::IconSizeRole);
    model.setData({}, Folder() + "/error.png", ModelFilePreview::ErrorPreviewPathRole);
    model.setData({}, Folder() + "/empty.png", ModelFilePreview::EmptyPreviewPathRole);
    model.setData({}, QVariant::fromValue(std::vector<std::string>{late.toStdString()}),
                  ModelFilePreview::FilePathRole);
    const QRgb red = 0xFF0000, blue = 0x0000FF;
    EXPECT_EQ(ShownColor(model, 0), blue);
    manager.Answer(late.toStdString(), PictureUtil::IPreviewRequester::FAILED, QPixmap());
    ASSERT_EQ(ShownColor(model, 0), red);
    // Emptied so that an entry found later can only come from a new request.
    manager.requests.clear();

    // The writer finishes the file.
    ASSERT_TRUE(Filled(Qt::green).save(late, "JPG"));
    // Each poll reads the icon again, as repeated paints would. The new request goes unanswered,
    // so the row leaves red without turning green.
    EXPECT_TRUE(WaitUntil([&] { return ShownColor(model, 0) != red; })) << "the broken mark stays";
    EXPECT_EQ(manager.requests.count(late.toStdString()), 1u) << "the preview is asked for again";
}

// Every paint and layout of the band asks for each row's icon: a finished preview is kept and
// shown again without a new request while its file is unchanged, and a file written anew is
// asked for again, its old preview shown until the new one comes.
TEST_F(FileBandTest, AFinishedPreviewIsKeptUntilItsFileChanges)
{
    ASSERT_TRUE(Filled(Qt::red).save(Folder() + "/error.png"));
    ASSERT_TRUE(Filled(Qt::blue).save(Folder() + "/empty.png"));
    const QString photo = Folder() + "/photo.png";
    ASSERT_TRUE(Filled(Qt::green).save(photo));
    const std::string path = photo.toStdString();
    PreviewManager manager;
    ModelFilePreview model;
    model.setData({}, QSize(8, 6), ModelFilePreview::IconSizeRole);
    model.setData({}, Folder() + "/error.png", ModelFilePreview::ErrorPreviewPathRole);
    model.setData({}, Folder() + "/empty.png", ModelFilePreview::EmptyPreviewPathRole);
    model.setData({}, QVariant::fromValue(std::vector<std::string>{path}), ModelFilePreview::FilePathRole);
    const QRgb blue = 0x0000FF, green = 0x00FF00, white = 0xFFFFFF;

    EXPECT_EQ(ShownColor(model, 0), blue);
    manager.Answer(path, PictureUtil::IPreviewRequester::FULL, Filled(Qt::green));
    ASSERT_EQ(manager.requests.count(path), 0u);
    // Three reads stand for three paints; one that asked again would leave an entry in requests
    // for the check below.
    for (int paint = 0; paint < 3; ++paint)
        EXPECT_EQ(ShownColor(model, 0), green) << paint;
    EXPECT_EQ(manager.requests.count(path), 0u) << "a kept preview is asked for again";

    // Saved over, with a later time.
    ASSERT_TRUE(Filled(Qt::white).save(photo));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Two saves in quick succession could carry the same time, so it is put 5 seconds ahead to
    // make the change certain to be seen. The file is opened for reading and writing, which keeps
    // its content.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(ShownColor(model, 0), green) << "the old preview stays until the new one comes";
    ASSERT_EQ(manager.requests.count(path), 1u);
    manager.Answer(path, PictureUtil::IPreviewRequester::FULL, Filled(Qt::white));
    EXPECT_EQ(ShownColor(model, 0), white);

    // A new icon size makes the icons again.
    model.setData({}, QSize(8, 6), ModelFilePreview::IconSizeRole);
    // The size is the same 8 by 6 as before, yet setting it drops even the finished white preview,
    // so the row waits in blue and is asked for once more.
    EXPECT_EQ(ShownColor(model, 0), blue);
    EXPECT_EQ(manager.requests.count(path), 1u);
}

} // namespace
} // namespace Zantro::Varnel

#include "FileBandTest.moc"
