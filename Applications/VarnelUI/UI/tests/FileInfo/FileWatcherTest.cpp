/*
 * Tests the two watchers that supply the list of photos around the open one: one reads the photo's
 * folder, the other takes its list from a sibling application. A watcher gets its client first and
 * the workspace controller second, and then reports the list, the index and the button states,
 * which a Recorder keeps for the expectations. Folder tests change real files and wait, because
 * the changes are reported later. The factory keeps its choice of watcher for the whole process,
 * so the tests that depend on that choice release it first.
 */
#include "FileTestSupport.h"

#include <VarnelUI/Engine/Application/FileWatcher/FilePosition.h>
#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherDeleter.h>
#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherFactory.h>
#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherList.h>
#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherPath.h>
#include <VarnelUI/Engine/Application/FileWatcher/IFileWatcherCallback.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <TestSupport/WaitUntil.h>

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

using Zantro::Testing::WaitUntil;

// Records what the watcher tells its clients and answers folder changes as the strip does.
class Recorder : public QObject, public IFileWatcherCallback
{
public:
    // Without a watcher the recorder only listens and answers no folder change.
    explicit Recorder(IFileWatcher* watcher = nullptr) : watcher(watcher) {}

    void OnWatcherCreated(QObject* created) override
    {
        // The folder watcher hands out its QFileSystemWatcher here, and this connection is what
        // turns a changed directory into an Update. Other objects are ignored. With the recorder
        // as context, the connection ends when the recorder is destroyed.
        if (auto* folder = qobject_cast<QFileSystemWatcher*>(created); folder && watcher)
            connect(folder, &QFileSystemWatcher::directoryChanged, this, [this] { watcher->Update(true); });
    }
    void SetNavigationEnabled(bool enabled) override { navigation = enabled; }
    void SetDeleteEnabled(bool enabled) override { deletable = enabled; }
    void SetDeleteVisible(bool visible) override { deleteVisible = visible; }
    void OnFileListChanged(const std::vector<std::string>& list, int currentIndex) override
    {
        files = list;
        index = currentIndex;
        // Counts announcements, not differences, so a test can tell that an unchanged list was not
        // sent again.
        ++lists;
    }
    void OnFileIndexChanged(int currentIndex) override { index = currentIndex; }

    IFileWatcher* watcher;
    std::vector<std::string> files;
    int index = -1;
    int lists = 0;
    bool navigation = false;
    bool deletable = false;
    // Starts as true so that the false expected of the list watcher can only come from a call.
    bool deleteVisible = true;
};

class FileWatcherTest : public Testing::FileTest
{
protected:
    // Makes an empty file, which is enough where only the name is listed. Photos that a controller
    // opens come from WritePhoto.
    QString Touch(const QString& name) const
    {
        const QString path = Folder() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        return path;
    }
    // Strips the folders, so expected lists do not depend on where the test's folder lies.
    static std::vector<std::string> Names(const std::vector<std::string>& paths)
    {
        std::vector<std::string> names;
        for (const std::string& path : paths)
            names.push_back(QFileInfo(QString::fromStdString(path)).fileName().toStdString());
        return names;
    }
    static std::string Native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

    // A watcher and the client that records what it says, following the photo `open` opened.
    struct Watching
    {
        Watching(FileWatcherTest& test, const QString& open)
        {
            // The client is added before the controller is set, so that the first list and index
            // already reach it.
            watcher.AddCallback(&client);
            controller = test.Open(open);
            watcher.SetWorkspaceController(controller);
        }
        // Runs while both members still exist, so the watcher is not left with a pointer to a
        // destroyed client.
        ~Watching() { watcher.RemoveCallback(&client); }

        // Declared before the client, which takes its address.
        FileWatcherPath watcher;
        Recorder client{&watcher};
        std::shared_ptr<IWorkspaceController> controller;
    };
};

// Digits compare as numbers and case is ignored: IMG_9 comes before IMG_10, and img_11 after both.
// Equal numbers put the one with fewer zeros first, as 7 before 07. Files of other types and the
// subfolder's photo are left out, while the hidden photo stays.
TEST_F(FileWatcherTest, ListsTheFolderInNaturalOrder)
{
    for (const char* name :
         {"IMG_9.jpg", "IMG_10.jpg", "img_11.png", "IMG_0010.jpg", "notes.txt", "IMG_2.jpg", "photo.jpg", "photo0.jpg",
          "photo1.jpg", "7.jpg", "07.jpg", "album.zpp", "noext", ".hidden.jpg", "sub/IMG_1.jpg"})
        Touch(QString("folder/") + name);
    const std::vector<std::string> expected = {"7.jpg",     "07.jpg",     ".hidden.jpg",  "IMG_2.jpg",
                                               "IMG_9.jpg", "IMG_10.jpg", "IMG_0010.jpg", "img_11.png",
                                               "photo.jpg", "photo0.jpg", "photo1.jpg"};
    EXPECT_EQ(Names(FileWatcherPath::ReadFolder(Folder() + "/folder")), expected);
}

