// The share dialog on real engines of real photos, against the social network's stand-in on the
// loopback host.
#include "FileInfo/FileTestSupport.h"
#include "SocialApplication.h"
#include "StandInServer.h"

#include <VarnelUI/UI/ButtonWithGif.h>
#include <VarnelUI/UI/ShareDialog.h>
#include <VarnelUI/UI/SocialIntegration.h>
#include <VarnelUI/UI/SocialStore.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <FormatHelper/FormatSettings.h>
#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/Internal/SaveSteps.h>
#include <ShareProtocol/FacebookProtocol.h>
#include <TestSupport/WaitUntil.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

using Social::FacebookProtocol;
using Social::Testing::StandInServer;
using Stats = PictureCore::IStatisticsEventHandler;
using Zantro::Testing::WaitUntil;
using Reply = StandInServer::Reply;

// One application object, a home and a temporary folder of the process's own.
class ShareEnvironment : public ::testing::Environment
{
public:
    // The order matters: the environment is set before the application object is built, because Qt
    // chooses its platform plugin at that moment. The settings file lies in the temporary home, so
    // nothing is read from or written to the user's own.
    void SetUp() override
    {
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home_->path().toUtf8());
        // Variables set in the developer's session would take precedence over HOME and lead out of
        // the temporary home.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR"})
            qunsetenv(name);
        // QDir::tempPath follows TMPDIR. With a folder of its own, the process can list the
        // temporary files there and know that they come from these tests.
        QDir(home_->path()).mkpath("tmp");
        qputenv("TMPDIR", (home_->path() + "/tmp").toUtf8());
        // An address without a bus behind it keeps the tests away from the user's session
        // services.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/solvari-test-bus");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new Testing::SocialApplication;
        product = std::make_shared<App::PrefsHub>(home_->path() + "/product.ini", QSettings::IniFormat);
        application->SetProductSettingsManager(product);
    }
    // Runs after the last test and before home_ removes the folder.
    void TearDown() override { delete application; }

    static inline Testing::SocialApplication* application = nullptr;
    static inline std::shared_ptr<App::PrefsHub> product;

private:
    std::unique_ptr<QTemporaryDir> home_;
};

// Registered while the namespace's constants are initialized, so before the tests run. The test
// framework owns the object and deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ShareEnvironment);

// What the engine's save settings are, field by field.
std::string Describe(const PictureCore::SettingsSave& save)
{
    // Gives a text to compare before and after a share. The two flags stand together, so "|10|"
    // means that the suffix is forced and wait mode is off. JPEG settings add their quality, as
    // ":12"; other formats add only their class. Of the metadata, only the number of format
    // settings and the presence of the data are covered.
    std::string text = save.GetFileName() + "|" + save.GetFileExt() + "|" + save.GetCodecID() + "|" +
                       std::to_string(save.IsForceSuffix()) + std::to_string(save.IsWaitMode());
    for (const auto& settings : save.GetFormatSettings()) {
        text += "|" + settings->GetClassId();
        if (auto* jpeg = dynamic_cast<PictureUtil::JpegFormatSettings*>(settings.get()))
            text += ":" + std::to_string(jpeg->GetQuality());
    }
    return text + "|" + std::to_string(save.GetMetadataSettings().GetFormatSettings().size()) + "|" +
           std::to_string(bool(save.GetMetadataSettings().GetMetadata()));
}

