/*
 * Checks what a DragAndDropBase accepts on drag enter and what it does with a drop: image data and
 * downloaded pictures go to the user as pixmaps, local files as paths, and failures as a
 * throwEvent carrying an exception and a name. A RecordingUser collects the results and a
 * QSignalSpy the errors, which ReportedCode and ReportedName unpack. Web drops are served by a
 * LoopbackServer, and the connection check is replaced so that no test depends on a real network.
 * Drop blocks until a download ends but keeps running events, which the last tests use to act in
 * the middle of one.
 */
#include <LoopbackServer.h>

#include <VarnelUtil/Workspace/DragAndDropBase.h>
#include <VarnelUtil/Workspace/IDragAndDropUser.h>

#include <AppTools/NetworkCheck.h>
#include <PathTools/PathTools.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <boost/exception/get_error_info.hpp>

#include <gtest/gtest.h>

#include <memory>

// Needed so that the spy can hold the event in a QVariant and value() can take it out again.
Q_DECLARE_METATYPE(Zantro::PictureCore::ICoreEventHandler::ThrowEvent)

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

struct RecordingUser : IDragAndDropUser
{
    void OpenImage(const QPixmap& image) override { images.push_back(image); }
    void OpenFile(const QString& path) override { files.push_back(path); }
    std::vector<QPixmap> images;
    std::vector<QString> files;
};

QByteArray PngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::unique_ptr<QMimeData> TextDrop(const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

// Rethrows the stored exception to reach its type, then reads the code attached to it. Another
// type or a missing code gives UNKNOWN, which fails the comparison in the caller. The spy must
// hold at least one event, so callers assert the count first.
PictureCore::PictureCoreError ReportedCode(const QSignalSpy& spy)
{
    const auto event = spy.first().first().value<PictureCore::ICoreEventHandler::ThrowEvent>();
    try {
        boost::rethrow_exception(event.exception);
    } catch (const PictureCore::DownloadExceptionVarnel& e) {
        if (const auto* code = boost::get_error_info<PictureCore::TagPictureCoreErrorCode>(e))
            return *code;
    } catch (...) {
    }
    return PictureCore::PICTURE_CORE_ERROR_UNKNOWN;
}

// Also checks that the event is a file open error. A missing file name gives an empty string
// instead of reading past the end of the map.
std::string ReportedName(const QSignalSpy& spy)
{
    const auto event = spy.first().first().value<PictureCore::ICoreEventHandler::ThrowEvent>();
    EXPECT_EQ(event.name, PictureCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR);
    const auto found = event.params.find(PictureCore::IStatisticsEventHandler::KEY_FILE_NAME);
    return found == event.params.end() ? std::string() : found->second;
}

class DragAndDropBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Under the name the signal spells it with.
        qRegisterMetaType<PictureCore::ICoreEventHandler::ThrowEvent>("PictureCore::ICoreEventHandler::ThrowEvent");
        App::SetInternetConnectionCheck([]() { return true; });
    }
    // The replaced check outlives the fixture, so it is cleared for the tests that follow.
    void TearDown() override { App::SetInternetConnectionCheck({}); }

    // Every file the downloads left behind in the download manager's folders.
    static int DownloadedFiles()
    {
        // The folder may hold files from elsewhere, so the count is useful just as a difference
        // between before and after.
        const QString root = QDir(QString::fromStdString(PictureUtil::GetPrivateTempPath())).filePath("downloads");
        int count = 0;
        for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++count;
        return count;
    }

    // Declared before the handler, which is built with a reference to it and has to be destroyed
    // first.
    RecordingUser user;
    DragAndDropBase drop{user};
};

} // namespace

