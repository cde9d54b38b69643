/*
 * Checks a real IpcLink against a second endpoint living in the same process. The fixture builds
 * both ends and waits until the link reports the connection, so a test body starts with an open
 * link. Incoming traffic goes from Sibling::Send to a signal of the link, seen by a lambda or a
 * QSignalSpy; outgoing traffic starts with a slot invoked by name and ends in Sibling::received.
 * The tests wait in the event loop for messages to come through before they judge the result.
 */
#include <Engine/Application/Application.h>
#include <Engine/Application/IpcLink.h>

#include "TestApplication.h"

#include <Application/ILookAndFeelManager.h>
#include <IpcLink/IpcLink.h>
#include <PhotoIPC/PhotoProtocol.h>
#include <PhotoIPC/PhotoProtocolEventsHandler.h>

#include <Interfaces/IWorkspaceController.h>
#include <TestSupport/LogCapture.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// The other photo product's end of the link.
class Sibling : public App::IpcLink, public PhotoIPC::PhotoProtocolEventsHandler
{
public:
    // One protocol object goes both to the base and to protocol_: the handler has to be registered
    // on the same object that the base was given.
    explicit Sibling(std::shared_ptr<PhotoIPC::PhotoProtocol> protocol = std::make_shared<PhotoIPC::PhotoProtocol>())
        : App::IpcLink(nullptr, nullptr, "orvanta", nullptr, protocol, Limits(App::IpcProtocol::MAX_MESSAGE_SIZE)),
          protocol_(protocol)
    {
        protocol_->RegisterEventHandler(this);
    }
    // The protocol holds a plain pointer to this object and is shared, so it may live longer; the
    // handler has to be taken off here.
    ~Sibling() override { protocol_->UnregisterEventHandler(this); }

    // Takes the raw message text, so a test can also send commands that are ignored or malformed.
    void Send(const QByteArray& message) { SendIPCMessage(App::AppHub::SOLVARI, message, {}, {}); }

    void OnAddFiles(const QStringList& paths, bool) override { received << "files " + paths.join(';'); }
    void OnChangedLocale(const QString& locale) override { received << "locale " + locale; }
    void OnFileSavedCommand(const QString& path) override { received << "saved " + path; }

    // One entry for each handled event, in order of arrival: a word for the kind, then the value,
    // as in "files /a.jpg;/b.jpg".
    QStringList received;

private:
    std::shared_ptr<PhotoIPC::PhotoProtocol> protocol_;
};

class IpcLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Called for its effect alone: the event-loop waits below need an application object.
        TheApplication();
        QCoreApplication::setApplicationName("Solvari");
        link = std::make_unique<IpcLink>(nullptr);
        sibling = std::make_unique<Sibling>();
        // A fatal failure here makes gtest skip the test body, so no test runs on a link that
        // never connected.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Connected(); }, 5000));
    }

    bool Connected()
    {
        bool connected = false;
        // The answer comes back through a reference, which works because the link lives on this
        // thread and the slot runs before invokeMethod returns. If the call fails, connected stays
        // false.
        QMetaObject::invokeMethod(link.get(), "OnCheckConnection", Q_ARG(int, App::AppHub::ORVANTA),
                                  Q_ARG(bool&, connected));
        return connected;
    }

    // Declared before sibling, so at the end of a test the sibling is destroyed first.
    std::unique_ptr<IpcLink> link;
    std::unique_ptr<Sibling> sibling;
};

} // namespace

TEST_F(IpcLinkTest, AnOpenRequestResetsTheCacheBeforeOpening)
{
    // Both signals write to one list, because two separate spies would not show which came first.
    QStringList order;
    QObject::connect(link.get(), &IpcLink::resetWorkspaceControllerCache,
                     [&](const std::string& path) { order << "reset " + QString::fromStdString(path); });
    QObject::connect(link.get(), &IpcLink::openFile, [&](const QString& path) { order << "open " + path; });
    // The ß checks that a path outside ASCII survives both as the std::string of the reset and as
    // the QString of the open.
    sibling->Send("<OPEN_FILE:/home/u/Bilder/straße.jpg>");
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }, 5000));
    EXPECT_EQ(order, (QStringList{"reset /home/u/Bilder/straße.jpg", "open /home/u/Bilder/straße.jpg"}));
}