// The parts of a multipart body by name.
QMap<QString, QByteArray> Parts(const StandInServer::Request& request)
{
    // The boundary comes from the content type header, where it may stand in quotes; "boundary="
    // is nine characters long.
    QByteArray boundary = request.headers.value("content-type");
    boundary = boundary.mid(boundary.indexOf("boundary=") + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QMap<QString, QByteArray> parts;
    const QByteArray separator = "--" + boundary;
    int at = request.body.indexOf(separator);
    while (at >= 0) {
        // Skips the line break after the separator. The length used for the part leaves out the
        // line break before the next separator, so binary content comes out byte for byte.
        const int start = at + separator.size() + 2;
        const int next = request.body.indexOf(separator, start);
        // The closing separator has none after it, which ends the loop.
        if (next < 0)
            break;
        const QByteArray part = request.body.mid(start, next - start - 2);
        const int headEnd = part.indexOf("\r\n\r\n");
        const QByteArray head = part.left(headEnd);
        // Takes the first name=" of the headers, six characters long. "filename=" contains it too,
        // so the field name has to come first, as it does in form data.
        const int nameAt = head.indexOf("name=\"") + 6;
        // A repeated field name would replace the earlier part.
        parts[QString::fromUtf8(head.mid(nameAt, head.indexOf('"', nameAt) - nameAt))] = part.mid(headEnd + 4);
        at = next;
    }
    return parts;
}

// Bytes that do not decode as JPEG give 0 x 0, so a bad upload fails the size comparison.
QSize JpegSize(const QByteArray& bytes)
{
    QImage image;
    image.loadFromData(bytes, "JPEG");
    return image.size();
}

class ShareDialogTest : public Testing::FileTest
{
public:
    // Prepares the pictures folder, the protocol and the server's routes. Some tests call it again
    // between their cases to bring back routes they replaced, so it has to be repeatable. It
    // leaves the reply members as they are; those tests reset the ones they need.
    void SetUp() override
    {
        QDir(DefaultPicturesDirectory()).removeRecursively();
        // A dialog stores its "save to directory" choice in the process's product settings: each
        // test starts from the default, a copy in the pictures folder.
        ShareEnvironment::product->Remove("Sharing/saveLocal");
        // The protocol is shared by the whole process while the server belongs to one test, so the
        // endpoints are set anew each time.
        protocol = SocialIntegration::facebookProtocol();
        ASSERT_TRUE(protocol);
        FacebookProtocol::Endpoints endpoints;
        endpoints.authorize = server.Url("/dialog/oauth");
        endpoints.token = server.Url("/oauth/access_token");
        endpoints.api = server.Url("/api/");
        protocol->setEndpoints(endpoints);
        // Bounds the wait for a reply that never comes, which the hanging upload case relies on.
        protocol->setTimeouts(3000, 3000);
        // No browser ever opens from the dialog, so a login that it starts itself fails. LogIn
        // uses a protocol of its own for that reason.
        protocol->setBrowserOpener([](const QUrl&) { return false; });
        // A login outlives the test that made it; this runs for the first test and after tests
        // that log out.
        if (!protocol->isLoggedIn())
            LogIn(endpoints);

        // The handlers read the members when a request arrives, so a test can change the granted
        // permissions or the replies at any time after SetUp.
        server.Serve("/api/me/permissions", [this](const StandInServer::Request&) {
            QJsonArray data;
            for (const QString& permission : granted)
                data.append(QJsonObject{{"permission", permission}, {"status", "granted"}});
            return Reply{200, QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact)};
        });
        const auto photos = [this](const StandInServer::Request& request) {
            // Looks at the temporary folder while the upload is being answered, the moment at
            // which the upload file still has to exist.
            TemporaryFiles();
            if (photoReply)
                return *photoReply;
            // An unpublished photo gets only an id, a published one also the id of its post.
            return Parts(request).value("published") == "false" ? Reply{200, R"({"id":"555"})"}
                                                                : Reply{200, R"({"id":"555","post_id":"42_555"})"};
        };
        server.Serve("/api/me/photos", photos);
        server.Serve("/api/11/photos", photos);
        server.Serve("/api/me/feed", Reply{200, R"({"id":"42_99"})"});
        server.Serve("/api/me/albums", [this](const StandInServer::Request& request) {
            // Creating an album and listing the albums share one path and differ in the method.
            if (request.method == "POST")
                return createReply;
            return albumsReply;
        });
    }

    // The pictures folder belongs to the process's home and would otherwise carry copies into the
    // next test.
    void TearDown() override { QDir(DefaultPicturesDirectory()).removeRecursively(); }

    // Logs in through a second protocol object whose browser follows the redirects. The login it
    // leaves in the store is then picked up by the dialog's protocol when that gets a new store,
    // as the last assertion confirms.
    void LogIn(const FacebookProtocol::Endpoints& endpoints)
    {
        Social::Testing::FollowingBrowser browser;
        FacebookProtocol helper(
            {StandInServer::CLIENT_ID, StandInServer::SECRET, "public_profile", "http://127.0.0.1:0/", {}, {}},
            nullptr);
        helper.setEndpoints(endpoints);
        helper.setStore(new SocialIntegration::Store);
        helper.setBrowserOpener([&](const QUrl& url) { return browser.Open(url); });
        std::optional<Social::RequestResult> result;
        helper.login({}, [&](Social::OperationId, Social::RequestResult r) { result = r; });
        // The callback runs later, so an empty optional means that no answer has come yet.
        ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }));
        ASSERT_EQ(*result, Social::Success);
        protocol->setStore(new SocialIntegration::Store);
        ASSERT_TRUE(protocol->isLoggedIn());
    }

    // The stand-in's temporary folder: names and permissions of what is there now.
    void TemporaryFiles()
    {
        // Appends on each upload; a test that runs several cases clears the list between them.
        for (const QFileInfo& file : QDir(QDir::tempPath()).entryInfoList(QDir::Files))
            temporaries.append({file.fileName(), file.permissions()});
    }

    // python3-skimage's coffee at width x height as JPEG, with an author and a position.
    QString WriteTaggedPhoto(const QString& name, int width, int height)
    {
        QImage image(QStringLiteral(SKIMAGE_DATA_DIR "/coffee.png"));
        EXPECT_FALSE(image.isNull());
        const QString path = Folder() + "/" + name;
        EXPECT_TRUE(
            image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path, "JPEG", 92));
        // The author and the position are the marks by which a test tells whether metadata was
        // removed or kept.
        Testing::RunTool("exiftool", {"-q", "-overwrite_original", "-Artist=Ada Tester", "-GPSLatitude=48.137",
                                      "-GPSLatitudeRef=N", "-GPSLongitude=11.575", "-GPSLongitudeRef=E", path});
        return path;
    }

    // The default width of 2048 is the upload limit itself, so the picture is sent without scaling
    // unless a test asks for a larger one.
    std::shared_ptr<IWorkspaceController> OpenPhoto(int width = 2048, int height = 1000)
    {
        const QString path = WriteTaggedPhoto(QString("photo-%1x%2.jpg").arg(width).arg(height), width, height);
        auto controller = Open(path);
        EXPECT_TRUE(controller);
        // Settings of the user's own, which a share must leave as they are.
        PictureCore::SettingsSave save = controller->GetIOEngine().GetSaveSettings(true);
        // Name, suffix and quality are given distinctive values, so a share that put defaults back
        // instead of these settings would show up in Describe.
        save.SetFileName((Folder() + "/chosen-name.jpg").toStdString());
        save.SetForceSuffix(true);
        auto jpeg = PictureUtil::JpegFormatSettings::Create();
        jpeg->SetQuality(12);
        save.SetFormatSettings({jpeg});
        controller->GetIOEngine().SetSaveSettings(save);
        return controller;
    }

    // Builds the dialog and points the widget members at its children, found by object name. The
    // pointers are valid only while this dialog lives, and the next call replaces them.
    std::unique_ptr<ShareDialog> MakeDialog(const std::shared_ptr<IWorkspaceController>& controller,
                                            bool waitForAlbums = true)
    {
        auto dialog = std::make_unique<ShareDialog>(controller, nullptr);
        album = dialog->findChild<QComboBox*>("album");
        privacy = dialog->findChild<QComboBox*>("privacy");
        shareButton = dialog->findChild<ButtonWithGif*>("shareButton");
        errorLabel = dialog->findChild<QLabel*>("errorLabel");
        message = dialog->findChild<QPlainTextEdit*>("message");
        pages = dialog->findChild<QStackedWidget*>("stackedWidget");
        // The album box is enabled once the list request has ended, also after a failed one.
        // Without a login it stays disabled, so such tests pass false.
        if (waitForAlbums) {
            EXPECT_TRUE(WaitUntil([&] { return album->isEnabled(); }));
        }
        return dialog;
    }

    // Clicks "share" and waits until the attempt has ended.
    void Share()
    {
        shareButton->click();
        // The state returns to 0 after success and failure alike; the caller checks the page or
        // the errors to tell them apart.
        EXPECT_TRUE(WaitUntil([&] { return shareButton->GetLoadingState() == 0; }));
    }

    // Compares the path alone: listing albums and creating one are counted together under the same
    // path.
    QList<StandInServer::Request> Requests(const QString& path) const
    {
        QList<StandInServer::Request> found;
        for (const auto& request : server.requests)
            if (request.path == path)
                found.append(request);
        return found;
    }

    // The reasons of the reported errors in order. It also checks that each belongs to the share
    // action, so a test that calls it covers both.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> reasons;
        for (const auto& [name, params] : statistics.events)
            if (name == Stats::NAME_PROGRAM_ERROR) {
                EXPECT_EQ(params.at(Stats::KEY_ACTION_NAME), "SHARE");
                reasons.push_back(params.at(Stats::KEY_ERROR_REASON));
            }
        return reasons;
    }

    // The dialog reports one such event when it is destroyed, so tests call this after the dialog
    // has gone.
    std::vector<PictureCore::ParamListString> SharedEvents() const
    {
        std::vector<PictureCore::ParamListString> found;
        for (const auto& [name, params] : statistics.events)
            if (name == Stats::NAME_FILE_SHARED)
                found.push_back(params);
        return found;
    }

    QStringList ComboTexts() const
    {
        QStringList texts;
        for (int i = 0; i < album->count(); ++i)
            texts.append(album->itemText(i));
        return texts;
    }

    // Names sorted alphabetically, which puts a numbered copy after the plain one.
    QStringList PictureCopies() const { return QDir(DefaultPicturesDirectory()).entryList(QDir::Files, QDir::Name); }

    StandInServer server;
    FacebookProtocol* protocol = nullptr;
    QStringList granted{"public_profile", "user_photos", "publish_actions"};
    // Unset, the photo routes give their normal reply; set, it replaces the reply of each upload.
    std::optional<Reply> photoReply;
    Reply albumsReply{200, R"({"data":[{"id":"11","name":"Trips"},{"id":"12","name":"Mine"}]})"};
    Reply createReply{200, R"({"id":"77"})"};
    QList<QPair<QString, QFileDevice::Permissions>> temporaries;

    // Children of the latest dialog, not owned here.
    QComboBox* album = nullptr;
    QComboBox* privacy = nullptr;
    ButtonWithGif* shareButton = nullptr;
    QLabel* errorLabel = nullptr;
    QPlainTextEdit* message = nullptr;
    QStackedWidget* pages = nullptr;
};

