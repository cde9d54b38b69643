/*
 * Follows session folders on disk through their life: created and locked on opening a file, then
 * kept, restored or deleted as other files are opened, controllers pushed and popped, or the
 * program ends. Much of the clean-up happens when the provider is destroyed, so many tests put it
 * in a block of its own and look at the folders afterwards. Its first constructor argument decides
 * whether sessions are kept beyond their file's time as the current one. Locks are probed from a
 * second process with flock, and the crash test runs this very executable again as a child that
 * kills itself.
 */
#include "WorkspaceTestSupport.h"

#include <VarnelUtil/UI/ProgressBar/ProgressBar.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/PathUtils.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProviderCache.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/Settings.h>

#include <Paramstore/SettingsEffectFlip.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <cstdlib>

namespace Zantro::Varnel {
namespace {

using PictureCore::IPictureCore;

boost::intrusive_ptr<PictureCore::IEffectSettings> Flip()
{
    return PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false));
}

// Whether a second process can take the lock without waiting.
bool LockIsFree(const QString& lockFile)
{
    // With -n flock fails at once if the lock is taken, so exit code 0 means it was free. flock
    // creates a lock file that is missing, so tests check that the file exists before they probe
    // it.
    return QProcess::execute("flock", {"-n", lockFile, "true"}) == 0;
}

// Holds the lock file with util-linux flock in a second process, as another running program would,
// until it is killed. It waits for the lock rather than give up, since a LockIsFree probe may hold
// it for a moment, and says when it has it: the wait has no time bound to miss under load.
class LockHolder
{
public:
    explicit LockHolder(const QString& lockFile)
    {
        // The shell prints its line once flock has the lock, then becomes cat, which waits on the
        // open input pipe and so keeps the lock.
        process.start("flock", {lockFile, "sh", "-c", "echo held && exec cat"});
        // Ends when a whole line can be read, or when the process is gone and waitForReadyRead
        // returns false.
        while (!process.canReadLine() && process.waitForReadyRead(-1)) {
        }
    }
    ~LockHolder()
    {
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
};

// Gives the tests the push and pop signals; the provider is reached through the connector IDs and
// not called directly.
class Stack : public QObject
{
    Q_OBJECT
public:
    Stack()
    {
        Util::ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::PUSH_WORKSPACECONTROLLER, this,
                                                &Stack::push, false);
        Util::ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::POP_WORKSPACECONTROLLER, this,
                                                &Stack::pop, false);
    }
signals:
    void push();
    void pop();
};

class SessionFoldersTest : public Testing::WorkspaceTest
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("flock").isEmpty())
            GTEST_SKIP() << "util-linux flock is not installed";
    }

    // Without a session id the provider chooses the session; with one it reads that session back.
    boost::intrusive_ptr<IPictureCore> Open(WorkspaceControllerProvider& provider, const std::string& path,
                                            const std::string& sessionId = "")
    {
        return provider.GetCore(ioPath(path), sessionId, QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    }
    QString LockOf(const boost::intrusive_ptr<IPictureCore>& engine) const
    {
        return Sessions() + QString::fromStdString(engine->GetIO().GetSessionId()) + "/lock";
    }
    // The generated name is what makes the clean-up see a session here; a folder with another
    // name, such as keep-me below, is left alone.
    QString MakeSessionFolder() const
    {
        const QString folder = Sessions() + QString::fromStdString(GenerateSessionName());
        QDir().mkpath(folder);
        QFile(folder + "/state").open(QIODevice::WriteOnly);
        return folder;
    }
};

TEST_F(SessionFoldersTest, TheCurrentSessionIsLockedAndReleasedWhenAnotherFileBecomesCurrent)
{
    for (const bool edited : {false, true}) {
        WorkspaceControllerProvider provider(false, nullptr, false);
        const std::string pathA = WriteImage("a.png", 16, 16);
        const auto a = Open(provider, pathA);
        const QString lockA = LockOf(a);
        // Must come before the probe, which would create the file itself.
        ASSERT_TRUE(QFileInfo::exists(lockA));
        EXPECT_FALSE(LockIsFree(lockA));
        if (edited)
            a->ApplyEffect(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)),
                           {});

        // Opening b takes the current place from a, and that is what removes a's lock file.
        const auto b = Open(provider, WriteImage("b.png", 16, 16));
        EXPECT_FALSE(QFileInfo::exists(lockA)) << "edited " << edited;
        EXPECT_FALSE(LockIsFree(LockOf(b)));
        // Unedited, the engine and its folder stay for a return to the file; edited, both go.
        EXPECT_EQ(QFileInfo::exists(QFileInfo(lockA).path()), !edited);
        EXPECT_EQ(provider.GetCache().Get(pathA) == a, !edited);
        if (!edited) {
            // Compares pointers: the cached engine itself comes back, not a new one for the same
            // file.
            EXPECT_EQ(Open(provider, pathA), a) << "the return finds the engine";
            EXPECT_FALSE(LockIsFree(lockA)) << "and locks its session again";
        }
    }
}

