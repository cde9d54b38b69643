/*
 * Runs real transfers against a loopback server and checks result codes, where files land, which
 * addresses are allowed and how managers share the transfer limit. The fixture points its manager
 * at a temporary root, and Fetch turns the asynchronous completion signal into a return value by
 * waiting for it. Automatic removal is off, so the folders under the root show what a transfer
 * left there.
 */
#include "LoopbackServer.h"

#include <ZQtDownloadManager/DownloadManager.h>

#include <TestSupport/LogCapture.h>
#include <TestSupport/WaitUntil.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using Zantro::Download::DownloadManager;

namespace {

// What DownloadComplete reported, with the file read while the signal was being handled. The
// initial -1 is no Result value, so it shows that no signal came.
struct Completion
{
    int code = -1;
    QString path;
    QByteArray content;
};

class DownloadManagerTest : public ::testing::Test
{
protected:
    DownloadManagerTest()
    {
        manager_.SetTemporaryRoot(root_.path());
        manager_.SetAutoRemoveTemporaryFiles(false);
        // Bounds the wait for the address that hangs to about a second and a half.
        manager_.SetTimeout(1500);
    }

    Completion Fetch(const QUrl& url, const QString& name = {})
    {
        Completion done;
        bool finished = false;
        auto connection = QObject::connect(&manager_, &DownloadManager::DownloadComplete,
                                           [&](int code, const QUrl&, const QString& path) {
                                               done.code = code;
                                               done.path = path;
                                               QFile file(path);
                                               if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
                                                   done.content = file.readAll();
                                               finished = true;
                                           });
        manager_.Download(url, name);
        // EXPECT and not ASSERT, which returns without a value and so does not compile in a
        // function that returns one. After a time-out the caller gets code -1.
        EXPECT_TRUE(Zantro::Testing::WaitUntil([&] { return finished; }));
        // The handler refers to locals of this call, so a signal after the return would write to
        // dead variables.
        QObject::disconnect(connection);
        return done;
    }