TEST_F(FileWatcherTest, NamesThatCompareEqualAreAllListedAndTheOpenOneIsFoundByItsOwnCase)
{
    Touch("twins/IMG_1.jpg");
    Touch("twins/IMG_1.JPG");
    // Twenty digits, beyond the signed 64-bit range, and different only in the last one: both
    // names must stay in the list and in order.
    Touch("twins/a12345678901234567890.jpg");
    Touch("twins/a12345678901234567891.jpg");
    const QString open = WritePhoto("twins/img_1.jpg");
    // A FIFO named like a photo is never opened: reading it would block.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Folder() + "/twins/pipe.jpg").constData(), 0600), 0);

    Watching watching(*this, open);
    FileWatcherPath& watcher = watching.watcher;
    Recorder& client = watching.client;
    const std::vector<std::string> expected = {"a12345678901234567890.jpg", "a12345678901234567891.jpg", "IMG_1.JPG",
                                               "IMG_1.jpg", "img_1.jpg"};
    EXPECT_EQ(Names(client.files), expected);
    // Entries 2 and 3 differ from the open name only by case; the index must be that of the exact
    // spelling.
    EXPECT_EQ(client.index, 4);
    EXPECT_EQ(watcher.GetCurrentIndex(), 4);
    EXPECT_TRUE(client.navigation);
    EXPECT_TRUE(client.deletable);
    // Wrapping around both ends.
    EXPECT_EQ(QFileInfo(QString::fromStdString(watcher.GetNext())).fileName(), "a12345678901234567890.jpg");
    // From index 4 of five entries, next is 0 and previous is 3. GetNext only looks ahead: had it
    // moved the index to 0, the previous name would be img_1.jpg.
    EXPECT_EQ(QFileInfo(QString::fromStdString(watcher.GetPrev())).fileName(), "IMG_1.jpg");
}

// An exact match wins wherever it stands, so /p/img_1.jpg gives 2. Otherwise the first match that
// ignores case is taken: /p/Img_1.Jpg gives 0. The folder's case counts as well, which is why
// /P/img_1.jpg gives 0 and not 2, and accented letters fold like plain ones.
TEST(FilePosition, TheSameSpellingWinsAndAnotherCaseIsFoundOtherwise)
{
    const std::vector<std::string> files = {"/p/IMG_1.JPG", "/p/IMG_1.jpg", "/p/img_1.jpg", "/p/Été.jpg"};
    const struct
    {
        const char* path;
        int position;
    } cases[] = {
        {"/p/img_1.jpg", 2}, {"/p/IMG_1.jpg", 1},  {"/p/Img_1.Jpg", 0},
        {"/p/éTÉ.JPG", 3},   {"/p/IMG_2.jpg", -1}, {"/P/img_1.jpg", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFilePosition(files, c.path), c.position) << c.path;
    EXPECT_EQ(FindFilePosition({}, "/p/a.jpg"), -1);
}

TEST_F(FileWatcherTest, TheOnlyPhotoOfItsFolderGivesNothingToNavigate)
{
    const QString open = WritePhoto("alone/only.jpg");
    Watching watching(*this, open);
    Recorder& client = watching.client;
    EXPECT_EQ(client.files, std::vector<std::string>{Native(open)});
    EXPECT_FALSE(client.navigation);
    EXPECT_EQ(client.index, 0);
}

TEST_F(FileWatcherTest, FollowsFilesAddedAndTheFolderRemoved)
{
    const QString open = WritePhoto("watched/IMG_1.jpg");
    Touch("watched/IMG_3.jpg");
    Watching watching(*this, open);
    FileWatcherPath& watcher = watching.watcher;
    Recorder& client = watching.client;
    ASSERT_EQ(Names(client.files), (std::vector<std::string>{"IMG_1.jpg", "IMG_3.jpg"}));

    Touch("watched/IMG_2.jpg");
    // The folder change is reported some time after the file appears, hence the wait.
    EXPECT_TRUE(WaitUntil([&] { return client.files.size() == 3; }, 5000));
    EXPECT_EQ(Names(client.files), (std::vector<std::string>{"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"}));

    // A change that leaves the list as it was is not announced again.
    const int lists = client.lists;
    // Called directly with the folder unchanged, so a new announcement could only be a repeated
    // list.
    watcher.Update(true);
    EXPECT_EQ(client.lists, lists);

    ASSERT_TRUE(QDir(Folder() + "/watched").removeRecursively());
    EXPECT_TRUE(WaitUntil([&] { return client.files.empty(); }, 5000));
    EXPECT_FALSE(client.navigation);
}

TEST_F(FileWatcherTest, TheHighlightFollowsASaveAsIntoTheFolder)
{
    const QString open = WritePhoto("band/IMG_1.jpg");
    Touch("band/IMG_2.jpg");
    Watching watching(*this, open);
    FileWatcherPath& watcher = watching.watcher;
    Recorder& client = watching.client;
    const auto& controller = watching.controller;
    ASSERT_EQ(client.index, 0);

    // The first name adds a file to the folder, the second overwrites one already listed, so the
    // highlight must move both with and without a change of the list.
    for (const char* name : {"IMG_3.jpg", "IMG_2.jpg"}) {
        SCOPED_TRACE(name);
        const QString target = Folder() + "/band/" + name;
        ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(target)),
                  PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
        watcher.NotifyFileSaved(target);
        EXPECT_TRUE(WaitUntil(
            [&] {
                // Checks the index against the list before using it, since the condition also runs
                // while the list is still being updated.
                return client.index >= 0 && std::size_t(client.index) < client.files.size() &&
                       client.files[std::size_t(client.index)] == Native(target);
            },
            5000));
    }
}

