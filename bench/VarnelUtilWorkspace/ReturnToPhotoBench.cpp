// Going back to a photo that is already open: the editing window makes a workspace controller
// for the file again (WorkspaceController::Create, as a switch of photo does) and asks it for
// the frame to show; the engine cache hands out the engine it keeps for the 24-megapixel JPEG. Beside it QImageReader
// decoding the same file, the least a return without the cache costs. The ratio and the time of a return are printed at
// the end; a return must stay within 0.2 s.
// Also the scene of that photo rendered for a save (WorkspaceScene::Render, on the window's thread) beside QPainter
// drawing the photo's pixmap into a 24-bit QImage of its size, the same picture; their ratio is printed too.
// And the session save of the timer (see BM_SessionSave) beside the same save with its preview made from a
// full-size render, as ratios.

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Workspace/WorkspaceController.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/WorkspacePaths.h>
#include <VarnelUtil/Workspace/WorkspaceScene.h>

#include <BenchApplication.h>
#include <EventWait.h>
#include <RunTimesReporter.h>

#include <AppBase/CustomizationManager.h>
#include <Interfaces/IWorkspaceController.h>
#include <ModuleLoader/ModuleLoader.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PrefsHub/PrefsHub.h>
#include <ProcIface/IDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <QDir>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

using namespace Zantro;

namespace {

constexpr int WIDTH = 6000;
constexpr int HEIGHT = 4000;
constexpr double WANTED_SECONDS = 0.2;

// Two 24-megapixel photos in a folder of their own, with the services the workspace needs.
struct Photos
{
    QTemporaryDir folder;
    QString first;
    QString second;