TEST_F(IpcLinkTest, FileListsPassWithoutTheTabFlagAndOtherCommandsChangeNothing)
{
    QSignalSpy files(link.get(), &IpcLink::sendFileList);
    QSignalSpy opens(link.get(), &IpcLink::openFile);
    for (const char* ignored :
         {"<FILE_OPENED:/a>", "<FILE_SAVED:/a>", "<REMOVE_GPS_INFO:/a>", "<OPEN_PROJECT:/a>", "garbage"})
        sibling->Send(ignored);
    // Sent last on purpose: with messages taken in sending order, its arrival means the five
    // before it have been handled, so the empty opens spy needs no further wait.
    sibling->Send("<ADD_FILES:/a.jpg;/b.jpg:PREVENT_SWITCH_TAB>");
    ASSERT_TRUE(files.wait(5000));
    EXPECT_EQ(files.at(0).at(0).toStringList(), (QStringList{"/a.jpg", "/b.jpg"}));
    EXPECT_TRUE(opens.isEmpty());
}

TEST_F(IpcLinkTest, OnlyAnotherLocaleIsRequested)
{
    const auto lookAndFeel = TheApplication().GetLookAndFeel();
    const QString current = lookAndFeel ? QString::fromStdString(lookAndFeel->GetCurrentLocale()) : QString();
    // Differs from current in either case: "de" gives "fr", while "en" or an empty locale gives
    // "de".
    const QString other = current == "de" ? "fr" : "de";
    QSignalSpy requests(link.get(), &IpcLink::localeChangeRequest);
    sibling->Send(PhotoIPC::PhotoProtocol::ChangeLocale(current));
    sibling->Send(PhotoIPC::PhotoProtocol::ChangeLocale(other));
    ASSERT_TRUE(requests.wait(5000));
    // Leaves time for a wrong extra request to turn up before the count is checked.
    QTest::qWait(100);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).at(0).toString(), other);

    QMetaObject::invokeMethod(link.get(), "OnLocaleChanged");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sibling->received.isEmpty(); }, 5000));
    // Still the old locale: the request was only signalled, and nothing here acted on it.
    EXPECT_EQ(sibling->received, QStringList{"locale " + current});
}

TEST_F(IpcLinkTest, ProgramEventsBecomeMessagesOnlyWhileConnected)
{
    QMetaObject::invokeMethod(link.get(), "OnSendFile", Q_ARG(QString, "/a.jpg"), Q_ARG(QString, ""));
    QMetaObject::invokeMethod(link.get(), "OnFileSaved", Q_ARG(QString, "/b.jpg"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sibling->received.size() == 2; }, 5000));
    EXPECT_EQ(sibling->received, (QStringList{"files /a.jpg", "saved /b.jpg"}));

    QSignalSpy changes(link.get(), &IpcLink::ipcConnectionChanged);
    // Destroying the peer is what closes the connection; the signal then carries its id and false.
    sibling.reset();
    ASSERT_TRUE(changes.wait(5000));
    EXPECT_EQ(changes.at(0).at(0).toInt(), App::AppHub::ORVANTA);
    EXPECT_FALSE(changes.at(0).at(1).toBool());
    EXPECT_FALSE(Connected());
    // Nobody is left to receive this, so the call just has to return without failing.
    QMetaObject::invokeMethod(link.get(), "OnFileSaved", Q_ARG(QString, "/c.jpg"));
}

// Neither a connect id the hub cannot map nor a controller gone by the time its reset arrives
// reaches the sibling or the program; the first is said at warning level.
TEST_F(IpcLinkTest, AnUnknownConnectIdOrAControllerAlreadyGoneChangesNothing)
{
    QSignalSpy changes(link.get(), &IpcLink::ipcConnectionChanged);
    const Zantro::Testing::MinLogLevelScope warnings(google::GLOG_WARNING);
    Zantro::Testing::LogCapture log;
    link->OnConnectionChanged("no-such-application", true);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(log.Lines(google::GLOG_WARNING).size(), 1u);

    // An empty weak_ptr stands for a controller that is already destroyed, since locking either
    // gives null.
    QMetaObject::invokeMethod(link.get(), "OnWorkspaceControllerReset",
                              Q_ARG(std::weak_ptr<IWorkspaceController>, std::weak_ptr<IWorkspaceController>()));
    // Serves as a marker: a message caused by the reset would stand before this one in received.
    QMetaObject::invokeMethod(link.get(), "OnFileSaved", Q_ARG(QString, "/after.jpg"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sibling->received.isEmpty(); }, 5000));
    EXPECT_EQ(sibling->received, QStringList{"saved /after.jpg"}) << "nothing came before the save";
}

} // namespace Zantro::Varnel