TEST_F(DragAndDropBaseTest, DragEnterByContent)
{
    struct Case
    {
        const char* text;
        bool accepted;
    } cases[] = {
        {"http://example.com/photo.jpg", true},
        {"https://example.com/a/b/photo.png?x=1", true},
        {"http://example.com/readme.txt", false},
        {"/home/user/photo.jpg", false},
        {"file:///home/user/photo.jpg", false},
        {"not a url at all %%", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drop.DragEnter(TextDrop(c.text).get()), c.accepted) << c.text;

    QMimeData urls;
    // A URL list is accepted on entering even with an unknown extension, while plain text needs a
    // web address that names a picture.
    urls.setUrls({QUrl("file:///anything.bin")});
    EXPECT_TRUE(drop.DragEnter(&urls));
    QMimeData image;
    image.setImageData(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_TRUE(drop.DragEnter(&image));
}

TEST_F(DragAndDropBaseTest, DisabledFlagsRefuseDrags)
{
    const auto data = TextDrop("http://example.com/photo.jpg");
    // Each flag is switched off and on again alone, so either one is enough to refuse a drag and
    // neither stays off for the next round.
    for (const char* slot : {"OnSetFileDropEnabled", "OnSetOpenFilesEnabled"}) {
        QMetaObject::invokeMethod(&drop, slot, Q_ARG(bool, false));
        EXPECT_FALSE(drop.DragEnter(data.get())) << slot;
        QMetaObject::invokeMethod(&drop, slot, Q_ARG(bool, true));
        EXPECT_TRUE(drop.DragEnter(data.get())) << slot;
    }
}

TEST_F(DragAndDropBaseTest, ImageDataOpensAsPicture)
{
    QMimeData data;
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::blue);
    data.setImageData(image);
    QSignalSpy finished(&drop, &DragAndDropBase::dragAndDropFinished);
    EXPECT_TRUE(drop.Drop(&data));
    ASSERT_EQ(user.images.size(), 1u);
    EXPECT_EQ(user.images[0].size(), QSize(7, 5));
    // The picture is already open when Drop returns, whereas this signal comes later through the
    // event loop.
    EXPECT_TRUE(finished.wait(2000));
}

TEST_F(DragAndDropBaseTest, LocalFilesOpenTheFirstThatCanBeOpened)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("notes.txt");
    const QString photo = dir.filePath("photo.png");
    QFile(text).open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(photo);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(text), QUrl::fromLocalFile(photo)});
    QSignalSpy thrown(&drop, &DragAndDropBase::throwEvent);
    EXPECT_TRUE(drop.Drop(&data));
    // The text file in front is passed over without an error, because a later file could be
    // opened.
    EXPECT_EQ(user.files, std::vector<QString>{photo});
    EXPECT_EQ(thrown.count(), 0);
}

TEST_F(DragAndDropBaseTest, OnlyUnopenableFilesReportTheLastName)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("a.txt");
    const QString second = dir.filePath("b.doc");
    QFile(first).open(QIODevice::WriteOnly);
    QFile(second).open(QIODevice::WriteOnly);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    QSignalSpy thrown(&drop, &DragAndDropBase::throwEvent);
    EXPECT_FALSE(drop.Drop(&data));
    // Two refused files give one event, not two, and it names the last of them.
    ASSERT_EQ(thrown.count(), 1);
    EXPECT_EQ(ReportedCode(thrown), PictureCore::PICTURE_CORE_ERROR_DROP_FILE);
    EXPECT_EQ(ReportedName(thrown), "b.doc");
}

TEST_F(DragAndDropBaseTest, WebImageIsDownloadedOpenedAndItsFileRemoved)
{
    LoopbackServer server;
    server.Serve("/photo.png", {200, PngBytes(9, 6)});
    // Taken before the drop, so that an equal count afterwards means the downloaded file was
    // removed.
    const int before = DownloadedFiles();
    EXPECT_TRUE(drop.Drop(TextDrop(server.Url("/photo.png").toString()).get()));
    ASSERT_EQ(user.images.size(), 1u);
    EXPECT_EQ(user.images[0].size(), QSize(9, 6));
    EXPECT_EQ(DownloadedFiles(), before);
}