TEST_F(ShareDialogTest, TheAlbumListStartsWithTheAppAlbumAndTheFeedAndKeepsTheChoiceOnUpdate)
{
    // The server's list already has an album with the app's name. It must not appear twice, so id
    // 3 is absorbed by the fixed first entry, and the others are sorted without regard to case.
    albumsReply = {200, R"({"data":[{"id":"1","name":"b"},{"id":"2","name":"A"},)"
                        R"({"id":"3","name":"Zantro Solvari Photos"},{"id":"4","name":"a"}]})"};
    auto dialog = MakeDialog(OpenPhoto());
    EXPECT_EQ(ComboTexts(), QStringList({"Zantro Solvari Photos", "Share to feed", "A", "a", "b"}));
    // The app album and the feed carry the same data, so the data alone does not tell which of the
    // two is chosen.
    EXPECT_EQ(album->itemData(0).toString(), FacebookProtocol::ALBUM_DEFAULT);
    EXPECT_EQ(album->itemData(1).toString(), FacebookProtocol::ALBUM_DEFAULT);
    EXPECT_EQ(album->itemData(3).toString(), "4");
    EXPECT_EQ(album->currentIndex(), 0);
    // Permissions are asked for only when the list comes back empty.
    EXPECT_TRUE(Requests("/api/me/permissions").isEmpty());

    // Entry 3 is "a"; an update has to find it again in the new list.
    album->setCurrentIndex(3);
    auto* update = dialog->findChild<QToolButton*>("albumsButton");
    update->click();
    // The button is disabled while the request runs, so its return to enabled marks the end of the
    // update.
    EXPECT_FALSE(update->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return update->isEnabled(); }));
    EXPECT_EQ(album->currentText(), "a");

    albumsReply = {200, R"({"data":[{"id":"1","name":"b"}]})"};
    update->click();
    ASSERT_TRUE(WaitUntil([&] { return update->isEnabled(); }));
    EXPECT_EQ(ComboTexts(), QStringList({"Zantro Solvari Photos", "Share to feed", "b"}));
    // The chosen album is no longer in the list, so the choice falls back to the first entry.
    EXPECT_EQ(album->currentText(), "Zantro Solvari Photos");

    // An empty list asks for the photos permission and says when it is missing.
    albumsReply = {200, R"({"data":[]})"};
    granted = QStringList{"public_profile"};
    update->click();
    ASSERT_TRUE(WaitUntil([&] { return !errorLabel->text().isEmpty(); }));
    EXPECT_EQ(ComboTexts(), QStringList({"Zantro Solvari Photos", "Share to feed"}));
    EXPECT_EQ(Requests("/api/me/permissions").size(), 1);
    EXPECT_EQ(errorLabel->text(), "Not enought permission to get albums list");
    EXPECT_EQ(Errors(), std::vector<std::string>{"Not enought permission to get albums list"});
}

