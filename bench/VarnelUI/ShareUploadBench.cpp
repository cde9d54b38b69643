// Preparing the share upload from a 24-megapixel photo (the engine's flattened image, scaled to
// 2048 on its long side, encoded as JPEG without metadata) beside ImageMagick's
// "convert -resize 2048x2048 -strip -quality 90" of the same photo. The goal is within 1.5 times.
#include <VarnelUI/UI/ShareDialog.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>

#include <AppBase/CustomizationManager.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PrefsHub/PrefsHub.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Zantro;

namespace {

// Times two ways of turning one generated photo into a smaller JPEG: the share dialog's own file
// writer, called in this process, and an external command started anew for each iteration. Both
// take the photo from a shared fixture, which also installs the application services before an
// engine is created. Each benchmark writes to its own output file, overwritten on every iteration,
// and stops with an error as soon as one conversion fails.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "VarnelUIShareUploadBench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The application's services over a folder of the benchmark's own, and the photo in it.
struct Fixture
{
    Fixture()
    {
        const QString edition = dir.filePath("edition.ini");
        QFile file(edition);
        file.open(QIODevice::WriteOnly);
        file.write("GetOrganizationName=Acme\nGetProductId=editor\nGetProductVersion=1.0\n");
        // Flushes the text to disk before the customization manager is given the path.
        file.close();
        Varnel::ApplicationServices services;
        services.customization = std::make_shared<App::CustomizationManager>(edition.toStdString());
        services.userSettings = std::make_shared<App::PrefsHub>(dir.filePath("settings.ini"), QSettings::IniFormat);
        services.temporaryFilesDir = dir.filePath("temp");
        services.resourcesPath = dir.filePath("resources").toStdString();
        services.currentLocale = [] {
            return std::string("en_US");
        };
        QDir(dir.path()).mkpath("temp");
        Varnel::ApplicationServices::Set(services);

        photo = dir.filePath("photo.jpg");
        // Ignoring the aspect ratio stretches the sample to exactly 6000 x 4000, whatever its own
        // shape.
        QImage(SKIMAGE_DATA_DIR "/coffee.png")
            .convertToFormat(QImage::Format_RGB888)
            .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(photo, "JPEG", 92);
    }
    // Runs before the members are destroyed, so the services are replaced while the temporary
    // folder still exists.
    ~Fixture() { Varnel::ApplicationServices::Set({}); }

    QTemporaryDir dir;
    QString photo;
};

// Creates the application before the fixture, whose static makes the photo once for both
// benchmarks.
Fixture& TheFixture()
{
    EnsureApplication();
    static Fixture fixture;
    return fixture;
}

void BM_PrepareShareUpload(benchmark::State& state)
{
    Fixture& fixture = TheFixture();
    PictureCore::IPictureCore::Initializer init;
    init.path = ioPath(fixture.photo.toStdString());
    init.sessionId = Varnel::GenerateSessionName();
    init.sessionFolder =
        ioPath(fixture.dir.filePath("temp/" + QString::fromStdString(init.sessionId) + "/").toStdString());
    // Opened once, ahead of the loop, so creating the engine is not part of the measured time.
    const auto engine = PictureCore::IPictureCore::Create(init);
    PictureCore::IPictureCoreIO& io = engine->GetIO();
    PictureCore::SettingsSave save = io.GetSaveSettings(true);
    PictureCore::MetadataSettings metadata = io.GetMetadataSettings();
    metadata.ClearMetadata({});
    // The clearing was done on a local object, so it reaches the upload only once set back into
    // the save settings.
    save.SetMetadataSettings(metadata);
    const QString upload = fixture.dir.filePath("upload.jpg");
    for (auto _ : state) {
        if (!Varnel::ShareDialog::WriteUploadFile(io, save, upload)) {
            state.SkipWithError("the upload could not be written");
            return;
        }
    }
    // Read back from the last upload to show the size reached: 6000 x 4000 fitted to 2048 gives a
    // height of about 1365. An unreadable file would show 0 for both.
    const QImage written(upload);
    state.counters["width"] = written.width();
    state.counters["height"] = written.height();
}
BENCHMARK(BM_PrepareShareUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImageMagickConvert(benchmark::State& state)
{
    Fixture& fixture = TheFixture();
    const QString convert = QStandardPaths::findExecutable("convert");
    if (convert.isEmpty()) {
        state.SkipWithError("ImageMagick's convert is not installed");
        return;
    }
    const QString output = fixture.dir.filePath("convert.jpg");
    for (auto _ : state) {
        QProcess process;
        // The geometry is a box to fit within, keeping the proportions, so this too yields about
        // 2048 x 1365. The arguments go as a list, without a shell, so paths need no quoting.
        process.start(convert, {fixture.photo, "-resize", "2048x2048", "-strip", "-quality", "90", output});
        // The wait is false on a failed start or after 60 seconds, and the exit code is then not
        // consulted.
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("convert failed");
            return;
        }
    }
}
// The work happens in a child process, whose processor time this process's clock would miss, so
// wall time is used.
BENCHMARK(BM_ImageMagickConvert)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