TEST_F(SessionFoldersTest, AnEngineLeavingTheCacheTakesItsFolderWithIt)
{
    WorkspaceControllerProvider provider(false, nullptr, false);
    const std::string pathA = WriteImage("a.png", 16, 16);
    const auto a = Open(provider, pathA);
    const QString folderA = QFileInfo(LockOf(a)).path();
    const std::string pathB = WriteImage("b.png", 16, 16);
    Open(provider, pathB);
    ASSERT_TRUE(QFileInfo::exists(folderA));
    // The trim of the loading thread when a's file is no longer wanted.
    provider.GetCache().Shrink(0, {pathB});
    // The test still holds a reference to the engine, so it is leaving the cache that removes the
    // folder, not the engine's end.
    EXPECT_FALSE(provider.GetCache().Get(pathA));
    EXPECT_FALSE(QFileInfo::exists(folderA));
}

TEST_F(SessionFoldersTest, KeepingSessionsReleasesOnlyTheLock)
{
    // With sessions kept, a change of file removes the lock file and leaves folder and engine in
    // place.
    WorkspaceControllerProvider provider(true, nullptr, false);
    const std::string pathA = WriteImage("a.png", 16, 16);
    const auto a = Open(provider, pathA);
    const QString lockA = LockOf(a);
    Open(provider, WriteImage("b.png", 16, 16));
    EXPECT_FALSE(QFileInfo::exists(lockA));
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(lockA).path()));
    EXPECT_EQ(provider.GetCache().Get(pathA), a);
}

TEST_F(SessionFoldersTest, ExitCleanupKeepsLockedCurrentAndForeignFolders)
{
    // Four candidates for the clean-up: a session without a lock file, one locked by another
    // process, one whose lock file nobody holds, and a folder that is no session. The first and
    // the third must go.
    const QString stale = MakeSessionFolder();
    const QString heldElsewhere = MakeSessionFolder();
    const QString unlockedWithLockFile = MakeSessionFolder();
    QFile(unlockedWithLockFile + "/lock").open(QIODevice::WriteOnly);
    const QString notASession = Sessions() + "keep-me";
    QDir().mkpath(notASession);
    QFile(heldElsewhere + "/lock").open(QIODevice::WriteOnly);
    // Declared outside the provider's block, so the lock is still held while the provider's
    // destructor cleans up.
    LockHolder holder(heldElsewhere + "/lock");
    ASSERT_FALSE(LockIsFree(heldElsewhere + "/lock"));

    std::string currentSession;
    QString currentFolder;
    {
        WorkspaceControllerProvider provider(false, nullptr, false);
        const auto engine = Open(provider, WriteImage("a.png", 16, 16));
        currentSession = engine->GetIO().GetSessionId();
        currentFolder = QFileInfo(LockOf(engine)).path();
    }
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_FALSE(QFileInfo::exists(unlockedWithLockFile));
    EXPECT_TRUE(QFileInfo::exists(heldElsewhere));
    EXPECT_TRUE(QFileInfo::exists(notASession));
    EXPECT_TRUE(QFileInfo::exists(currentFolder));
    EXPECT_FALSE(QFileInfo::exists(currentFolder + "/lock"));
    // The id of the session that was current at exit is stored in the settings and matches the one
    // folder kept for this run.
    EXPECT_EQ(Settings().GetString(
                  PictureUtil::Settings::Name(PictureCore::Settings::SESSION, PictureCore::Settings::ID, ""), ""),
              currentSession);
}

