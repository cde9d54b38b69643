/*
 * Exercises the controller of a single open image together with the picture engine, covering
 * session data, preview, saving, metadata, statistics, event handlers and the session timer. The
 * fixture's provider supplies the engines, and asking it again for an open path gives the engine
 * that the controller already listens to, so tests can save without going through the controller.
 * Statistics go into a recorder whose newest entry is checked, so the save or send under test must
 * be the last event. Application services, style sheet and alert responder are shared by the whole
 * process, and the tests that change them reset them at their end.
 */
#include "WorkspaceTestSupport.h"

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/PathUtils.h>
#include <VarnelUtil/Workspace/WorkspaceController.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>
#include <VarnelUtil/Workspace/WorkspaceMetadata.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IDebug.h>
#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/MetadataSettings.h>

#include <PictureCore/PictureCoreException.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <TestSupport/WaitUntil.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <boost/exception/get_error_info.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace Zantro::Varnel {

// The session timer, so that a test need not wait a minute for its tick.
struct WorkspaceControllerProbe
{
    static QTimer& SessionTimer(IWorkspaceController& controller)
    {
        // Casting to a reference throws on another implementation of the interface instead of
        // giving an unusable null.
        return dynamic_cast<WorkspaceController&>(controller).SessionTimer();
    }
};

namespace {

// Counts the announcements of a changed recent-projects list on the objects connector.
class RecentProjectsProbe : public QObject
{
    Q_OBJECT

public:
    RecentProjectsProbe()
    {
        // The string must spell the slot's signature behind Qt's slot prefix 1; a mismatch is not
        // caught by the compiler.
        Util::ObjectsConnector::registerReceiver(VarnelInt::IObjectsConnectorID::RECENT_PROJECTS_CHANGED, this,
                                                 "1OnChanged()");
    }
    int changes = 0;

public slots:
    void OnChanged() { ++changes; }
};

// Records the error codes of the Throw events a controller passes on.
struct ThrowRecorder : PictureCore::ICoreEventHandler
{
    void Throw(const ThrowEvent& event) override
    {
        // The error code is attached to the stored exception and can be reached only by rethrowing
        // it. An engine exception without a code and an exception of another type both count as
        // -1, so each event adds exactly one entry.
        try {
            boost::rethrow_exception(event.exception);
        } catch (const PictureCore::PictureCoreException& e) {
            const PictureCore::PictureCoreError* code = boost::get_error_info<PictureCore::TagPictureCoreErrorCode>(e);
            codes.push_back(code ? int(*code) : -1);
        } catch (...) {
            codes.push_back(-1);
        }
    }
    void Wait(bool) override {}
    void Saved(const SavedEvent&) override {}
    std::vector<int> codes;
};

// Counts the engine's announcements of a finished save.
struct SaveCounter : PictureCore::ICoreEventHandler
{
    void Throw(const ThrowEvent&) override {}
    void Wait(bool) override {}
    void Saved(const SavedEvent&) override { ++saved; }
    int saved = 0;
};

using PictureCore::IStatisticsEventHandler;
using SaveSettings = IWorkspaceController::SaveSettings;

class WorkspaceControllerTest : public Testing::WorkspaceTest
{
protected:
    std::shared_ptr<IWorkspaceController> Open(const std::string& path)
    {
        // Goes through the fixture's provider, which is what lets Saver and GetCore reach the same
        // engine afterwards.
        return WorkspaceController::Create(*provider, ioPath(path), "");
    }
    // Saves the engine the provider holds for the picture at path.
    std::function<void()> Saver(const std::string& path)
    {
        auto engine = provider->GetCore(ioPath(path), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
        // The closure keeps its own copy of the engine handle, so it can go on saving after the
        // controller is gone or bound elsewhere.
        return [engine]() {
            engine->GetIO().Save(engine->GetIO().GetSaveSettings(true));
        };
    }
    const PictureCore::ParamListString& LastSaveEvent() const
    {
        // Call this only after something was sent, because it returns a reference into the
        // recorder's last entry. EXPECT is used since the ASSERT macros do not compile in a
        // function that returns a value.
        EXPECT_FALSE(statistics.events.empty());
        EXPECT_EQ(statistics.events.back().first, IStatisticsEventHandler::NAME_SAVING_IMAGE);
        return statistics.events.back().second;
    }
    QString PreviewOf(IWorkspaceController& controller) const
    {
        // No separator is added, because the session folder's text ends with a slash.
        return QString::fromStdString(controller.GetIOEngine().GetSessionFolder().utf8string()) +
               IWorkspaceController::PREVIEW_NAME;
    }

    // Declared before the provider, which keeps a pointer to it, so that it is built first and
    // destroyed last.
    Testing::RecordingStatistics statistics;
    std::unique_ptr<WorkspaceControllerProvider> provider =
        std::make_unique<WorkspaceControllerProvider>(false, &statistics, false);
};

// Announces a new language, as the main window does.
class LocaleAnnouncer : public QObject
{
    Q_OBJECT
public:
    LocaleAnnouncer()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::LOCALE_CHANGED, this,
                                                &LocaleAnnouncer::localeChanged, false);
    }
signals:
    void localeChanged();
};

TEST_F(WorkspaceControllerTest, ALocaleChangeReachesTheEngine)
{
    // A copy of the process-wide services, put back at the end so that later tests do not see the
    // German locale.
    const ApplicationServices before = ApplicationServices::Get();
    ApplicationServices services = before;
    services.currentLocale = [] {
        return std::string("de_DE");
    };
    ApplicationServices::Set(services);
    LocaleAnnouncer announcer;
    const auto controller = Open(WriteImage("locale.png", 20, 20));
    // The new locale is already in the services when the image opens, yet the engine has none: it
    // is passed on only when the change is announced.
    EXPECT_EQ(controller->GetDebugEngine()->GetDebugInfo().GetChildValue("locale"), "");
    emit announcer.localeChanged();
    EXPECT_EQ(controller->GetDebugEngine()->GetDebugInfo().GetChildValue("locale"), "de_DE");
    ApplicationServices::Set(before);
}