// Shares once per target and follows the photo to its path. For the feed, the photo is uploaded
// unpublished and a separate post then refers to it by id; the other two targets publish it
// directly and make no post.
TEST_F(ShareDialogTest, FeedOrAlbumDecidesWherePublishedAndFeedPostGo)
{
    const struct
    {
        const char* album;
        // The index selects everyone, friends or only me, in that order, as the expected privacy
        // types show.
        int privacyIndex;
        const char* path;
        const char* published;
        const char* privacyPart; // empty: the album's own privacy applies
        int feedPosts;
        std::string albumType;
        std::string privacyType;
    } cases[] = {
        {"Zantro Solvari Photos", 0, "/api/me/photos", "true", R"({"value":"EVERYONE"})", 0, Stats::VAL_SHARE_ALBUM_SLV,
         Stats::KEY_SHARE_PRIVACY_ALL},
        {"Share to feed", 1, "/api/me/photos", "false", R"({"value":"ALL_FRIENDS"})", 1, Stats::VAL_NO,
         Stats::KEY_SHARE_PRIVACY_FRIENDS},
        {"Trips", 2, "/api/11/photos", "true", "", 0, Stats::VAL_SHARE_ALBUM_USER, Stats::KEY_SHARE_PRIVACY_ME},
    };
    const auto controller = OpenPhoto();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.album);
        // Requests and events add up over the cases, while the counts below are for one share.
        server.requests.clear();
        statistics.events.clear();
        {
            // The share event is sent when the dialog is destroyed, so the dialog lives in a scope
            // of its own and the events are read after it.
            auto dialog = MakeDialog(controller);
            album->setCurrentText(c.album);
            // Setting a text that is not in the list would leave the former choice in place; this
            // catches it.
            ASSERT_EQ(album->currentText(), c.album);
            privacy->setCurrentIndex(c.privacyIndex);
            message->setPlainText("Hello");
            Share();
            ASSERT_TRUE(WaitUntil([&] { return pages->currentIndex() == 1; }));
            const auto uploads = Requests(c.path);
            ASSERT_EQ(uploads.size(), 1);
            const auto parts = Parts(uploads.front());
            EXPECT_EQ(parts.value("published"), c.published);
            // The tags are added on a line of their own below the user's message.
            EXPECT_EQ(parts.value("caption"), "Hello\n#zantro #zantrosolvari");
            // For a user's album the part is missing and value() gives an empty array, although a
            // privacy was chosen in the dialog.
            EXPECT_EQ(parts.value("privacy"), c.privacyPart);
            const auto posts = Requests("/api/me/feed");
            ASSERT_EQ(posts.size(), c.feedPosts);
            if (c.feedPosts) {
                const QString form = QUrl::fromPercentEncoding(posts.front().body);
                // 555 is the id with which the server answered the upload.
                EXPECT_TRUE(form.contains(R"("media_fbid":"555")")) << form.toStdString();
                EXPECT_TRUE(form.contains("Hello\n#zantro #zantrosolvari")) << form.toStdString();
            }
            EXPECT_TRUE(Errors().empty());
        }
        const auto shared = SharedEvents();
        ASSERT_EQ(shared.size(), 1u);
        EXPECT_EQ(shared[0].at(Stats::KEY_SHARE_ALBUM), c.albumType);
        EXPECT_EQ(shared[0].at(Stats::KEY_SHARE_PRIVACY), c.privacyType);
        EXPECT_EQ(shared[0].at(Stats::KEY_SHARE_PC_SAVED), Stats::VAL_YES);
        EXPECT_EQ(shared[0].at(Stats::KEY_SHARE_SHARING_PLACE), "facebook");
    }
}

