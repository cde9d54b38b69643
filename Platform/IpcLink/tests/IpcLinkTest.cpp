#include <IpcLink/IpcLink.h>
#include <IpcLink/MessageFraming.h>

#include <IpcProtocol/IpcProtocol.h>
#include <IpcProtocol/IpcProtocolEvents.h>
#include <PathTools/PathTools.h>

#include <QDir>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Zantro::App;

namespace {

class Recorder : public IpcProtocolEvents
{
public:
    void OnNewApplication(const QString& name) override { events << "new " + name; }
    void OnApplicationQuit(const QString& name) override { events << "quit " + name; }
    void OnAddFiles(const QStringList& paths, bool) override { events << "files " + paths.join(','); }
    void OnErrorMessage(const QByteArray& message) override { events << "error " + QString::fromUtf8(message); }

    QStringList events;
};

// One end of the link, as a program would build it.
class TestLink : public IpcLink
{
public:
    explicit TestLink(const QString& name, std::shared_ptr<IpcProtocol> protocol = std::make_shared<IpcProtocol>())
        : IpcLink(nullptr, nullptr, name, nullptr, protocol), protocol_(protocol)
    {
        protocol_->RegisterEventHandler(&recorder);
    }
    ~TestLink() override { protocol_->UnregisterEventHandler(&recorder); }

    bool Send(AppHub::AppID id, const QByteArray& message)
    {
        bool sent = false;
        SendIPCMessage(id, message, [&] { sent = true; }, {});
        return sent;
    }

    Recorder recorder;

private:
    std::shared_ptr<IpcProtocol> protocol_;
};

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
    EXPECT_THROW(AppHub::GetAppIdFromConnectID("Orvanta"), std::logic_error);
    EXPECT_THROW(AppHub::GetConnectID(static_cast<AppHub::AppID>(7)), std::logic_error);
}

TEST(IpcLink, SiblingsConnectExchangeMessagesAndSeeEachOtherLeave)
{
    auto orvanta = std::make_unique<TestLink>("orvanta");
    TestLink solvari("solvari");
    ASSERT_TRUE(QTest::qWaitFor([&] { return solvari.IsConnected(AppHub::ORVANTA); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orvanta->IsConnected(AppHub::SOLVARI); }, 5000));
    EXPECT_EQ(solvari.recorder.events, QStringList{"new orvanta"});
    EXPECT_EQ(orvanta->recorder.events, QStringList{"new solvari"});

    EXPECT_TRUE(solvari.Send(AppHub::ORVANTA, IpcProtocol::AddFiles({"/a.jpg", "/b.png"}, false)));
    EXPECT_TRUE(orvanta->Send(AppHub::SOLVARI, "<NO_SUCH_COMMAND:x>"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return orvanta->recorder.events.size() == 2; }, 5000));
    EXPECT_EQ(orvanta->recorder.events.last(), "files /a.jpg,/b.png");
    ASSERT_TRUE(QTest::qWaitFor([&] { return solvari.recorder.events.size() == 2; }, 5000));
    EXPECT_EQ(solvari.recorder.events.last(), "error <NO_SUCH_COMMAND:x>");

    orvanta.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !solvari.IsConnected(AppHub::ORVANTA); }, 5000));
    EXPECT_EQ(solvari.recorder.events.last(), "quit orvanta");
    EXPECT_FALSE(solvari.Send(AppHub::ORVANTA, "<FILE_SAVED:x>"));
}

TEST(IpcLink, ASiblingStartedLaterIsFoundByTheRetry)
{
    TestLink solvari("solvari");
    QTest::qWait(100);
    EXPECT_FALSE(solvari.IsConnected(AppHub::ORVANTA));
    TestLink orvanta("orvanta");
    EXPECT_TRUE(QTest::qWaitFor([&] { return solvari.IsConnected(AppHub::ORVANTA); }, 5000));
}

TEST(IpcLink, PeersThatDoNotIdentifyProperlyAreDropped)
{
    TestLink orvanta("orvanta");
    const MessageFraming framing(IpcProtocol::MAX_MESSAGE_SIZE);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"an unknown application", framing.Frame("photoshop") + framing.Frame("<ADD_FILES:/etc/passwd>")},
        {"itself", framing.Frame("orvanta") + framing.Frame("<ADD_FILES:/a>")},
        {"an oversized frame", QByteArray("\x7f\xff\xff\xff", 4) + QByteArray(64, 'x')},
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
    EXPECT_TRUE(orvanta.recorder.events.isEmpty());
}

TEST(IpcLink, AnUnknownOwnNameLeavesTheLinkClosed)
{
    TestLink nobody("nobody");
    TestLink orvanta("orvanta");
    QTest::qWait(200);
    EXPECT_FALSE(orvanta.IsConnected(AppHub::SOLVARI));
    EXPECT_FALSE(nobody.Send(AppHub::ORVANTA, "<FILE_SAVED:x>"));
}