    QStringList Folders() const { return QDir(root_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

    // Members are destroyed in reverse order: the manager goes first and clears its folders while
    // the root and the server still exist.
    QTemporaryDir root_;
    LoopbackServer server_;
    DownloadManager manager_;
};

TEST_F(DownloadManagerTest, CompleteFileLandsInAFolderOfItsOwnNamedFromTheAddress)
{
    server_.Serve("/models/model.onnx.zip", {200, "payload"});
    const Completion first = Fetch(server_.Url("/models/model.onnx.zip"));
    const Completion second = Fetch(server_.Url("/models/model.onnx.zip"));
    EXPECT_EQ(first.code, DownloadManager::Success);
    EXPECT_EQ(first.content, "payload");
    EXPECT_EQ(QFileInfo(first.path).fileName(), "model.onnx.zip");
    // Two steps up from the file must be the root, so the file lies exactly one folder below it.
    EXPECT_EQ(QFileInfo(QFileInfo(first.path).absolutePath()).absolutePath(), root_.path());
    EXPECT_NE(QFileInfo(first.path).absolutePath(), QFileInfo(second.path).absolutePath());
}

TEST_F(DownloadManagerTest, FailuresReportTheirCodeAndLeaveNothingBehind)
{
    manager_.SetMaxSize(1000);
    manager_.SetMaxRedirects(2);
    server_.Serve("/truncated", {200, "short", 100});
    server_.Serve("/large", {200, QByteArray(2000, 'x')});
    // Points at itself: with a limit of 2 a third redirect is one too many. The manager's own
    // count and Qt's limit both lead to the same code.
    server_.Serve("/loop", {302, {}, -1, "/loop"});
    // Plain http to a host that is not loopback: the manager aborts in its redirect handler,
    // before it would allow Qt to follow.
    server_.Serve("/away", {302, {}, -1, "http://example.com/file"});
    server_.Serve("/error", {500, "boom"});
    server_.Serve("/hang", {200, {}, -1, {}, true});

    const std::vector<std::pair<QString, int>> cases = {
        {"/missing", DownloadManager::HttpError},     {"/error", DownloadManager::HttpError},
        {"/truncated", DownloadManager::Truncated},   {"/large", DownloadManager::TooLarge},
        {"/loop", DownloadManager::TooManyRedirects}, {"/away", DownloadManager::RefusedAddress},
        {"/hang", DownloadManager::TimedOut},
    };
    for (const auto& [path, code] : cases) {
        const Completion done = Fetch(server_.Url(path));
        EXPECT_EQ(done.code, code) << path.toStdString();
        EXPECT_TRUE(done.path.isEmpty()) << path.toStdString();
        // The manager removes the folder before it reports a failure, so no further wait is
        // needed.
        EXPECT_TRUE(Folders().isEmpty()) << path.toStdString();
    }
}

TEST_F(DownloadManagerTest, OnlySecureOrLoopbackAddressesAreFetched)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {"https://example.com/a", true}, {"http://example.com/a", false},
        {"http://127.0.0.1/a", true},    {"http://localhost/a", true},
        {"http://[::1]/a", true},        {"ftp://127.0.0.1/a", false},
        {"file:///etc/passwd", false},   {"", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(DownloadManager::IsAllowedUrl(QUrl(url)), allowed) << url.toStdString();
    EXPECT_EQ(Fetch(QUrl("http://example.com/a")).code, DownloadManager::RefusedAddress);
    EXPECT_EQ(server_.Requests(), 0);
}

TEST_F(DownloadManagerTest, AnEmptyAddressIsRefusedWithoutARequestOrAnError)
{
    Zantro::Testing::LogCapture log;
    EXPECT_EQ(Fetch(QUrl()).code, DownloadManager::RefusedAddress);
    EXPECT_EQ(Fetch(QUrl("")).code, DownloadManager::RefusedAddress);
    EXPECT_EQ(server_.Requests(), 0);
    EXPECT_TRUE(Folders().isEmpty());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Lines(google::GLOG_WARNING).empty());
}

TEST_F(DownloadManagerTest, NamesThatWouldClimbStayInsideTheDownloadFolder)
{
    server_.Serve("/x/..%2F..%2Fevil", {200, "data"});
    // The given name has slashes and "..", so it is not a plain name and is passed over; the name
    // then comes from the address or is "download". Whichever it is, the file must lie one folder
    // below the root.
    const Completion done = Fetch(server_.Url("/x/..%2F..%2Fevil"), "../../given");
    ASSERT_EQ(done.code, DownloadManager::Success);
    EXPECT_EQ(QFileInfo(QFileInfo(done.path).absolutePath()).absolutePath(), root_.path());
}

// QDir::System is needed for /proc/self/fd, where links to sockets and pipes have no existing
// target and would be left out.
int EntriesOf(const char* folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}

TEST_F(DownloadManagerTest, ManyManagersShareOneNetworkAndRunFourTransfersAtATime)
{
    server_.Serve("/hang", {200, {}, -1, {}, true});
    // Taken before the first manager exists, so the differences below hold what the managers
    // added.
    const int threadsBefore = EntriesOf("/proc/self/task");
    const int filesBefore = EntriesOf("/proc/self/fd");
    std::vector<std::unique_ptr<DownloadManager>> managers;
    int started = 0;
    for (int i = 0; i < 40; ++i) {
        auto manager = std::make_unique<DownloadManager>();
        manager->SetTemporaryRoot(root_.path());
        // Longer than the waits below, so that hanging transfers keep their places; one that timed
        // out would let the next start and spoil the counts.
        manager->SetTimeout(20000);
        // Connected before Download, which starts the transfer and emits this signal within the
        // call when a place is free.
        QObject::connect(manager.get(), &DownloadManager::StartDownloading, [&] { ++started; });
        manager->Download(server_.Url("/hang"), {});
        managers.push_back(std::move(manager));
    }
    ASSERT_TRUE(
        Zantro::Testing::WaitUntil([&] { return server_.Requests() == DownloadManager::MAX_CONCURRENT_TRANSFERS; }));
    // The condition is never true, so this waits out its 300 ms, time in which a fifth request
    // would show up.
    Zantro::Testing::WaitUntil([] { return false; }, 300);
    EXPECT_EQ(server_.Requests(), DownloadManager::MAX_CONCURRENT_TRANSFERS);
    EXPECT_EQ(started, DownloadManager::MAX_CONCURRENT_TRANSFERS);
    EXPECT_EQ(Folders().size(), DownloadManager::MAX_CONCURRENT_TRANSFERS) << "waiting transfers hold no file";
    EXPECT_LT(EntriesOf("/proc/self/task") - threadsBefore, 6);
    EXPECT_LT(EntriesOf("/proc/self/fd") - filesBefore, 20);

    // A manager that goes gives its place to the next in line; one that never started leaves no trace.
    managers.erase(managers.begin(), managers.begin() + 2);
    // The last of the 40 is still waiting in the queue, so its destructor has an entry to withdraw
    // but no transfer to abort.
    managers.pop_back();
    // The two managers erased above had running transfers, so two places came free: 4 + 2 = 6
    // requests.
    EXPECT_TRUE(Zantro::Testing::WaitUntil([&] { return server_.Requests() == 6; }));
    Zantro::Testing::WaitUntil([] { return false; }, 200);
    EXPECT_EQ(server_.Requests(), 6);
    // An ended transfer only posts the start of the next one. By the time that event could run,
    // all 37 managers left have withdrawn what they had queued.
    managers.clear();
    Zantro::Testing::WaitUntil([] { return false; }, 200);
    EXPECT_EQ(server_.Requests(), 6) << "managers on their way out start nothing";
    EXPECT_TRUE(Folders().isEmpty());
}

} // namespace