TEST_F(SessionFoldersTest, WithoutLastSessionTheCurrentFolderGoesAtExit)
{
    Settings().SetBool(PictureUtil::Settings::SHOW_LAST_SESSION, false);
    QString currentFolder;
    {
        WorkspaceControllerProvider provider(false, nullptr, false);
        // The reference to the engine ends with this statement, so the test does not keep the
        // engine alive past the provider.
        currentFolder = QFileInfo(LockOf(Open(provider, WriteImage("a.png", 16, 16)))).path();
        ASSERT_TRUE(QFileInfo::exists(currentFolder));
    }
    EXPECT_FALSE(QFileInfo::exists(currentFolder));
}

// The window saves the session as it closes and does not wait for the write: the cache waits
// before it lets the folder go. Kept, the folder holds every edit once the cache is gone; not
// kept, it is gone and the write does not bring it back.
TEST_F(SessionFoldersTest, ASessionWriteStillRunningAtExitEndsBeforeTheFolderIsLetGo)
{
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "last session kept" : "last session not kept");
        Settings().SetBool(PictureUtil::Settings::SHOW_LAST_SESSION, kept);
        // Lives outside the block so that it outlasts the provider and its cache; a late write by
        // the engine would then show after the reset below.
        boost::intrusive_ptr<IPictureCore> engine;
        QString folder;
        {
            WorkspaceControllerProvider provider(false, nullptr, false);
            // Large enough that the write of the edits takes a while.
            engine = Open(provider, WriteImage(kept ? "a.png" : "b.png", 900, 900));
            folder = QFileInfo(LockOf(engine)).path();
            for (int edit = 0; edit < 3; ++edit)
                engine->ApplyEffect(Flip(), {});
            // There is no FlushSession here on purpose: the write may still be running when the
            // block ends.
            engine->GetIO().SaveSession();
        }
        if (kept) {
            EXPECT_FALSE(QFileInfo::exists(folder + "/lock"));
            QFile manifest(folder + "/manifest.json");
            ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
            // Three edits and the picture as opened make four states.
            EXPECT_EQ(QJsonDocument::fromJson(manifest.readAll()).object()["states"].toArray().size(), 4);
        }
        // The engine's last reference goes after the cache's: anything still written lands now.
        engine.reset();
        EXPECT_EQ(QFileInfo::exists(folder), kept);
    }
}

TEST_F(SessionFoldersTest, PushSavesTheSessionAndPopReopensItInTheSameSession)
{
    WorkspaceControllerProvider provider(false, nullptr, false);
    Stack stack;
    QSignalSpy opened(&provider, &WorkspaceControllerProvider::openFile);
    const std::string pathA = WriteImage("a.png", 16, 16);
    auto a = Open(provider, pathA);
    a->ApplyEffect(Flip(), {});
    const std::string sessionA = a->GetIO().GetSessionId();
    const auto flipped = a->GetCurrentImage();
    // Drops the test's own reference, so that it does not hold the engine past the push.
    a.reset();

    emit stack.push();
    EXPECT_FALSE(provider.GetCache().Get(pathA));
    Open(provider, WriteImage("b.png", 16, 16));
    // The session is edited and no longer current, which would normally cost it its folder; being
    // pushed is what saves it.
    EXPECT_TRUE(QFileInfo::exists(Sessions() + QString::fromStdString(sessionA)));

    emit stack.pop();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString().toStdString(), pathA);
    // No session id is passed: after the pop the provider itself knows which session belongs to
    // this path.
    const auto again = Open(provider, pathA);
    EXPECT_EQ(again->GetIO().GetSessionId(), sessionA);
    EXPECT_TRUE(again->CanUndo());

    // Nothing is left to pop, so no second file is announced.
    emit stack.pop();
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(SessionFoldersTest, SavedSessionsSurviveTheRunAndVanishedOnesAreDropped)
{
    const std::string pathA = WriteImage("a.png", 16, 16);
    std::string sessionA;
    {
        WorkspaceControllerProvider provider(true, nullptr, false);
        auto a = Open(provider, pathA);
        a->ApplyEffect(Flip(), {});
        sessionA = a->GetIO().GetSessionId();
        Open(provider, WriteImage("b.png", 16, 16));
    }
    const std::string listKey =
        PictureUtil::Settings::Name(PictureCore::Settings::SESSION, PictureCore::Settings::ID_LIST, "");
    EXPECT_NE(Settings().GetString(listKey, "").find(sessionA), std::string::npos);
    {
        // A new provider, as in the next run: it knows the session from the stored list before any
        // file is opened.
        WorkspaceControllerProvider provider(true, nullptr, false);
        EXPECT_EQ(provider.GetCache().GetSessionId(pathA), sessionA);
    }
    // With the folder gone the id leads nowhere. The next provider must not offer it, and must
    // also take it out of the stored list.
    QDir(Sessions() + QString::fromStdString(sessionA)).removeRecursively();
    {
        WorkspaceControllerProvider provider(true, nullptr, false);
        EXPECT_EQ(provider.GetCache().GetSessionId(pathA), "");
    }
    EXPECT_EQ(Settings().GetString(listKey, "").find(sessionA), std::string::npos);
}