// Compares what arrives at the server with what is kept in the pictures folder: the upload is
// scaled and stripped of its tags, and the copy keeps its size, author and position.
TEST_F(ShareDialogTest, TheUploadIsAMetadataFreeJpegWithinTheLimitWhileTheCopyKeepsEverything)
{
    if (!Testing::HasTools() || QStandardPaths::findExecutable("ffprobe").isEmpty())
        GTEST_SKIP() << "exiftool, exiv2 and ffprobe are needed";
    const struct
    {
        // 3000 x 2000 is scaled to 2048 wide, and 2000 * 2048 / 3000 = 1365.3 gives a height of
        // 1365. A picture that is exactly 2048 wide keeps its size.
        int width, height;
        QSize uploaded;
    } cases[] = {{3000, 2000, {2048, 1365}}, {2048, 1000, {2048, 1000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        server.requests.clear();
        temporaries.clear();
        // A copy from the previous case would spoil the count of one below.
        QDir(DefaultPicturesDirectory()).removeRecursively();
        const auto controller = OpenPhoto(c.width, c.height);
        const std::string before = Describe(controller->GetIOEngine().GetSaveSettings(true));
        const QString document = controller->GetFileName();
        auto dialog = MakeDialog(controller);
        Share();
        ASSERT_TRUE(WaitUntil([&] { return pages->currentIndex() == 1; }));
        EXPECT_EQ(Describe(controller->GetIOEngine().GetSaveSettings(true)), before);
        EXPECT_EQ(controller->GetFileName(), document) << "the shared copies leave the document its own file";

        const auto uploads = Requests("/api/me/photos");
        ASSERT_EQ(uploads.size(), 1);
        const auto parts = Parts(uploads.front());
        for (const char* field : {"caption", "published", "privacy", "source"})
            EXPECT_TRUE(parts.contains(field)) << field;
        const QByteArray jpeg = parts.value("source");
        EXPECT_EQ(JpegSize(jpeg), c.uploaded);
        // The received bytes go into a file so that external tools can judge them independently of
        // the engine that wrote them.
        const QString received = Folder() + "/received.jpg";
        QFile file(received);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpeg);
        file.close();
        EXPECT_EQ(Testing::RunTool("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name,width,height", "-of",
                                               "csv=p=0", received})
                      .trimmed(),
                  QString("mjpeg,%1,%2").arg(c.uploaded.width()).arg(c.uploaded.height()));
        const QString tags = Testing::RunTool("exiftool", {"-G", "-a", "-s", received});
        // With -G each tag is printed with its group in brackets, so one "[EXIF]" would be enough
        // to show that a block was left.
        EXPECT_FALSE(tags.contains("[EXIF]")) << tags.toStdString();
        EXPECT_FALSE(tags.contains("GPS")) << tags.toStdString();
        EXPECT_FALSE(tags.contains("Ada Tester")) << tags.toStdString();

        // The upload file was the user's own while it was sent, and is gone now.
        ASSERT_FALSE(temporaries.isEmpty());
        // The names and permissions were recorded during the upload, when the share file still
        // existed.
        for (const auto& [name, permissions] : temporaries) {
            if (name.startsWith("share-")) {
                // Masks out the owner's bits: any right for the group or others makes the result
                // differ from zero.
                EXPECT_EQ(permissions & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                          QFileDevice::Permissions())
                    << name.toStdString();
            }
        }
        EXPECT_TRUE(QDir(QDir::tempPath()).entryList({"share-*"}, QDir::Files).isEmpty());

        const QStringList copies = PictureCopies();
        ASSERT_EQ(copies.size(), 1);
        // The name is made of "fb_", the date, the hour and the minute, so two shares within one
        // minute would collide; another test covers that.
        EXPECT_TRUE(QRegularExpression(R"(^fb_\d{4}-\d\d-\d\d-\d\dh\d\d\.jpg$)").match(copies[0]).hasMatch())
            << copies[0].toStdString();
        const QString copy = DefaultPicturesDirectory() + copies[0];
        EXPECT_EQ(QImage(copy).size(), QSize(c.width, c.height));
        const QString copyTags = Testing::RunTool("exiftool", {"-G", "-a", "-s", copy});
        EXPECT_TRUE(copyTags.contains("GPSLatitude")) << copyTags.toStdString();
        EXPECT_TRUE(copyTags.contains("Ada Tester")) << copyTags.toStdString();
    }
}

TEST_F(ShareDialogTest, ASecondShareWithinTheMinuteNumbersTheCopy)
{
    const auto controller = OpenPhoto();
    // The expected names hold only if both shares fall into one minute. If the minute turns in
    // between, the whole attempt is repeated once with an empty folder.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QDir(DefaultPicturesDirectory()).removeRecursively();
        // An "h" in the format string would be read as the hour, so "#" holds its place until the
        // text is made.
        const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd-HH#mm").replace('#', 'h');
        for (int share = 0; share < 2; ++share) {
            auto dialog = MakeDialog(controller);
            Share();
            ASSERT_TRUE(WaitUntil([&] { return pages->currentIndex() == 1; }));
        }
        if (QDateTime::currentDateTime().toString("yyyy-MM-dd-HH#mm").replace('#', 'h') != stamp)
            continue; // the minute turned between the two shares
        // The second copy gets "01" directly after the minute, and the first one is not
        // overwritten.
        EXPECT_EQ(PictureCopies(), QStringList({"fb_" + stamp + ".jpg", "fb_" + stamp + "01.jpg"}));
        return;
    }
    FAIL() << "the minute turned twice";
}

TEST_F(ShareDialogTest, ACopyInAFormatNotOfferedForSavingIsWrittenAsJpeg)
{
    const auto controller = OpenPhoto();
    PictureCore::SettingsSave save = controller->GetIOEngine().GetSaveSettings(true);
    // Extension and codec are both set to a format that can be opened but is not offered for
    // saving; the dialog has to choose another one for the copy without changing these settings.
    save.SetFileExt("gif");
    save.SetCodecID("gif");
    controller->GetIOEngine().SetSaveSettings(save);
    const std::string before = Describe(controller->GetIOEngine().GetSaveSettings(true));
    auto dialog = MakeDialog(controller);
    Share();
    ASSERT_TRUE(WaitUntil([&] { return pages->currentIndex() == 1; }));
    const QStringList copies = PictureCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].endsWith(".jpg")) << copies[0].toStdString();
    QFile copy(DefaultPicturesDirectory() + copies[0]);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The first three bytes of a JPEG file. They show that the content was converted and not only
    // the extension.
    EXPECT_TRUE(copy.read(3) == QByteArray("\xFF\xD8\xFF")) << "a JPEG";
    EXPECT_EQ(Describe(controller->GetIOEngine().GetSaveSettings(true)), before);
}