TEST_F(WorkspaceControllerTest, ImagesFromMemoryAreNumberedAndSkipTakenNames)
{
    // Points the standard folders at Qt's test locations, so the files made here stay out of the
    // user's own pictures. It has to come before the default save folder is asked for.
    QStandardPaths::setTestModeEnabled(true);
    // RGB32 has no alpha channel and leads to a .jpg name; the fully transparent ARGB32 picture
    // below needs alpha and leads to .png.
    const QPixmap opaque = QPixmap::fromImage(QImage(8, 8, QImage::Format_RGB32));
    QImage transparent(8, 8, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);

    auto name = [](const std::shared_ptr<IWorkspaceController>& c) {
        return QFileInfo(c->GetFileName()).fileName();
    };
    const auto first = WorkspaceController::Create(*provider, opaque, PictureCore::IMAGE_SOURCE_PASTE);
    // The running number is read from the first name instead of assuming where the count starts.
    // From Image_7.jpg the base name is Image_7 and the part behind the underscore gives 7; a name
    // of another form gives 0 and ends the test at the assertion.
    const int n = QFileInfo(first->GetFileName()).baseName().section('_', 1).toInt();
    ASSERT_GT(n, 0);
    const QString folder = GetDefaultSaveFolder(QString());
    QDir().mkpath(folder);
    // Opening for writing creates an empty file, and the temporary object closes it at the end of
    // the statement. The file exists only to occupy the next name.
    QFile(folder + QString("/Image_%1.jpg").arg(n + 1)).open(QIODevice::WriteOnly);
    // With n = 7 the file Image_8.jpg is taken, so this picture becomes Image_9.jpg. The
    // transparent one that follows is Image_10.png, which shows that both suffixes share one
    // count.
    EXPECT_EQ(name(WorkspaceController::Create(*provider, opaque, PictureCore::IMAGE_SOURCE_DROP)),
              QString("Image_%1.jpg").arg(n + 2));
    EXPECT_EQ(
        name(WorkspaceController::Create(*provider, QPixmap::fromImage(transparent), PictureCore::IMAGE_SOURCE_DROP)),
        QString("Image_%1.png").arg(n + 3));
    QFile::remove(folder + QString("/Image_%1.jpg").arg(n + 1));
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(WorkspaceControllerTest, CreationStoresTheSessionTheFileAndTheOpenFolder)
{
    const std::string path = WriteImage("pictures/photo.png", 30, 20);
    const auto controller = Open(path);
    using Keys = PictureCore::Settings;
    auto key = [](const std::string& a, const std::string& b) {
        return PictureUtil::Settings::Name(a, b, "");
    };
    EXPECT_EQ(Settings().GetString(key(Keys::SESSION, Keys::ID), ""), controller->GetIOEngine().GetSessionId());
    EXPECT_EQ(Settings().GetString(key(Keys::OPEN, Keys::FILE), ""), path);
    // The stored folder is the file's path without its name and without a trailing slash.
    EXPECT_EQ(Settings().GetString(key(Keys::OPEN, Keys::PATH), ""),
              QFileInfo(QString::fromStdString(path)).path().toStdString());
}

struct PreviewCase
{
    int width;
    int height;
};

TEST_F(WorkspaceControllerTest, SessionPreviewIsA90By60PictureWithTransparentRing)
{
    // The three shapes are exactly 3:2 like the preview, taller than it (a square) and wider than
    // it (3:1), so both directions of misfit are covered.
    for (const PreviewCase c : {PreviewCase{3000, 2000}, PreviewCase{2000, 2000}, PreviewCase{900, 300}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto controller = Open(WriteImage("p.png", 20, 20));
        QGraphicsScene& scene = *controller->GetScene();
        // The scene is enlarged by hand, so no picture of that size has to be written. The red
        // rectangle covers all of it, including the 20 by 20 photo, so the centre of the preview
        // must be red in each case.
        scene.setSceneRect(0, 0, c.width, c.height);
        scene.addRect(0, 0, c.width, c.height, Qt::NoPen, QColor(200, 10, 10));
        controller->SaveSession();
        const QImage preview(PreviewOf(*controller));
        ASSERT_EQ(preview.size(), QSize(90, 60));
        // Only the outermost rows and columns are checked, 0 and 59 downwards and 0 and 89 across.
        // Each of their pixels must be fully transparent.
        for (int x = 0; x < 90; ++x) {
            EXPECT_EQ(qAlpha(preview.pixel(x, 0)), 0);
            EXPECT_EQ(qAlpha(preview.pixel(x, 59)), 0);
        }
        for (int y = 0; y < 60; ++y) {
            EXPECT_EQ(qAlpha(preview.pixel(0, y)), 0);
            EXPECT_EQ(qAlpha(preview.pixel(89, y)), 0);
        }
        EXPECT_EQ(preview.pixel(45, 30), qRgba(200, 10, 10, 255));
    }
}

// A shape that notes the largest picture the scene is painted into.
class DeviceProbe : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        // Width and height grow independently, so the result is the largest extent seen in either
        // direction, also when the shape is painted several times into different devices.
        largest = largest.expandedTo(QSize(painter->device()->width(), painter->device()->height()));
        QGraphicsRectItem::paint(painter, option, widget);
    }
    QSize largest;
};