// Child side of the crash test: edits, saves the session, and dies without any clean-up.
TEST_F(SessionFoldersTest, CrashChild)
{
    // The variable is set by the parent test alone, so in a normal run this test skips itself and
    // does not kill the test program.
    const char* folder = std::getenv("WORKSPACE_CRASH_FOLDER");
    if (!folder)
        GTEST_SKIP() << "runs only as the child of CrashAfterSessionSaveRestoresTheEdits";
    // The services must point to the parent's folder before the provider is created, so that the
    // session lands where the parent will look for it.
    services.Services().temporaryFilesDir = QString(folder) + "/temp";
    services.Apply();
    WorkspaceControllerProvider provider(false, nullptr, false);
    auto engine = Open(provider, std::string(folder) + "/photo.png");
    engine->ApplyEffect(Flip(), {});
    engine->GetIO().SaveSession();
    // Waits for the write to finish; the kill below would otherwise cut it short.
    engine->GetIO().FlushSession();
    printf("SESSION=%s\n", engine->GetIO().GetSessionId().c_str());
    // SIGKILL leaves no time to empty the output buffer, and the parent needs this line to learn
    // the session id.
    fflush(stdout);
    std::raise(SIGKILL);
}

TEST_F(SessionFoldersTest, CrashAfterSessionSaveRestoresTheEdits)
{
    const std::string path = WriteImage("photo.png", 20, 12);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WORKSPACE_CRASH_FOLDER", Folder());
    child.setProcessEnvironment(environment);
    // Starts this same test program, limited to the child test.
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SessionFoldersTest.CrashChild"});
    ASSERT_TRUE(child.waitForFinished(60000));
    // Confirms that the child died from the signal, so no destructor had a chance to tidy up or
    // save.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    const int at = output.indexOf("SESSION=");
    ASSERT_GE(at, 0) << output.toStdString();
    // Skips the 8 characters of "SESSION=" and takes the rest of that line: "SESSION=abc" followed
    // by more output gives "abc". The test framework prints lines of its own, hence the search.
    const std::string sessionId = output.mid(at + 8).section('\n', 0, 0).trimmed().toStdString();

    WorkspaceControllerProvider provider(false, nullptr, false);
    const auto restored = Open(provider, path, sessionId);
    EXPECT_EQ(restored->GetIO().GetSessionId(), sessionId);
    EXPECT_TRUE(restored->CanUndo());
    // Both pictures are converted to the same format, since QImage compares unequal when formats
    // differ.
    const QImage shown =
        Util::ImageUtils().FrameToImage(restored->GetCurrentImage()).convertToFormat(QImage::Format_RGB32);
    const QImage original = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(shown, original);
    // Either axis will do; what counts is that the edit came back, not which flag means which
    // direction.
    EXPECT_TRUE(shown == original.mirrored(true, false) || shown == original.mirrored(false, true));
}