// Each case bends one reply of the server. The reason has to appear in the label and in exactly
// one error event, and the dialog has to stay on its first page, with the engine's settings as
// before.
TEST_F(ShareDialogTest, EachErrorIsShownAndReportedOnceWithItsReason)
{
    const struct
    {
        const char* name;
        // Changes the replies of a freshly prepared test object, before the dialog is built.
        std::function<void(ShareDialogTest&)> arrange;
        const char* reason;
    } cases[] = {
        {"album list fails",
         [](ShareDialogTest& t) {
             t.albumsReply = {500, "{}"};
         },
         "Can't get albums list"},
        {"publish permission missing", [](ShareDialogTest& t) { t.granted = QStringList{"user_photos"}; },
         "Not enought permission to upload"},
        {"permission query fails",
         [](ShareDialogTest& t) {
             // Replaces the route itself; the SetUp call of the next case puts it back.
             t.server.Serve("/api/me/permissions", Reply{500, "{}"});
         },
         "Upload error"},
        {"upload refused",
         [](ShareDialogTest& t) {
             t.photoReply = Reply{500, "{}"};
         },
         "Upload error"},
        {"upload never answered", [](ShareDialogTest& t) { t.photoReply = Reply::Hang(); }, "Upload error"},
    };
    const auto controller = OpenPhoto();
    const std::string before = Describe(controller->GetIOEngine().GetSaveSettings(true));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        statistics.events.clear();
        granted = QStringList{"public_profile", "user_photos", "publish_actions"};
        photoReply.reset();
        albumsReply = {200, R"({"data":[{"id":"11","name":"Trips"}]})"};
        c.arrange(*this);
        auto dialog = MakeDialog(controller);
        // The album list is requested when the dialog opens, so that error appears without a
        // share.
        if (std::string(c.reason) != "Can't get albums list") {
            Share();
            // After a failed share the controls have to be usable again for another attempt.
            EXPECT_TRUE(shareButton->isEnabled());
            EXPECT_TRUE(dialog->findChild<QFrame*>("optionsFrame")->isEnabled());
        }
        ASSERT_TRUE(WaitUntil([&] { return !Errors().empty(); }));
        EXPECT_EQ(errorLabel->text(), c.reason);
        EXPECT_EQ(Errors(), std::vector<std::string>{c.reason});
        EXPECT_EQ(pages->currentIndex(), 0);
        EXPECT_EQ(Describe(controller->GetIOEngine().GetSaveSettings(true)), before);
        // Destroying the dialog sends the share event even after a failure, and it must not report
        // the error a second time.
        dialog.reset();
        EXPECT_EQ(SharedEvents().size(), 1u);
        EXPECT_EQ(Errors().size(), 1u);
    }
}

// A translation that places the marker: the relogin link goes there.
class ReloginTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would report the translator as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Translates one text of one context; for others the empty result leaves the source text
        // in place. The "%1" marks where the dialog inserts the link.
        if (qstrcmp(context, "Zantro::Varnel::ShareDialog") == 0 &&
            qstrcmp(source, "Not enought permission to upload") == 0)
            return QStringLiteral("No permission to upload: %1");
        return {};
    }
};

TEST_F(ShareDialogTest, AMissingPermissionOffersTheReloginLinkWhichLogsInAgain)
{
    ReloginTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Without "publish_actions" the share ends at the permission check, before an upload.
    granted = QStringList{"public_profile", "user_photos"};
    auto dialog = MakeDialog(OpenPhoto());
    Share();
    // The label already has its text, and later messages are expected untranslated. The translator
    // is also a local object, so it is taken out before it is destroyed.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(errorLabel->text(), "No permission to upload: <a href=https://www.facebook.com/me>relog</a>");
    // The event carries the untranslated text, so reports do not depend on the user's language.
    EXPECT_EQ(Errors(), std::vector<std::string>{"Not enought permission to upload"});
    EXPECT_TRUE(Requests("/api/me/photos").isEmpty());

    // The link logs out and starts a new login, which the browser here cannot show.
    emit errorLabel->linkActivated("https://www.facebook.com/me");
    EXPECT_FALSE(protocol->isLoggedIn());
    // The logout happens at once, but the new login fails later, because the browser opener gives
    // false.
    ASSERT_TRUE(WaitUntil([&] { return errorLabel->text() == "Auth error. Try again."; }));
    EXPECT_FALSE(shareButton->isEnabled());
}

TEST_F(ShareDialogTest, AFailedLoginLeavesTheControlsDisabled)
{
    // Forces the dialog to log in by itself, which the browser opener makes impossible.
    protocol->logout();
    auto dialog = MakeDialog(OpenPhoto(), false);
    ASSERT_TRUE(WaitUntil([&] { return !errorLabel->text().isEmpty(); }));
    EXPECT_EQ(errorLabel->text(), "Auth error. Try again.");
    EXPECT_EQ(Errors(), std::vector<std::string>{"Auth error. Try again."});
    EXPECT_FALSE(dialog->findChild<QFrame*>("optionsFrame")->isEnabled());
    EXPECT_FALSE(shareButton->isEnabled());
    // Albums were never requested, so only the first fixed entry is there; the feed entry is
    // missing too.
    EXPECT_EQ(ComboTexts(), QStringList({"Zantro Solvari Photos"}));
}