// The preview as it was made from the whole scene at full size.
QImage PreviewFromFullRender(const QImage& full)
{
    // The smaller factor makes the scaled picture cover 90 by 60 completely, and the excess is cut
    // evenly from both sides. For 2000 by 2000 the factors are 33.3 and 22.2; 22.2 gives 90 by 90,
    // and 15 rows go at top and bottom. For 2400 by 1600 both are 26.7 and nothing is cut.
    const double k = std::min(full.height() / 60.0, full.width() / 90.0);
    const QImage scaled = full.scaled(int(std::lround(full.width() / k)), int(std::lround(full.height() / k)),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - 90) / 2, (scaled.height() - 60) / 2, 90, 60);
}

TEST_F(WorkspaceControllerTest, ALargePhotosPreviewIsItsFullRenderScaledWithoutRenderingItWhole)
{
    constexpr int WIDTH = 2400, HEIGHT = 1600;
    const auto controller = Open(WriteImage("large.png", WIDTH, HEIGHT));
    QGraphicsScene& scene = *controller->GetScene();
    // The shape is centred in the photo: 900 + 600 / 2 = 1200 and 600 + 400 / 2 = 800. It
    // therefore covers the preview's middle pixel, which is checked at the end of each pass. The
    // scene takes ownership of it in addItem.
    auto* shape = new DeviceProbe(900, 600, 600, 400);
    shape->setBrush(QColor(230, 20, 40));
    scene.addItem(shape);
    QGraphicsView view(&scene);
    view.resize(1200, 900);
    view.show();
    // The pass without a painted view has to come first, since painting the view cannot be undone
    // for a later pass.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "the view has its copy of the photo" : "no view has painted the photo");
        if (shown) {
            view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
            // Renders the view at once, without waiting for the event loop to deliver a paint
            // event.
            view.grab();
        }
        const QImage expected = PreviewFromFullRender(controller->GetSnapshot());
        // Reset only after the snapshot, which paints the whole scene at full size and would
        // otherwise be counted against the session save.
        shape->largest = QSize();
        controller->SaveSession();
        // The limit is 720 pixels of width, while a full render would be 2400 wide.
        EXPECT_LE(shape->largest.width(), 90 * 8) << "the scene was rendered at a large size";
        const QImage preview(PreviewOf(*controller));
        ASSERT_EQ(preview.size(), QSize(90, 60));
        double total = 0;
        int worst = 0, counted = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 90; ++x) {
                const QRgb got = preview.pixel(x, y);
                // The preview has a transparent ring that the expected picture lacks, so only
                // fully opaque pixels can be compared.
                if (qAlpha(got) != 255)
                    continue;
                const QRgb want = expected.pixel(x, y);
                for (const int d : {std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                                    std::abs(qBlue(got) - qBlue(want))}) {
                    total += d;
                    worst = std::max(worst, d);
                }
                ++counted;
            }
        // Guards against a comparison over too few pixels. Of 5400 pixels the outermost ring takes
        // 296 and leaves 5104, and more than 4860 must have been compared.
        ASSERT_GT(counted, 90 * 60 * 9 / 10);
        // Three channel differences were added for each pixel, hence the factor 3. The mean must
        // stay below 2 of 255 steps and no single channel may be off by more than 12, which leaves
        // room for a different way of scaling but not for a shifted or wrong picture.
        EXPECT_LT(total / (3 * counted), 2.0);
        EXPECT_LE(worst, 12);
        EXPECT_EQ(preview.pixel(45, 30), qRgba(230, 20, 40, 255)) << "the shape is on the preview";
    }
}

TEST_F(WorkspaceControllerTest, AnEmptySceneGivesAnEmptySnapshotAndNoPreview)
{
    const auto controller = Open(WriteImage("p.png", 20, 20));
    // Less than a pixel either way: nothing to show.
    controller->GetScene()->setSceneRect(0, 0, 0.4, 0.4);
    EXPECT_TRUE(controller->GetSnapshot().isNull());
    controller->SaveSession();
    // Holds for the whole life of the controller so far: neither its creation nor the explicit
    // save may have left a preview file.
    EXPECT_FALSE(QFileInfo::exists(PreviewOf(*controller)));
}

TEST_F(WorkspaceControllerTest, TemporaryPathsAreFreshAndInsideTheSession)
{
    const auto controller = Open(WriteImage("p.png", 20, 20));
    const ioPath a = controller->GenerateTemporaryFilePath();
    const ioPath b = controller->GenerateTemporaryFilePath();
    // No file is created between the two calls, so the paths must differ even though the first one
    // is still unused on disk.
    EXPECT_NE(a, b);
    for (const ioPath& path : {a, b}) {
        // parent_path() drops the trailing separator that the session folder's text has, so it is
        // added again for the comparison.
        EXPECT_EQ(path.parent_path().utf8string() + "/", controller->GetIOEngine().GetSessionFolder().utf8string());
        EXPECT_TRUE(path.extension().empty());
    }
}

struct StatisticsCase
{
    const char* name;
    std::int64_t fileSize;
    std::string codecId;
    std::string extension;
    int result;
    const char* size; // nullptr: no KEY_SIZE
    bool outputFormat;
    // A reference and not a copy, so it must name a constant that outlives the table. A literal
    // here would bind to a temporary that is gone once the vector is filled.
    const std::string& resultValue;
};