// A 404, a body that is no picture and a reply over the size limit all end in the same download
// code, with the URL as the reported name. The handler is shared by the cases, so it must be
// usable again after each failure.
TEST_F(DragAndDropBaseTest, FailedDownloadsReportTheirCode)
{
    struct Case
    {
        const char* name;
        LoopbackServer::Reply reply;
    } cases[] = {
        {"not found", {404, "missing"}},
        {"not an image", {200, "plain bytes"}},
        {"too large", {200, "abc", DragAndDropBase::MAX_DOWNLOAD_BYTES + 1}},
    };
    for (const Case& c : cases) {
        LoopbackServer server;
        server.Serve("/photo.jpg", c.reply);
        // A new spy for each case starts counting at zero.
        QSignalSpy thrown(&drop, &DragAndDropBase::throwEvent);
        const QString url = server.Url("/photo.jpg").toString();
        EXPECT_FALSE(drop.Drop(TextDrop(url).get())) << c.name;
        ASSERT_EQ(thrown.count(), 1) << c.name;
        EXPECT_EQ(ReportedCode(thrown), PictureCore::PICTURE_CORE_ERROR_DOWNLOAD) << c.name;
        EXPECT_EQ(ReportedName(thrown), url.toStdString()) << c.name;
        EXPECT_TRUE(user.images.empty()) << c.name;
    }
}

TEST_F(DragAndDropBaseTest, NoConnectionAndOtherSchemesAreNotDownloaded)
{
    LoopbackServer server;
    server.Serve("/photo.png", {200, PngBytes(2, 2)});
    App::SetInternetConnectionCheck([]() { return false; });
    QSignalSpy thrown(&drop, &DragAndDropBase::throwEvent);
    EXPECT_FALSE(drop.Drop(TextDrop(server.Url("/photo.png").toString()).get()));
    ASSERT_EQ(thrown.count(), 1);
    EXPECT_EQ(ReportedCode(thrown), PictureCore::PICTURE_CORE_ERROR_NO_CONNECTION);

    App::SetInternetConnectionCheck([]() { return true; });
    QMimeData ftp;
    // Points at the port of the same server, so an attempt to connect would reach it rather than
    // some other host.
    ftp.setUrls({QUrl(QStringLiteral("ftp://127.0.0.1:%1/photo.png").arg(server.serverPort()))});
    EXPECT_FALSE(drop.Drop(&ftp));
    // The spy was not renewed, so this is one event for each of the two refused drops.
    EXPECT_EQ(thrown.count(), 2);
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(DragAndDropBaseTest, SlowServerTimesOutAndASecondDropIsRefusedMeanwhile)
{
    LoopbackServer server;
    server.Serve("/photo.png", {200, {}, -1, {}, true});
    // Both start as true, so the test also fails if the timer never fires.
    bool secondDrop = true;
    bool secondEnter = true;
    // Fires while the Drop below is still waiting, which works because that wait runs an event
    // loop. Image data would normally be accepted, so the refusal comes from the download under
    // way.
    QTimer::singleShot(200, [&]() {
        QMimeData image;
        image.setImageData(QImage(2, 2, QImage::Format_RGB32));
        secondEnter = drop.DragEnter(&image);
        secondDrop = drop.Drop(&image);
    });
    QSignalSpy thrown(&drop, &DragAndDropBase::throwEvent);
    EXPECT_FALSE(drop.Drop(TextDrop(server.Url("/photo.png").toString()).get()));
    EXPECT_FALSE(secondEnter);
    EXPECT_FALSE(secondDrop);
    EXPECT_TRUE(user.images.empty());
    // The one event belongs to the timed-out download; the refused second drop reports nothing.
    ASSERT_EQ(thrown.count(), 1);
    EXPECT_EQ(ReportedCode(thrown), PictureCore::PICTURE_CORE_ERROR_DOWNLOAD_TIMEOUT);
}

TEST_F(DragAndDropBaseTest, HandlerDestroyedDuringDownloadIsNotTouched)
{
    LoopbackServer server;
    server.Serve("/photo.png", {200, {}, -1, {}, true});
    RecordingUser owner;
    auto* handler = new DragAndDropBase(owner);
    // Deletes the handler while its own Drop is still on the stack, so after the wait Drop must
    // notice this and return false without using its members.
    QTimer::singleShot(200, [&]() { delete handler; });
    EXPECT_FALSE(handler->Drop(TextDrop(server.Url("/photo.png").toString()).get()));
    EXPECT_TRUE(owner.images.empty());
}