TEST_F(ShareDialogTest, NoTemporaryFileStopsTheShareAndLeavesTheSettings)
{
    const auto controller = OpenPhoto();
    const std::string before = Describe(controller->GetIOEngine().GetSaveSettings(true));
    auto dialog = MakeDialog(controller);
    const QByteArray tmp = qgetenv("TMPDIR");
    // The folder is missing only during the click. The checks that follow do not wait, so the
    // error has to arise within the click itself.
    qputenv("TMPDIR", "/nonexistent/solvari-tmp");
    shareButton->click();
    qputenv("TMPDIR", tmp);
    EXPECT_EQ(errorLabel->text(), "Can't create temporary file");
    EXPECT_EQ(Errors(), std::vector<std::string>{"Can't create temporary file"});
    EXPECT_EQ(shareButton->GetLoadingState(), 0);
    EXPECT_EQ(Describe(controller->GetIOEngine().GetSaveSettings(true)), before);
    // The share ends before anything is uploaded.
    EXPECT_TRUE(Requests("/api/me/photos").isEmpty());
}

TEST_F(ShareDialogTest, AFailedUploadSaveStopsTheShareAndLeavesTheSettings)
{
    const auto controller = OpenPhoto();
    const std::string before = Describe(controller->GetIOEngine().GetSaveSettings(true));
    auto dialog = MakeDialog(controller);
    // Turns off the copy, so that the upload file is the only save that can meet the injected
    // failure.
    dialog->findChild<QAbstractButton*>("saveToDirectory")->setChecked(false);
    // Every save of the engine fails once its bytes are encoded.
    PictureCore::Internal::SetSaveStepObserver([](PictureCore::Internal::SaveStep step) {
        // Throwing at this step ends a save after the encoding, as an error while writing would.
        if (step == PictureCore::Internal::SAVE_STEP_ENCODED)
            throw std::runtime_error("injected");
    });
    shareButton->click();
    // Removed right after the click, since the observer applies to the whole process and would
    // fail later saves.
    PictureCore::Internal::SetSaveStepObserver(nullptr);
    EXPECT_EQ(errorLabel->text(), "Can't save file for share");
    EXPECT_EQ(Errors(), std::vector<std::string>{"Can't save file for share"});
    EXPECT_EQ(shareButton->GetLoadingState(), 0);
    EXPECT_TRUE(shareButton->isEnabled());
    EXPECT_EQ(Describe(controller->GetIOEngine().GetSaveSettings(true)), before);
    // The file is saved before the permissions are asked for, so a failed save causes no request
    // at all.
    EXPECT_TRUE(Requests("/api/me/permissions").isEmpty());
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({"share-*"}, QDir::Files).isEmpty());
    EXPECT_TRUE(PictureCopies().isEmpty());
}

TEST_F(ShareDialogTest, AFailedCopyIsShownOnTheResultPageAndTheUploadGoesOn)
{
    const auto controller = OpenPhoto();
    const std::string before = Describe(controller->GetIOEngine().GetSaveSettings(true));
    auto dialog = MakeDialog(controller);
    // The pictures folder is a file: nothing can be written into it.
    const QString folder = DefaultPicturesDirectory();
    QDir(folder).removeRecursively();
    // The folder's path ends with a separator, which is cut off to give a valid file name.
    QFile blocker(folder.chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Share();
    ASSERT_TRUE(WaitUntil([&] { return pages->currentIndex() == 1; }));
    // Removed before the checks, because the next test needs a folder of that name.
    blocker.remove();
    auto* pageError = dialog->findChild<QLabel*>("labelError");
    auto* folderButton = dialog->findChild<QToolButton*>("folder");
    // The dialog is never shown here, so isVisible() would be false for all its children;
    // isHidden() tells what the dialog itself has set.
    EXPECT_FALSE(pageError->isHidden());
    EXPECT_EQ(pageError->text(), "Can't save file to directory");
    EXPECT_FALSE(folderButton->isHidden());
    EXPECT_FALSE(folderButton->isEnabled());
    // A failed copy is only shown to the user; it is not reported as an error of the share.
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Describe(controller->GetIOEngine().GetSaveSettings(true)), before);
}