TEST_F(WorkspaceControllerTest, SaveStatisticsValues)
{
    const auto controller = Open(WriteImage("photo.png", 40, 30));
    // Sizes are given in units of 1024 bytes: 10240 / 1024 is 10, and 1536 / 1024 is 1.5, which
    // becomes 2. A size of 0 leaves the size entry out altogether, and empty codec and extension
    // do the same for the format.
    const std::vector<StatisticsCase> cases = {
        {"10 240 bytes", 10240, "png", "png", 0, "10", true, IStatisticsEventHandler::VAL_RESULT_SUCCESS},
        {"1 536 bytes round up", 1536, "png", "png", 1, "2", true, IStatisticsEventHandler::VAL_RESULT_CANCEL},
        {"no size, no format", 0, "", "", 2, nullptr, false, IStatisticsEventHandler::VAL_RESULT_FAILURE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The numbers 0, 1 and 2 of the table are cast to the enumeration, so its order matters:
        // they must stay success, cancel and failure.
        SaveSettings::StatisticsSettings stats(static_cast<IWorkspaceController::SaveResult>(c.result));
        stats.fileSize = c.fileSize;
        stats.codecId = c.codecId;
        stats.extension = c.extension;
        controller->SendSaveStatistics(stats);
        const auto& params = LastSaveEvent();
        // The presence of the key is checked on its own, because at() would throw in the case that
        // expects no size.
        EXPECT_EQ(params.count(IStatisticsEventHandler::KEY_SIZE), c.size ? 1u : 0u);
        if (c.size) {
            EXPECT_EQ(params.at(IStatisticsEventHandler::KEY_SIZE), c.size);
        }
        EXPECT_EQ(params.count(IStatisticsEventHandler::KEY_SAVING_IMAGE_OUTPUT_FORMAT), c.outputFormat ? 1u : 0u);
        EXPECT_EQ(params.at(IStatisticsEventHandler::KEY_RESULT), c.resultValue);
        // Width and height are never set in the settings sent; they come from the open 40 by 30
        // picture.
        EXPECT_EQ(params.at(IStatisticsEventHandler::KEY_WIDTH), "40");
        EXPECT_EQ(params.at(IStatisticsEventHandler::KEY_HEIGHT), "30");
    }
}

TEST_F(WorkspaceControllerTest, SaveWritesTheFileAndReportsItsSize)
{
    const auto controller = Open(WriteImage("photo.png", 40, 30));
    const QString target = Folder() + "/out.png";
    ASSERT_EQ(controller->Save(SaveSettings(target)), PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    ASSERT_TRUE(QFileInfo::exists(target));
    const auto& params = LastSaveEvent();
    // Computed from the bytes on disk with the same rounding to the nearest unit as in the table
    // test. A file below 512 bytes gives "0" here, and the key must still be there.
    EXPECT_EQ(params.at(IStatisticsEventHandler::KEY_SIZE),
              std::to_string(std::llround(QFileInfo(target).size() / 1024.0)));
    EXPECT_EQ(params.at(IStatisticsEventHandler::KEY_RESULT), IStatisticsEventHandler::VAL_RESULT_SUCCESS);
}

// The window's events, its painting among them, go on while the file is encoded, and what is
// written is the photo, in each format.
TEST_F(WorkspaceControllerTest, TheWindowGoesOnDuringASaveThatWritesThePhoto)
{
    const std::string source = WriteImage("photo.png", 640, 480);
    const auto controller = Open(source);
    for (const char* name : {"/out.png", "/out.jpg", "/out.tif"}) {
        SCOPED_TRACE(name);
        const QString target = Folder() + name;
        bool ranDuringTheSave = false;
        // Queued just before the save and able to fire only when an event loop runs. Nothing else
        // between here and the check runs one, so the flag proves that the save itself let events
        // through.
        QTimer::singleShot(0, [&] { ranDuringTheSave = true; });
        ASSERT_EQ(controller->Save(SaveSettings(target)), PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
        EXPECT_TRUE(ranDuringTheSave);
        const QImage saved(target);
        const QImage photo(QString::fromStdString(source));
        ASSERT_EQ(saved.size(), photo.size());
        double difference = 0;
        // The mean absolute difference of the green channel is enough to tell the photo from a
        // blank, shifted or damaged picture.
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                difference += std::abs(qGreen(saved.pixel(x, y)) - qGreen(photo.pixel(x, y)));
        difference /= photo.width() * photo.height();
        // JPEG is lossy and may be off by 3 steps on average; PNG and TIFF must give the green
        // values back exactly.
        EXPECT_LE(difference, QString(name).endsWith(".jpg") ? 3.0 : 0.0);
    }
}

TEST_F(WorkspaceControllerTest, SaveOverwriteRefusesAnUnknownSuffixWithoutStatistics)
{
    const std::string path = Folder().toStdString() + "/photo.xyz";
    // Only the name changes: the content is still a PNG, so a refusal to save can come only from
    // the suffix.
    QFile::rename(QString::fromStdString(WriteImage("photo.png", 10, 10)), QString::fromStdString(path));
    std::shared_ptr<IWorkspaceController> controller;
    try {
        controller = Open(path);
    } catch (...) {
        // Whether such a file opens at all is up to the engine. If it does not, there is no
        // controller to test, and the test counts as skipped, not as failed.
        GTEST_SKIP() << "the engine does not open files with an unknown suffix";
    }
    // Opening may have sent events of its own, so the count is compared with this value and not
    // with 0.
    const auto before = statistics.events.size();
    EXPECT_EQ(controller->SaveOverwrite(), PictureCore::IPictureCoreIO::SAVE_RESULT_REFUSED);
    EXPECT_EQ(statistics.events.size(), before);
}

TEST_F(WorkspaceControllerTest, TransparentPictureToJpegAsksFirst)
{
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    WorkspaceAlert asked;
    // The presenter stands in for a message box that would wait for a user. It reads the answer by
    // reference, so each pass of the loop can change the reply without setting a new presenter.
    provider->SetAlertPresenter([&](const WorkspaceAlert& alert) {
        asked = alert;
        return answer;
    });
    const auto controller = Open(WriteImage("alpha.png", 20, 20, true));
    // Cancel has to come first: the check that no file was written means something only while the
    // target does not exist yet, and the Ok pass creates it.
    for (const auto given : {QMessageBox::Cancel, QMessageBox::Ok}) {
        answer = given;
        asked = {};
        const QString target = Folder() + "/flat.jpg";
        const auto result = controller->Save(SaveSettings(target));
        const QString& text = asked.text;
        // The search is case-sensitive, so three spellings of the format's name are accepted.
        EXPECT_TRUE(text.contains("JPEG") || text.contains("jpeg") || text.contains("Jpeg")) << text.toStdString();
        EXPECT_EQ(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(asked.okText, "Continue");
        if (answer == QMessageBox::Cancel) {
            EXPECT_EQ(result, PictureCore::IPictureCoreIO::SAVE_RESULT_CANCELLED);
            EXPECT_FALSE(QFileInfo::exists(target));
            EXPECT_EQ(LastSaveEvent().at(IStatisticsEventHandler::KEY_RESULT),
                      IStatisticsEventHandler::VAL_RESULT_CANCEL);
        } else {
            EXPECT_EQ(result, PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
            // Only white has a lightness of 255. JPEG stores no alpha, so this pixel of the
            // transparent picture must have been laid on white.
            EXPECT_EQ(QImage(target).pixelColor(2, 10).lightness(), 255);
        }
    }
}

TEST_F(WorkspaceControllerTest, TheProgramsPresenterShowsAnInformationBoxWithTheAlertsTexts)
{
    // Starts at a level other than the expected one, so the check cannot pass when the responder
    // was never called.
    Util::AlertBox::Level level = Util::AlertBox::Error;
    QString title, text, okText;
    Util::AlertBox::SetResponder([&](Util::AlertBox& box) {
        level = box.GetLevel();
        title = box.windowTitle();
        text = box.text();
        // The button is null when the box has no Ok, and the text then stays empty and fails the
        // check below.
        if (const QAbstractButton* ok = box.button(QMessageBox::Ok))
            okText = ok->text();
        return QMessageBox::Cancel;
    });
    const auto answer =
        ShowWorkspaceAlert({"Attention", "Saved flat", QMessageBox::Ok | QMessageBox::Cancel, "Continue"});
    // The responder refers to local variables of this test, so it must be removed before they go
    // out of scope.
    Util::AlertBox::SetResponder({});
    EXPECT_EQ(answer, QMessageBox::Cancel);
    EXPECT_EQ(level, Util::AlertBox::Information);
    EXPECT_EQ(title, "Attention");
    EXPECT_EQ(text, "Saved flat");
    EXPECT_EQ(okText, "Continue");
}

// --- metadata written into the saved file, read back with exiv2

QString Exiv2(const QStringList& arguments)
{
    QProcess process;
    // Each list element reaches the program as one argument without a shell, so a command with
    // spaces such as "set Exif.Image.Artist Ann" needs no quotes. If the program cannot start, the
    // result is an empty string.
    process.start("exiv2", arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

struct MetadataCase
{
    const char* name;
    bool removeMetadata;
    bool removeGps;
    bool clearAuthor;
    // What must still be found in the saved file, while the three flags above say what was asked
    // for.
    bool artist, gps, comment, make;
};

TEST_F(WorkspaceControllerTest, MetadataRemovalListsOnTheSavedFile)
{
    if (QStandardPaths::findExecutable("exiv2").isEmpty())
        GTEST_SKIP() << "exiv2 is not installed";
    const std::string source = Folder().toStdString() + "/tagged.jpg";
    QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(source));
    // One tag for each group with its own rule: the author, the comment and the position. Make
    // stands for the remaining tags that have no switch of their own. The pixels of the picture
    // are irrelevant here.
    Exiv2({"-M", "set Exif.Image.Artist Ann", "-M", "set Exif.Image.Make Acme", "-M",
           "set Exif.Photo.UserComment charset=Ascii Hello", "-M", "set Exif.GPSInfo.GPSLatitudeRef N", "-M",
           "set Exif.Image.Orientation 1", QString::fromStdString(source)});
    // Removing metadata takes only Make out of the file; author, comment and GPS survive it. The
    // author goes when it is cleared, GPS when its own switch is set, and the comment stays in all
    // five cases.
    const std::vector<MetadataCase> cases = {
        {"nothing removed", false, false, false, true, true, true, true},
        {"GPS only", false, true, false, true, false, true, true},
        {"metadata keeps author, comment and GPS", true, false, false, true, true, true, false},
        {"metadata and a cleared author", true, false, true, false, true, true, false},
        {"metadata and GPS", true, true, false, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto controller = Open(source);
        WorkspaceMetadata& metadata = controller->MetadataSettings();
        // Read before anything is removed, so that it can be compared with the open image's
        // comment after the save.
        const QString comment = metadata.GetComment();
        ASSERT_TRUE(comment.contains("Hello"));
        metadata.SetRemoveMetadata(c.removeMetadata);
        metadata.SetRemoveGPS(c.removeGps);
        if (c.clearAuthor)
            metadata.SetAuthor("");
        const QString target = Folder() + "/saved.jpg";
        // Deletes the result of the previous case, so the tags read below can only come from this
        // save.
        QFile::remove(target);
        ASSERT_EQ(controller->Save(SaveSettings(target)), PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
        const QString tags = Exiv2({"-pa", target});
        EXPECT_EQ(tags.contains("Exif.Image.Artist"), c.artist) << tags.toStdString();
        EXPECT_EQ(tags.contains("Exif.GPSInfo"), c.gps) << tags.toStdString();
        EXPECT_EQ(tags.contains("Exif.Photo.UserComment"), c.comment) << tags.toStdString();
        EXPECT_EQ(tags.contains("Exif.Image.Make"), c.make) << tags.toStdString();
        // The open image keeps its own metadata whatever was removed from the file.
        EXPECT_EQ(metadata.GetComment(), comment);
    }
}

struct ChangeCase
{
    const char* name;
    bool removeMetadata;
    const char* author; // nullptr: left alone
    // Entries that are already in the map before the controller adds its own.
    std::map<std::string, std::string> preset;
    // Only the keys listed here are compared; further entries in the map are ignored.
    std::map<std::string, std::string> expected;
    std::vector<std::string> absent;
};

TEST_F(WorkspaceControllerTest, MetadataStatisticsParameters)
{
    if (QStandardPaths::findExecutable("exiv2").isEmpty())
        GTEST_SKIP() << "exiv2 is not installed";
    const std::string source = Folder().toStdString() + "/authored.jpg";
    QImage(20, 20, QImage::Format_RGB32).save(QString::fromStdString(source));
    Exiv2({"-M", "set Exif.Image.Artist Ann", QString::fromStdString(source)});
    const std::string plain = WriteImage("plain.png", 20, 20);
    using S = IStatisticsEventHandler;
    // Pairs a change with the file it is made on, since the same edit counts differently with an
    // author (Ann in the JPEG) and without one (the plain PNG).
    struct Run
    {
        ChangeCase change;
        std::string file;
    };
    // The verdict compares the author at opening with the author at the time of the call. Ann to
    // nothing is a delete, Ann to Bob an edit, nothing to Bob an addition, and nothing to nothing
    // no change. The last two rows add that removing all metadata drops the GPS entry, and that a
    // value put in by the caller is not overwritten.
    const std::vector<Run> runs = {
        {{"untouched author",
          false,
          nullptr,
          {},
          {{S::KEY_SAVING_IMAGE_AUTHOR_CHANGED, S::VAL_NO}, {S::KEY_SAVING_IMAGE_DEL_GPS_DATA_CHANGED, S::VAL_NO}},
          {}},
         source},
        {{"deleted author",
          false,
          "",
          {},
          {{S::KEY_SAVING_IMAGE_AUTHOR_CHANGED, S::VAL_SAVING_IMAGE_METADATA_CHANGED_DELETE}},
          {}},
         source},
        {{"edited author",
          false,
          "Bob",
          {},
          {{S::KEY_SAVING_IMAGE_AUTHOR_CHANGED, S::VAL_SAVING_IMAGE_METADATA_CHANGED_EDIT}},
          {}},
         source},
        {{"added author",
          false,
          "Bob",
          {},
          {{S::KEY_SAVING_IMAGE_AUTHOR_CHANGED, S::VAL_SAVING_IMAGE_METADATA_CHANGED_ADD}},
          {}},
         plain},
        {{"added then cleared", false, "", {}, {{S::KEY_SAVING_IMAGE_AUTHOR_CHANGED, S::VAL_NO}}, {}}, plain},
        {{"removal hides the GPS key",
          true,
          nullptr,
          {},
          {{S::KEY_SAVING_IMAGE_DEL_METADATA_CHHANGED, S::VAL_YES}},
          {S::KEY_SAVING_IMAGE_DEL_GPS_DATA_CHANGED}},
         source},
        {{"the caller's value stays",
          false,
          "Bob",
          {{S::KEY_SAVING_IMAGE_AUTHOR_CHANGED, "mine"}},
          {{S::KEY_SAVING_IMAGE_AUTHOR_CHANGED, "mine"}},
          {}},
         source},
    };
    int copy = 0;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.change.name);
        // A file of its own: an unedited engine is handed out again with the metadata it has.
        const QString file =
            Folder() + QString("/copy%1.%2").arg(++copy).arg(QFileInfo(QString::fromStdString(run.file)).suffix());
        // The counter gives each run a new name, from copy1.jpg to copy4.png and on. That matters
        // because QFile::copy does not overwrite an existing file.
        QFile::copy(QString::fromStdString(run.file), file);
        const auto controller = Open(file.toStdString());
        WorkspaceMetadata& metadata = controller->MetadataSettings();
        metadata.SetRemoveMetadata(run.change.removeMetadata);
        if (run.change.author) {
            // An intermediate author must leave no trace in the verdict. On the plain file the
            // author goes from nothing to Temporary and back to nothing, which has to be reported
            // as no change.
            metadata.SetAuthor("Temporary");
            metadata.SetAuthor(run.change.author);
        }
        std::map<std::string, std::string> params = run.change.preset;
        metadata.UpdateStatisticsParameters(params);
        // Indexing adds an empty value for a missing key, so a lack shows as a failed comparison
        // and not as an exception. It touches only expected keys, so the absence check that
        // follows stays valid.
        for (const auto& [key, value] : run.change.expected)
            EXPECT_EQ(params[key], value) << key;
        for (const auto& key : run.change.absent)
            EXPECT_EQ(params.count(key), 0u) << key;
    }
}

TEST_F(WorkspaceControllerTest, AfterDestructionNoEngineEventReachesItsHandlers)
{
    struct Handler : PictureCore::ICoreEventHandler
    {
        void Throw(const ThrowEvent&) override {}
        void Wait(bool) override { ++waits; }
        void Saved(const SavedEvent&) override { ++saved; }
        int waits = 0;
        int saved = 0;
    } handler;
    auto controller = Open(WriteImage("p.png", 20, 20));
    controller->RegisterCoreEventHandler(&handler);
    // Gets the engine the controller works with, and holding it here keeps the engine usable after
    // the controller is destroyed.
    auto engine =
        provider->GetCore(ioPath(Folder().toStdString() + "/p.png"), "", QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
    engine->GetIO().Save(engine->GetIO().GetSaveSettings(true));
    const int before = handler.saved;
    // Proves that the handler was really connected; without this the final comparison would also
    // hold for a handler that never heard anything.
    EXPECT_GT(before, 0);
    // Drops the test's only reference, so the controller is destroyed here and has to disconnect
    // itself from the engine that lives on.
    controller.reset();
    engine->GetIO().Save(engine->GetIO().GetSaveSettings(true));
    EXPECT_EQ(handler.saved, before);
}

TEST_F(WorkspaceControllerTest, RegistrationFollowsTheBoundControllerAndEndsWithItsOwner)
{
    SaveCounter handler;
    const std::string pathA = WriteImage("a.png", 20, 20);
    const std::string pathB = WriteImage("b.png", 20, 20);
    const auto a = Open(pathA);
    const auto saveA = Saver(pathA);
    {
        WorkspaceEventRegistration registration(&handler, nullptr);
        // From here a save of a.png reaches the handler once, which takes the count from 0 to 1.
        registration.Bind(a);
        saveA();
        EXPECT_EQ(handler.saved, 1);
        const auto b = WorkspaceController::Create(*provider, ioPath(pathB), "");
        // Binding b must first let go of a. The next save of a.png goes unheard and the count
        // stays at 1.
        registration.Bind(b);
        saveA();
        EXPECT_EQ(handler.saved, 1);
        // Bound to a again so that the end of the block has a live registration to remove. Without
        // this step the last check would pass even if the destructor did nothing.
        registration.Bind(a);
    }
    // The registration went with its owner.
    saveA();
    EXPECT_EQ(handler.saved, 1);
}

TEST_F(WorkspaceControllerTest, RegistrationRunsItsChangeHookOnlyOnAChangeOfControllerBetweenUnbindAndBind)
{
    SaveCounter handler;
    const std::string pathA = WriteImage("a.png", 20, 20);
    const std::string pathB = WriteImage("b.png", 20, 20);
    const auto a = Open(pathA);
    const auto saveA = Saver(pathA);
    const auto b = WorkspaceController::Create(*provider, ioPath(pathB), "");
    int changes = 0;
    int heardInHook = 0;
    WorkspaceEventRegistration registration(&handler, nullptr, [&]() {
        ++changes;
        // The old controller no longer reaches the handler, the new one does not yet.
        const int before = handler.saved;
        // Saves a.png in the middle of the change and adds up how many of these saves were heard.
        // Whether a is the controller being left or the one being bound, the sum must stay 0.
        saveA();
        heardInHook += handler.saved - before;
    });
    // Going from no controller to no controller is no change, so the hook does not run.
    registration.Bind({});
    EXPECT_EQ(changes, 0);
    registration.Bind(a);
    // Binding the same controller again does not run the hook, and the count stays at 1. It must
    // not register the handler twice either: the save below is heard once.
    registration.Bind(a);
    EXPECT_EQ(changes, 1);
    saveA();
    EXPECT_EQ(handler.saved, 1);
    // Going to b is the second change and going to nothing the third; the repeated empty bind adds
    // none.
    registration.Bind(b);
    registration.Bind({});
    registration.Bind({});
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(heardInHook, 0);
    // The fourth change. Unbind then disconnects without running the hook, so the count ends at 4
    // and the last save goes unheard.
    registration.Bind(a);
    registration.Unbind();
    saveA();
    EXPECT_EQ(handler.saved, 1);
    EXPECT_EQ(changes, 4);
}

TEST_F(WorkspaceControllerTest, TheSessionTimerTicksEveryMinuteAndSavesWhatTheSettingAllows)
{
    const auto controller = Open(WriteImage("p.png", 30, 20));
    QTimer& timer = WorkspaceControllerProbe::SessionTimer(*controller);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 60000);
    const QString manifest =
        QString::fromStdString(controller->GetIOEngine().GetSessionFolder().utf8string()) + "manifest.json";
    // Opening an image may already have written these files. With them gone, their return can only
    // be the work of a tick.
    QFile::remove(manifest);
    QFile::remove(PreviewOf(*controller));
    ThrowRecorder throws;
    controller->RegisterCoreEventHandler(&throws);
    // Ticks come fast from here on.
    timer.setInterval(1);

    // Without the last session kept, a tick saves nothing, yet still checks the temporary
    // folder: one short of space (one that cannot exist) is reported by the first tick only.
    Settings().SetBool(PictureUtil::Settings::SHOW_LAST_SESSION, false);
    // No tick can come between the two settings, since the event loop does not run until the wait
    // below. The first fast tick therefore sees both.
    Settings().SetString(PictureUtil::Settings::TEMP_DIR_PATH, "/proc/no-such-folder");
    EXPECT_TRUE(Zantro::Testing::WaitUntil([&] { return !throws.codes.empty(); }));
    QElapsedTimer more;
    more.start();
    // At an interval of 1 ms this leaves time for many more ticks, enough to show a repeated
    // report or an unwanted save.
    while (more.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(throws.codes, std::vector<int>{PictureCore::PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE});
    EXPECT_FALSE(QFileInfo::exists(manifest));
    EXPECT_FALSE(QFileInfo::exists(PreviewOf(*controller)));

    Settings().SetBool(PictureUtil::Settings::SHOW_LAST_SESSION, true);
    // Waits for both files together, as one of them may appear before the other.
    EXPECT_TRUE(Zantro::Testing::WaitUntil(
        [&] { return QFileInfo::exists(manifest) && QFileInfo::exists(PreviewOf(*controller)); }));
    // The temporary folder is still the impossible one, and the ticks that saved the session must
    // not have reported it again.
    EXPECT_EQ(throws.codes.size(), 1u);
    // The recorder was declared after the controller and is destroyed before it, so it has to be
    // unregistered while both exist.
    controller->UnregisterCoreEventHandler(&throws);
}

TEST_F(WorkspaceControllerTest, TheStyleSheetsSceneColourPaintsAroundTheImage)
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    const auto sheet = [](const char* colour) {
        // Style sheet selectors write the :: of a C++ class name as two hyphens, and the
        // qproperty- prefix sets a Qt property of the matching object. A renamed class, namespace
        // or property breaks this text without a compile error.
        return QString("Zantro--Varnel--WorkspaceScenePropertyHelper { qproperty-sceneColor: \"%1\"; }").arg(colour);
    };
    // Set before the image is opened, so the first check covers a scene created under an existing
    // sheet and the later ones cover a change.
    application->setStyleSheet(sheet("#204060"));
    const auto controller = Open(WriteImage("p.png", 20, 20));
    QGraphicsView view(controller->GetScene());
    // Without frame and scroll bars the viewport fills the whole view, so viewport and scene
    // coordinates differ only by the scene rectangle's offset.
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(120, 120);
    view.setSceneRect(-50, -50, 120, 120);
    view.show();
    const auto corner = [&view] {
        // Each call paints the viewport anew and so sees the current colour. Pixel 3 lies at -50 +
        // 3 = -47 in the scene, well outside the 20 by 20 picture, which covers viewport pixels 50
        // to 69.
        return view.viewport()->grab().toImage().pixel(3, 3);
    };
    EXPECT_EQ(corner(), qRgb(0x20, 0x40, 0x60));

    // A later change of the application's sheet reaches the scene too; an empty colour is ignored.
    application->setStyleSheet(sheet("#a0b0c0"));
    EXPECT_EQ(corner(), qRgb(0xa0, 0xb0, 0xc0));
    // The property gets an empty text here, and the colour last set must remain instead of turning
    // black or transparent.
    application->setStyleSheet(sheet(""));
    EXPECT_EQ(corner(), qRgb(0xa0, 0xb0, 0xc0));
    application->setStyleSheet(QString());
}

TEST_F(WorkspaceControllerTest, AProjectSaveEntersTheRecentListAndAFailedOneOrAnImageSaveDoesNot)
{
    const auto controller = Open(WriteImage("photo.png", 40, 30));
    // Created after the image was opened, so only announcements caused by the saves are counted.
    RecentProjectsProbe probe;
    const std::string recentKey =
        PictureUtil::Settings::Name(PictureCore::Settings::RECENT_PROJECTS, PictureCore::Settings::FILES, "");
    const QString project = Folder() + "/work.zpp";
    ASSERT_EQ(controller->Save(SaveSettings(project)), PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    // The setting is one string with the paths separated by semicolons, and the newest stands
    // first.
    EXPECT_EQ(QString::fromStdString(Settings().GetString(recentKey, "")).split(';').front(), project);
    EXPECT_EQ(probe.changes, 1);

    ASSERT_EQ(controller->Save(SaveSettings(Folder() + "/copy.png")), PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    // Comparing the whole string shows that the image was not added and that the project is still
    // the only entry.
    EXPECT_EQ(QString::fromStdString(Settings().GetString(recentKey, "")), project);
    EXPECT_EQ(probe.changes, 1);

    // A project that was not written is no recent project.
    const QString unwritten = Folder() + "/no such folder/other.zpp";
    bool failed = false;
    try {
        // A failed write may show as a result code or as an exception, and either counts. What
        // matters is that the list and the number of announcements stay as they were.
        failed = controller->Save(SaveSettings(unwritten)) != PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS;
    } catch (const std::exception&) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_FALSE(QFileInfo::exists(unwritten));
    EXPECT_EQ(QString::fromStdString(Settings().GetString(recentKey, "")), project);
    EXPECT_EQ(probe.changes, 1);
}

// Only the creation time follows the photo (where the file system can set one); the last write is
// the save's, so a file saved today sorts as today, whether the photo carries a date or not.
TEST_F(WorkspaceControllerTest, ASavedImageKeepsTheTimeItWasWritten)
{
    if (QStandardPaths::findExecutable("exiv2").isEmpty())
        GTEST_SKIP() << "exiv2 is not installed";
    const QString dated = Folder() + "/taken.jpg";
    QImage(40, 30, QImage::Format_RGB32).save(dated);
    // A date years back makes the difference visible: had the save given the file the photo's date
    // as its last write, the lower limit below would fail.
    Exiv2({"-M", "set Exif.Photo.DateTimeOriginal 2019:05:04 03:02:01", dated});
    const QString undated = QString::fromStdString(WriteImage("undated.png", 20, 20));
    for (const QString& source : {dated, undated}) {
        SCOPED_TRACE(source.toStdString());
        const auto controller = Open(source.toStdString());
        const QString target = Folder() + "/saved-" + QFileInfo(source).fileName();
        // Two seconds of slack on either side absorb file systems that store times coarsely, so a
        // rounded time does not fail the test.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
        ASSERT_EQ(controller->Save(SaveSettings(target)), PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
        EXPECT_GE(QFileInfo(target).lastModified(), before);
        EXPECT_LE(QFileInfo(target).lastModified(), QDateTime::currentDateTime().addSecs(2));
    }
}

} // namespace
} // namespace Zantro::Varnel

#include "WorkspaceControllerTest.moc"
