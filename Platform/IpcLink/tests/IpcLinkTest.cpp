/*
 * Tests the link with real local sockets, both ends living in one process and on one thread. Two
 * links, or a link and a bare socket, are created and the event loop is run by QTest until the
 * expected state appears. A recorder stands in for the program's handler and keeps what the link
 * reported, in order. The socket files lie in the user's private temporary folder, so a running
 * application of the same name would get in the way.
 */
#include <IpcLink/IpcLink.h>
#include <IpcLink/MessageFraming.h>

#include <PathTools/PathTools.h>

#include <QDir>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Zantro::App;

namespace {

constexpr int MAX_MESSAGE_SIZE = 1024 * 1024;

// Writes each callback down as one line of text, so a test can compare contents and order
// together.
class Recorder : public IIpcMessageHandler
{
public:
    void ParseMessageAndExecCallBack(const QString& sender, const QByteArray& message) override
    {
        events << sender + " sent " + QString::fromUtf8(message);
    }
    void NewApplication(const QString& name) override { events << "new " + name; }
    void ApplicationQuit(const QString& name) override { events << "quit " + name; }

    QStringList events;
};

// Short enough to wait for in a test: 400 ms to give a name, three nameless peers, 100 ms until
// listening again.
IpcLink::Limits QuickLimits()
{
    IpcLink::Limits limits(MAX_MESSAGE_SIZE);
    limits.helloTimeoutMs = 400;
    limits.maxUnidentifiedPeers = 3;
    limits.relistenDelayMs = 100;
    return limits;
}

// One end of the link, as a program would build it.
class TestLink : public IpcLink
{
public:
    explicit TestLink(const QString& name, const Limits& limits = Limits(MAX_MESSAGE_SIZE),
                      std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>())
        : IpcLink(nullptr, nullptr, name, nullptr, recorder, limits), recorder_(std::move(recorder))
    {}

    // The capture by reference works because SendIPCMessage calls back before it returns. The
    // failure callback is empty, so sent simply stays false.
    bool Send(AppHub::AppID id, const QByteArray& message)
    {
        bool sent = false;
        SendIPCMessage(id, message, [&] { sent = true; }, {});
        return sent;
    }

    const QStringList& Events() const { return recorder_->events; }

private:
    std::shared_ptr<Recorder> recorder_;
};

// This can succeed before the link has accepted anything, as the system completes the connection
// for a listening socket. Accept runs only once the test turns the event loop.
std::unique_ptr<QLocalSocket> Connect(const QString& socketPath)
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(socketPath);
    EXPECT_TRUE(socket->waitForConnected(2000));
    return socket;
}

// qWaitFor runs the event loop, which the link needs to drop the peer and the socket needs to
// notice it.
bool Dropped(QLocalSocket& socket, int ms = 3000)
{
    return QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, ms);
}

// Must build the same path as SocketFolder and SocketPath in the link.
QString SocketOf(const QString& name)
{
    return QDir(QString::fromStdString(Zantro::PictureUtil::GetPrivateTempPath())).filePath("ipc/" + name);
}

} // namespace

TEST(AppHub, ConnectIdsMapBothWaysAndUnknownOnesThrow)
{
    for (AppHub::AppID id : AppHub::GetAllAppIds())
        EXPECT_EQ(AppHub::GetAppIdFromConnectID(AppHub::GetConnectID(id)), id);
    EXPECT_EQ(AppHub::GetConnectID(AppHub::ORVANTA), "orvanta");
    // Names are matched with their case, so a capital letter makes this one unknown.
    EXPECT_THROW(AppHub::GetAppIdFromConnectID("Orvanta"), std::logic_error);
    EXPECT_THROW(AppHub::GetConnectID(static_cast<AppHub::AppID>(7)), std::logic_error);
}

TEST(IpcLink, SiblingsConnectExchangeMessagesAndSeeEachOtherLeave)
{
    auto orvanta = std::make_unique<TestLink>("orvanta");
    TestLink solvari("solvari");
    // Both ends are waited for, because they accept each other's name at different moments: the
    // listening side first, the dialling side when the answer arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return solvari.IsConnected(AppHub::ORVANTA); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orvanta->IsConnected(AppHub::SOLVARI); }, 5000));
    EXPECT_EQ(solvari.Events(), QStringList{"new orvanta"});
    EXPECT_EQ(orvanta->Events(), QStringList{"new solvari"});

    EXPECT_TRUE(solvari.Send(AppHub::ORVANTA, "<ADD_FILES:/a.jpg;/b.png>"));
    // The limit itself still passes, 1048576 bytes, and one byte more is refused. The refused
    // message leaves no event, so solvari ends with two: the arrival and the long message.
    EXPECT_TRUE(orvanta->Send(AppHub::SOLVARI, QByteArray(MAX_MESSAGE_SIZE, 'm')));
    EXPECT_FALSE(orvanta->Send(AppHub::SOLVARI, QByteArray(MAX_MESSAGE_SIZE + 1, 'm')));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orvanta->Events().size() == 2; }, 5000));
    EXPECT_EQ(orvanta->Events().last(), "solvari sent <ADD_FILES:/a.jpg;/b.png>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return solvari.Events().size() == 2; }, 5000));
    EXPECT_EQ(solvari.Events().last(), "orvanta sent " + QString(MAX_MESSAGE_SIZE, 'm'));

    orvanta.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !solvari.IsConnected(AppHub::ORVANTA); }, 5000));
    EXPECT_EQ(solvari.Events().last(), "quit orvanta");
    EXPECT_FALSE(solvari.Send(AppHub::ORVANTA, "<FILE_SAVED:x>"));
}