// Creates an album through the nested dialog and, where that succeeds, shares into it. A refused
// creation is explained by the permissions: without "user_photos" the message names the missing
// permission, with it the general error is shown.
TEST_F(ShareDialogTest, ANewAlbumIsCreatedChosenAndReportedAsNew)
{
    const struct
    {
        Reply reply;
        QStringList granted;
        const char* reason; // empty: created
    } cases[] = {
        {{200, R"({"id":"77"})"}, {"user_photos", "publish_actions"}, ""},
        {{500, "{}"}, {"publish_actions"}, "Not enought permission to create album"},
        {{500, "{}"}, {"user_photos", "publish_actions"}, "Can't create album"},
    };
    const auto controller = OpenPhoto();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        statistics.events.clear();
        server.requests.clear();
        createReply = c.reply;
        granted = c.granted;
        {
            auto dialog = MakeDialog(controller);
            // Queued before the click that opens the nested dialog, because that click returns
            // only when the dialog has closed. The timer runs in its event loop, fills in the
            // fields and confirms.
            QTimer::singleShot(0, [&] {
                auto* albumDialog = dialog->findChild<QDialog*>("albumDialog");
                ASSERT_TRUE(albumDialog);
                // The accented letter and the plus sign have to survive the form encoding; the
                // name is checked again in the album box.
                albumDialog->findChild<QLineEdit*>("nameEdit")->setText("Új + album");
                albumDialog->findChild<QComboBox*>("privacy")->setCurrentIndex(1);
                albumDialog->findChild<QToolButton*>("createButton")->click();
            });
            dialog->findChild<QToolButton*>("createButton")->click();
            // The first request is the listing made when the dialog opened, the second is the
            // creation.
            ASSERT_TRUE(WaitUntil([&] { return Requests("/api/me/albums").size() == 2; }));
            const auto created = Requests("/api/me/albums").last();
            EXPECT_EQ(created.method, "POST");
            // In form data a plus stands for a space, so it is replaced before the percent codes
            // are decoded; afterwards a real plus would be lost.
            EXPECT_TRUE(QUrl::fromPercentEncoding(QByteArray(created.body).replace('+', ' ')).contains("ALL_FRIENDS"));
            if (*c.reason) {
                ASSERT_TRUE(WaitUntil([&] { return !Errors().empty(); }));
                EXPECT_EQ(Errors(), std::vector<std::string>{c.reason});
                // A failure leaves the list as it was.
                EXPECT_EQ(ComboTexts(), QStringList({"Zantro Solvari Photos", "Share to feed", "Mine", "Trips"}));
                continue;
            }
            // Two fixed entries, the two albums of the server and the new one make five.
            ASSERT_TRUE(WaitUntil([&] { return album->count() == 5; }));
            EXPECT_EQ(album->currentText(), "Új + album");
            EXPECT_EQ(album->currentData().toString(), "77");
            // The upload goes to the id that the creation returned, and that path has no route
            // until now.
            server.Serve("/api/77/photos", Reply{200, R"({"id":"556","post_id":"42_556"})"});
            Share();
            ASSERT_TRUE(WaitUntil([&] { return pages->currentIndex() == 1; }));
            EXPECT_EQ(Requests("/api/77/photos").size(), 1);
        }
        ASSERT_EQ(SharedEvents().size(), 1u);
        // The album counts as new in the report, not as an ordinary album of the user.
        EXPECT_EQ(SharedEvents()[0].at(Stats::KEY_SHARE_ALBUM), Stats::VAL_TYPE_NEW);
    }
}

// Destroys the dialog while the server still holds a request open, once at the permission check
// and once at the upload. No late answer may then touch the dialog or report an error.
TEST_F(ShareDialogTest, GoingWithARequestInFlightShowsAndReportsNothing)
{
    const char* const paths[] = {"/api/me/permissions", "/api/me/photos"};
    const auto controller = OpenPhoto();
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        statistics.events.clear();
        server.requests.clear();
        server.Serve(path, Reply::Hang());
        auto dialog = MakeDialog(controller);
        shareButton->click();
        EXPECT_EQ(shareButton->GetLoadingState(), 1);
        shareButton->click(); // ignored while loading
        ASSERT_TRUE(WaitUntil([&] { return Requests(path).size() == 1; }));
        // The condition is never true: this only lets events run for a while, so that a second
        // attempt would have time to reach the server.
        WaitUntil([] { return false; }, 200);
        EXPECT_EQ(Requests("/api/me/permissions").size(), 1) << "one attempt for two clicks";
        dialog.reset();
        // Gives callbacks of the abandoned request time to arrive after the dialog has gone.
        WaitUntil([] { return false; }, 200);
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(SharedEvents().size(), 1u);
        // None when the permission check hangs, one when the upload itself does.
        EXPECT_LE(Requests("/api/me/photos").size(), 1);
        // Puts back the route that was made to hang.
        SetUp();
    }
}

TEST_F(ShareDialogTest, ClosingWithoutSharingReportsOneUntouchedShare)
{
    // Stored before the dialog is built, which has to take its initial state from it.
    ShareEnvironment::product->SetBool("Sharing/saveLocal", false);
    {
        auto dialog = MakeDialog(OpenPhoto());
        auto* saveToDirectory = dialog->findChild<QAbstractButton*>("saveToDirectory");
        EXPECT_FALSE(saveToDirectory->isChecked());
        saveToDirectory->setChecked(true);
    }
    // The fallback given here is false, so true can only come from the stored choice.
    EXPECT_TRUE(ShareEnvironment::product->GetBool("Sharing/saveLocal", false));
    const auto shared = SharedEvents();
    ASSERT_EQ(shared.size(), 1u);
    // The whole map is compared, so an additional key fails as well as a missing one. Nothing was
    // shared, so the report says that no copy was saved although the box is checked.
    const PictureCore::ParamListString expected{
        {Stats::KEY_SHARE_SHARING_PLACE, "facebook"},        {Stats::KEY_SHARE_ALBUM, Stats::VAL_SHARE_ALBUM_SLV},
        {Stats::KEY_SHARE_PC_SAVED, Stats::VAL_NO},          {Stats::KEY_SHARE_VIEW_POST_CLICK, Stats::VAL_NO},
        {Stats::KEY_SHARE_VIEW_FOLDER_CLICK, Stats::VAL_NO},
    };
    EXPECT_EQ(shared[0], expected);
    EXPECT_TRUE(Errors().empty());
}

} // namespace
} // namespace Zantro::Varnel