    Photos()
    {
        Bench::EnsureApplication();
        Core::ModuleLoader::Instance().SetModulesFolder(MODULES_DIR);
        if (!Core::ServiceHub::Instance().IsInitialized())
            Core::ServiceHub::Instance().Initialize({"EngineEffects"});

        QFile edition(folder.filePath("edition.ini"));
        if (!edition.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the edition file");
        edition.write("GetOrganizationName=Acme\nGetProductId=editor\nGetProductVersion=3.1\n");
        edition.close();
        QDir(folder.path()).mkpath("temp");
        Varnel::ApplicationServices services;
        services.customization = std::make_shared<App::CustomizationManager>(edition.fileName().toStdString());
        services.userSettings = std::make_shared<App::PrefsHub>(folder.filePath("settings.ini"), QSettings::IniFormat);
        services.temporaryFilesDir = folder.filePath("temp");
        services.currentLocale = [] {
            return std::string("en_US");
        };
        Varnel::ApplicationServices::Set(services);

        first = Write("first.jpg", Qt::darkCyan);
        second = Write("second.jpg", Qt::darkYellow);
    }

    QString Write(const QString& name, Qt::GlobalColor colour) const
    {
        QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
        image.fill(colour);
        QPainter painter(&image);
        for (int x = 0; x < WIDTH; x += 97)
            painter.fillRect(x, 0, 40, HEIGHT, QColor(x % 256, 120, 200));
        painter.end();
        const QString path = folder.filePath(name);
        if (!image.save(path, "JPEG", 90))
            throw std::runtime_error("cannot write " + path.toStdString());
        return path;
    }
};

Photos& SharedPhotos()
{
    static Photos photos;
    return photos;
}

void BM_ReturnToOpenPhoto(benchmark::State& state)
{
    Photos& photos = SharedPhotos();
    Varnel::WorkspaceControllerProvider provider(false, nullptr, false);
    const ioPath first(photos.first.toStdString());
    const ioPath second(photos.second.toStdString());
    // Both photos have been open once, as before a return.
    auto shown = Varnel::WorkspaceController::Create(provider, first, "");
    shown->GetVarnelDrawer()->GetCurrentImage();
    shown = Varnel::WorkspaceController::Create(provider, second, "");
    shown->GetVarnelDrawer()->GetCurrentImage();
    for (auto _ : state) {
        shown = Varnel::WorkspaceController::Create(provider, first, "");
        benchmark::DoNotOptimize(shown->GetVarnelDrawer()->GetCurrentImage().get());
        state.PauseTiming();
        shown = Varnel::WorkspaceController::Create(provider, second, "");
        shown->GetVarnelDrawer()->GetCurrentImage();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReturnToOpenPhoto)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QImageReaderDecode(benchmark::State& state)
{
    const QString path = SharedPhotos().first;
    for (auto _ : state) {
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull())
            state.SkipWithError("the photo cannot be decoded");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QImageReaderDecode)->Unit(benchmark::kMillisecond)->Iterations(10);

// The first photo open in a workspace whose canvas holds its full-size pixmap, as when a save starts.
struct OpenScene
{
    const Photos& photos = SharedPhotos();
    Varnel::WorkspaceControllerProvider provider{false, nullptr, false};
    std::shared_ptr<Varnel::IWorkspaceController> controller =
        Varnel::WorkspaceController::Create(provider, ioPath(photos.first.toStdString()), "");
    Varnel::WorkspaceScene* scene = dynamic_cast<Varnel::WorkspaceScene*>(controller->GetScene());

    // The canvas pixmap, once the background conversion has delivered it: the scene changes when
    // the canvas takes it. Null when it has not come within a minute.
    QPixmap Photo() const
    {
        QPixmap photo;
        Bench::EventWait delivered;
        const auto look = [&] {
            for (QGraphicsItem* item : scene->items())
                if (auto* pixmapItem = dynamic_cast<QGraphicsPixmapItem*>(item);
                    pixmapItem && pixmapItem->pixmap().width() == WIDTH) {
                    photo = pixmapItem->pixmap();
                    delivered.Done();
                }
        };
        const QMetaObject::Connection changes = QObject::connect(scene, &QGraphicsScene::changed, look);
        scene->UpdateCanvas();
        look();
        delivered.Until(std::chrono::minutes(1));
        QObject::disconnect(changes);
        return photo;
    }
};

void BM_SceneRender(benchmark::State& state)
{
    const OpenScene open;
    if (open.Photo().isNull()) {
        state.SkipWithError("the canvas never took the photo");
        return;
    }
    for (auto _ : state) {
        const boost::intrusive_ptr<Proc::IDataVideo> frame = open.scene->Render({});
        if (!frame || frame->GetFrameInfo().width != WIDTH)
            state.SkipWithError("the scene did not render");
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_SceneRender)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QPainterDrawPhoto(benchmark::State& state)
{
    const QPixmap photo = OpenScene().Photo();
    if (photo.isNull()) {
        state.SkipWithError("the canvas never took the photo");
        return;
    }
    // One picture drawn into again and again, as the render's frames come back from the engine's pool
    // of pixel memory: the two draw into memory that is already mapped.
    QImage image(photo.size(), QImage::Format_RGB888);
    image.fill(Qt::black);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPixmap(0, 0, photo);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QPainterDrawPhoto)->Unit(benchmark::kMillisecond)->Iterations(10);

// The session's timer on the window's thread: the workspace's session save (its preview, then the
// engine's session) on the 24-megapixel photo, beside the preview made as it was, from a render of
// the whole scene at the photo's size scaled down to the preview, followed by the same engine save.
// Argument 1: a fitted view has painted the photo, so the canvas holds its on-screen copy; 0: none has.
struct SessionScene : OpenScene
{
    QGraphicsView view{scene};
    bool ready = false;

    explicit SessionScene(bool shown)
    {
        // The canvas takes the photo before the view paints it, and keeps its frame from then on.
        ready = !Photo().isNull();
        if (!ready || !shown)
            return;
        view.resize(1600, 1000);
        view.show();
        view.fitInView(scene->sceneRect(), Qt::KeepAspectRatio);
        // The copy of a large photo is made beside the window's thread; the paint after it takes it.
        view.grab();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        view.grab();
    }
};

void BM_SessionSave(benchmark::State& state)
{
    SessionScene open(state.range(0) != 0);
    if (!open.ready) {
        state.SkipWithError("the canvas never took the photo");
        return;
    }
    for (auto _ : state)
        open.controller->SaveSession();
}
BENCHMARK(BM_SessionSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SessionSaveFromFullRender(benchmark::State& state)
{
    SessionScene open(state.range(0) != 0);
    if (!open.ready) {
        state.SkipWithError("the canvas never took the photo");
        return;
    }
    for (auto _ : state) {
        const QImage full = open.controller->GetSnapshot();
        const double k = std::min(full.height() / 60.0, full.width() / 90.0);
        const QImage scaled = full.scaled(int(std::lround(full.width() / k)), int(std::lround(full.height() / k)),
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Written where the session keeps its preview, as the timer's save writes it.
        scaled.copy((scaled.width() - 90) / 2, (scaled.height() - 60) / 2, 90, 60)
            .save(Varnel::Workspace::IoPathToQString(open.controller->GetIOEngine().GetSessionFolder()) +
                  Varnel::IWorkspaceController::PREVIEW_NAME);
        open.controller->GetIOEngine().SaveSession();
    }
}
BENCHMARK(BM_SessionSaveFromFullRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// The engine's part of the session save alone.
void BM_EngineSessionSave(benchmark::State& state)
{
    const OpenScene open;
    if (open.Photo().isNull()) {
        state.SkipWithError("the canvas never took the photo");
        return;
    }
    for (auto _ : state)
        open.controller->GetIOEngine().SaveSession();
}
BENCHMARK(BM_EngineSessionSave)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto own = reporter.seconds.find("BM_ReturnToOpenPhoto");
    const auto peer = reporter.seconds.find("BM_QImageReaderDecode");
    if (own != reporter.seconds.end() && peer != reporter.seconds.end() && peer->second > 0)
        std::printf("return to an open photo / QImageReader decode: %.3g; a return takes %.3f s (at most %.1f s "
                    "wanted)\n",
                    own->second / peer->second, own->second, WANTED_SECONDS);
    const auto render = reporter.seconds.find("BM_SceneRender");
    const auto draw = reporter.seconds.find("BM_QPainterDrawPhoto");
    if (render != reporter.seconds.end() && draw != reporter.seconds.end() && draw->second > 0)
        std::printf("scene render / QPainter drawing the photo: %.3g; a render takes %.3f s\n",
                    render->second / draw->second, render->second);
    for (const char* arg : {"0", "1"}) {
        const auto save = reporter.seconds.find(std::string("BM_SessionSave/") + arg);
        const auto full = reporter.seconds.find(std::string("BM_SessionSaveFromFullRender/") + arg);
        if (save != reporter.seconds.end() && full != reporter.seconds.end() && full->second > 0)
            std::printf("session save / one from a full render (%s): %.3g; a save holds the window %.3f s\n",
                        *arg == '1' ? "the view's copy at hand" : "no copy", save->second / full->second, save->second);
    }
    benchmark::Shutdown();
    return 0;
}