// Stands for the inter-process link: the sibling's list and its added files.
class Link : public QObject
{
    Q_OBJECT
public:
    Link()
    {
        // Registered under the same identifiers as the real link, so the watcher receives these
        // signals without knowing their source.
        Util::ObjectsConnector::RegisterEmitter(IPC::IObjectsConnectorID::SEND_FILE_LIST, this, &Link::sendFileList);
        Util::ObjectsConnector::RegisterEmitter(IPC::IObjectsConnectorID::SEND_FILE, this, &Link::sendFile);
        Util::ObjectsConnector::RegisterReceiver(IPC::IObjectsConnectorID::CHECK_CONNECTION, this,
                                                 &Link::OnCheckConnection);
    }
signals:
    void sendFileList(const QStringList& files);
    void sendFile(const QString& reference, const QString& added);

public slots:
    // Answers the connection query: application 1 is connected, and other numbers are not.
    void OnCheckConnection(int application, bool& connected) { connected = application == 1; }
};

TEST_F(FileWatcherTest, TheListWatcherShowsTheSiblingsListAndOffersNoDeletion)
{
    const QString open = WritePhoto("sibling/b.jpg");
    Link link;
    // With the sibling linked, the process's watcher is the list watcher.
    {
        // Releases a watcher chosen by an earlier test, so that the factory chooses again while
        // the link answers.
        FileWatcherDeleter release;
    }
    const auto watcher = FileWatcherFactory().GetFileWatcher();
    ASSERT_NE(std::dynamic_pointer_cast<FileWatcherList>(watcher), nullptr);
    Recorder client;
    watcher->AddCallback(&client);
    const auto controller = Open(open);
    watcher->SetWorkspaceController(controller);

    const QString a = Folder() + "/sibling/a.jpg";
    // a.jpg was never created on disk; the watcher shows the sibling's list as it was sent.
    emit link.sendFileList({a, open});
    EXPECT_EQ(client.files, (std::vector<std::string>{Native(a), Native(open)}));
    EXPECT_EQ(client.index, 1);
    EXPECT_TRUE(client.navigation);
    EXPECT_FALSE(client.deletable);
    EXPECT_FALSE(client.deleteVisible);
    EXPECT_FALSE(watcher->CanDeleteFiles(open));

    const int lists = client.lists;
    // Neither the same list nor a file that is already in it may cause another announcement.
    emit link.sendFileList({a, open});
    emit link.sendFile(a, open);
    EXPECT_EQ(client.lists, lists);

    const QString c = Folder() + "/sibling/c.jpg";
    const QString d = Folder() + "/sibling/d.jpg";
    // A new file goes right after its reference: c follows a and moves the open photo from index 1
    // to 2. A reference that is not in the list puts the file at the end, as with d.
    emit link.sendFile(a, c);
    emit link.sendFile(Folder() + "/elsewhere.jpg", d);
    EXPECT_EQ(client.files, (std::vector<std::string>{Native(a), Native(c), Native(open), Native(d)}));
    EXPECT_EQ(client.index, 2);
    // The client is a local object, while the watcher may be kept by the factory beyond this test.
    watcher->RemoveCallback(&client);
}

TEST_F(FileWatcherTest, WithoutASiblingTheFolderWatcherIsChosenOnceForTheRun)
{
    {
        FileWatcherDeleter release;
    }
    const auto first = FileWatcherFactory().GetFileWatcher();
    EXPECT_NE(std::dynamic_pointer_cast<FileWatcherPath>(first), nullptr);
    // A sibling that appears after the choice does not change it.
    Link link;
    EXPECT_EQ(FileWatcherFactory().GetFileWatcher(), first);
}

} // namespace
} // namespace Zantro::Varnel

#include "FileWatcherTest.moc"
