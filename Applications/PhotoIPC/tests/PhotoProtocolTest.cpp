/*
 * Feeds messages straight into the protocol's parser, without any link between processes, and
 * compares what two recording handlers heard. One recorder understands the file commands, the
 * other just the base events, so the difference between their lists shows how messages are routed.
 */
#include <PhotoIPC/PhotoProtocol.h>
#include <PhotoIPC/PhotoProtocolEventsHandler.h>

#include <QStringList>

#include <gtest/gtest.h>

using namespace Zantro;
using PhotoIPC::PhotoProtocol;

namespace {

// Derives from the base events alone, so the protocol's cast to PhotoProtocolEventsHandler fails
// for it.
class BaseRecorder : public App::IpcProtocolEvents
{
public:
    void OnAddFiles(const QStringList& paths, bool) override { events << "files " + paths.join(','); }
    void OnErrorMessage(const QByteArray& message) override { events << "error " + QString::fromUtf8(message); }
    QStringList events;
};

// Overrides the same base events as BaseRecorder in the same wording, so one message leaves equal
// entries in both lists.
class PhotoRecorder : public PhotoIPC::PhotoProtocolEventsHandler
{
public:
    void OnOpenFileCommand(const QString& path) override { events << "open " + path; }
    void OnFileOpenedCommand(const QString& path) override { events << "opened " + path; }
    void OnFileSavedCommand(const QString& path) override { events << "saved " + path; }
    void OnRemoveGPSInfoCommand(const QString& path) override { events << "gps " + path; }
    void OnAddFiles(const QStringList& paths, bool) override { events << "files " + paths.join(','); }
    void OnErrorMessage(const QByteArray& message) override { events << "error " + QString::fromUtf8(message); }
    QStringList events;
};

} // namespace

// File commands must reach the photo recorder alone, while a base command or an unknown one must
// reach both.
TEST(PhotoProtocol, EachMessageReachesTheHandlersThatUnderstandIt)
{
    const struct
    {
        QByteArray message;
        QStringList photo;
        QStringList base;
    } cases[] = {
        {"<OPEN_FILE:/home/u/a.jpg>", {"open /home/u/a.jpg"}, {}},
        {"<OPEN_FILE:>", {"open "}, {}},
        {PhotoProtocol::FileOpenedMessage("/a"), {"opened /a"}, {}},
        {PhotoProtocol::FileSavedMessage("/b"), {"saved /b"}, {}},
        {PhotoProtocol::RemoveGPSInfoMessage("/c"), {"gps /c"}, {}},
        {App::IpcProtocol::AddFiles({"/a", "/b"}, false), {"files /a,/b"}, {"files /a,/b"}},
        {"<NO_SUCH:x>", {"error <NO_SUCH:x>"}, {"error <NO_SUCH:x>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // A fresh protocol and fresh recorders per case keep one case's events out of the next.
        PhotoProtocol protocol;
        PhotoRecorder photo;
        BaseRecorder base;
        protocol.RegisterEventHandler(&photo);
        // The second registration is deliberate: the expected lists hold one entry per message, so
        // a repeated handler must not hear it twice.
        protocol.RegisterEventHandler(&photo);
        protocol.RegisterEventHandler(&base);
        protocol.ParseMessageAndExecCallBack("orvanta", c.message);
        EXPECT_EQ(photo.events, c.photo);
        EXPECT_EQ(base.events, c.base);
    }
}

TEST(PhotoProtocol, UnregisteredHandlersHearNothing)
{
    PhotoProtocol protocol;
    PhotoRecorder photo;
    protocol.RegisterEventHandler(&photo);
    protocol.UnregisterEventHandler(&photo);
    // Removing a handler that is no longer registered has to be harmless.
    protocol.UnregisterEventHandler(&photo);
    protocol.ParseMessageAndExecCallBack({}, "<OPEN_FILE:/a>");
    protocol.ParseMessageAndExecCallBack({}, "<LOCALES_CHANGED:de>");
    EXPECT_TRUE(photo.events.isEmpty());
}