TEST(IpcLink, ASiblingStartedLaterIsFoundByTheRetry)
{
    // With no orvanta socket file yet, the first search finds nothing. The retry comes every 1000
    // ms, well within the 5000 ms allowed below.
    TestLink solvari("solvari");
    QTest::qWait(100);
    EXPECT_FALSE(solvari.IsConnected(AppHub::ORVANTA));
    TestLink orvanta("orvanta");
    EXPECT_TRUE(QTest::qWaitFor([&] { return solvari.IsConnected(AppHub::ORVANTA); }, 5000));
}

TEST(IpcLink, PeersThatDoNotIdentifyProperlyAreDropped)
{
    TestLink orvanta("orvanta");
    const MessageFraming framing(MAX_MESSAGE_SIZE);
    // The first two are whole frames whose name is refused. The third announces 0x7fffffff bytes,
    // the fourth 0x00010000 = 65536, which is under the message limit of 1048576 but over the 256
    // allowed for a name. The explicit length 4 keeps the zero bytes, where a plain C string would
    // end.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"an unknown application", framing.Frame("photoshop") + framing.Frame("<ADD_FILES:/etc/passwd>")},
        {"itself", framing.Frame("orvanta") + framing.Frame("<ADD_FILES:/a>")},
        {"an oversized frame", QByteArray("\x7f\xff\xff\xff", 4) + QByteArray(64, 'x')},
        {"a hello far longer than a name, under the message cap", QByteArray("\x00\x01\x00\x00", 4) + "orvanta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLocalSocket socket;
        socket.connectToServer(SocketOf("orvanta"));
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(c.bytes);
        socket.flush();
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 5000));
    }
    // No events at all: the messages sent behind a refused name were not handed on either.
    EXPECT_TRUE(orvanta.Events().isEmpty());
}

TEST(IpcLink, AnUnknownOwnNameLeavesTheLinkClosed)
{
    TestLink nobody("nobody");
    TestLink orvanta("orvanta");
    QTest::qWait(200);
    EXPECT_FALSE(orvanta.IsConnected(AppHub::SOLVARI));
    EXPECT_FALSE(nobody.Send(AppHub::ORVANTA, "<FILE_SAVED:x>"));
}

TEST(IpcLink, PeersThatStaySilentAreDroppedAfterTheHelloDeadline)
{
    TestLink orvanta("orvanta", QuickLimits());
    const auto silent = Connect(SocketOf("orvanta"));
    // Well before the 400 ms deadline the peer is still held, which shows that the later drop
    // comes from the deadline and not from a refusal on arrival.
    QTest::qWait(150);
    EXPECT_EQ(silent->state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(Dropped(*silent));
}

TEST(IpcLink, OnlyAFewUnidentifiedPeersAreHeldAtATime)
{
    IpcLink::Limits limits = QuickLimits();
    // Far beyond the length of the test, so that only the limit of three can close a socket here.
    limits.helloTimeoutMs = 60000;
    TestLink orvanta("orvanta", limits);
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < 6; ++i) {
        silent.push_back(Connect(SocketOf("orvanta")));
        QTest::qWait(30);
    }
    QTest::qWait(300);
    int held = 0;
    for (const auto& socket : silent)
        held += socket->state() == QLocalSocket::ConnectedState ? 1 : 0;
    // Six connected and none gave a name: the first three fill the places, the other three are
    // closed on arrival.
    EXPECT_EQ(held, 3);

    // A sibling that names itself still gets in once the silent ones are gone.
    silent.clear();
    TestLink solvari("solvari");
    EXPECT_TRUE(QTest::qWaitFor([&] { return orvanta.IsConnected(AppHub::SOLVARI); }, 5000));
}

TEST(IpcLink, ListensAgainAfterAnAcceptError)
{
    TestLink orvanta("orvanta", QuickLimits());
    const QByteArray path = SocketOf("orvanta").toLocal8Bit();

    // A client socket made first, then every descriptor taken, so that the accept fails.
    const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(client, 0);
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
    rlimit lowered = original;
    // Keeps the dup loop below short, at fewer than client + 256 descriptors, and min avoids
    // raising the limit.
    lowered.rlim_cur = std::min<rlim_t>(original.rlim_cur, static_cast<rlim_t>(client) + 256);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> taken;
    for (int fd; (fd = ::dup(client)) >= 0;)
        taken.push_back(fd);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    // Needs no new descriptor on this side, whereas accept needs one and fails once the event loop
    // runs. Listening again cannot work either until the descriptors are given back, so the link
    // has to keep trying.
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    QTest::qWait(200);
    for (int fd : taken)
        ::close(fd);
    ::close(client);
    ::setrlimit(RLIMIT_NOFILE, &original);

    TestLink solvari("solvari");
    EXPECT_TRUE(QTest::qWaitFor([&] { return orvanta.IsConnected(AppHub::SOLVARI); }, 5000));
}