// Reading a session back runs beside the window's thread, whose timers go on firing, and brings
// every state back for undo and redo.
TEST_F(SessionFoldersTest, ARestoreLetsTheWindowGoOnAndBringsEveryStateBack)
{
    const std::string path = WriteImage("photo.png", 1500, 1000);
    const auto shown = [](const boost::intrusive_ptr<IPictureCore>& engine) {
        return Util::ImageUtils().FrameToImage(engine->GetCurrentImage()).convertToFormat(QImage::Format_RGB32);
    };
    std::vector<QImage> states;
    std::string sessionId;
    {
        WorkspaceControllerProvider provider(false, nullptr, false);
        auto engine = Open(provider, path);
        states.push_back(shown(engine));
        // The axis alternates, so the states are the original, one flip, both flips and the other
        // flip alone. No two are the same unless the picture is symmetric, and a wrong state would
        // be noticed.
        for (const bool horizontal : {true, false, true}) {
            engine->ApplyEffect(
                PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(horizontal, !horizontal)),
                {});
            states.push_back(shown(engine));
        }
        engine->GetIO().SaveSession();
        engine->GetIO().FlushSession();
        sessionId = engine->GetIO().GetSessionId();
    }

    WorkspaceControllerProvider provider(false, nullptr, false);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // A timer with interval 0 fires on each pass of the event loop, so a count above 0 proves that
    // events were handled during the open.
    timer.start(0);
    const auto restored = Open(provider, path, sessionId);
    timer.stop();
    EXPECT_GT(ticks, 0) << "the window's thread stood still while the session was read";

    // The history counts the edits, so it is one less than the four states.
    ASSERT_EQ(restored->GetHistoryCount(), 3);
    EXPECT_EQ(shown(restored), states.back());
    // The restored engine stands at state 3. Undo goes through 2, 1 and 0, and the loop after it
    // returns through 1, 2 and 3.
    for (int index = 2; index >= 0; --index) {
        restored->Undo();
        EXPECT_EQ(shown(restored), states[std::size_t(index)]) << "undone to " << index;
    }
    for (std::size_t index = 1; index < states.size(); ++index) {
        restored->Redo();
        EXPECT_EQ(shown(restored), states[index]) << "redone to " << index;
    }
}

// A large photo is decoded beside the window's thread too, whose timers go on firing; a small
// one on the calling thread, where nothing else runs meanwhile.
TEST_F(SessionFoldersTest, ALargeFileIsReadBesideTheWindowAndASmallOneInPlace)
{
    {
        WorkspaceControllerProvider provider(false, nullptr, false);
        const std::string small = WriteImage("small.png", 200, 100);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(0);
        Open(provider, small);
        // The timer was due the whole time, so a single pass of the event loop during the open
        // would have counted.
        EXPECT_EQ(ticks, 0) << "no event ran during a small picture's open";
    }
    const std::string path = WriteImage("photo.png", 2500, 2000);
    WorkspaceControllerProvider provider(false, nullptr, false);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    const auto engine = Open(provider, path);
    timer.stop();
    EXPECT_GT(ticks, 0) << "the window's thread stood still while the file was read";
    EXPECT_EQ(engine->GetIO().GetInputCodec().GetWidth(), 2500u);
}

// The user cancels on the progress display while a large photo is read: the open ends as
// cancelled, and neither its engine nor its session folder is kept.
TEST_F(SessionFoldersTest, ACancelDuringAFilesReadKeepsNothingOfIt)
{
    const std::string path = WriteImage("large.png", 6000, 4000);
    WorkspaceControllerProvider provider(false, nullptr, false);
    // Taken after the provider is set up and before the open, so a difference at the end can come
    // just from the cancelled file.
    const QStringList foldersBefore = QDir(Sessions()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    bool cancelled = false;
    QTimer user;
    // Plays the user: it fires in the event loop that runs during the read and looks for a visible
    // progress display among the top-level windows. The flag makes sure the display is rejected
    // once.
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* display = qobject_cast<ProgressBar*>(widget); display && display->isVisible() && !cancelled) {
                display->reject();
                cancelled = true;
            }
    });
    user.start(5);
    bool thrown = false;
    try {
        Open(provider, path);
    } catch (const LongOperationCancelled&) {
        thrown = true;
    }
    user.stop();
    // On a fast machine the display may not come up in time; nothing was cancelled then, and the
    // checks below would have no meaning.
    if (!cancelled)
        GTEST_SKIP() << "the photo was read before the progress display came up";
    EXPECT_TRUE(thrown) << "the open went on after its cancel";
    EXPECT_FALSE(provider.GetCache().Get(GetPlatformFileName(path)));
    // The same list as before: the folder of the cancelled session is gone and no other folder was
    // touched.
    EXPECT_EQ(QDir(Sessions()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), foldersBefore);
}

} // namespace
} // namespace Zantro::Varnel

#include "SessionFoldersTest.moc"
