// Opening a 24-megapixel photo into the shown editing window, offscreen: the engine's decode
// alone beside the whole way to the canvas painted at its fitted scale, with the stages between.
// The goal is the photo on screen within 1.1 times the decode plus 0.2 s.
#include <VarnelUI/UI/WorkspaceWindow.h>

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Workspace/WorkspaceControllerHelper.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>

#include <AppBase/CustomizationManager.h>
#include <PictureCore/IPictureCore.h>
#include <PrefsHub/PrefsHub.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Zantro;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "VarnelUIOpenBench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Settings, edition and temporary folder of the benchmark's own.
struct Services
{
    Services()
    {
        const QString edition = dir.filePath("edition.ini");
        QFile file(edition);
        file.open(QIODevice::WriteOnly);
        file.write("GetOrganizationName=Acme\nGetProductId=editor\nGetProductVersion=1.0\n");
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
    }
    ~Services() { Varnel::ApplicationServices::Set({}); }

    QTemporaryDir dir;
};

// A photo's detail at 24 megapixels: the sample photo enlarged, saved as a camera would.
const QByteArray& PhotoBytes()
{
    static const QByteArray bytes = [] {
        const QImage photo = QImage(SKIMAGE_DATA_DIR "/chelsea.png")
                                 .convertToFormat(QImage::Format_RGB888)
                                 .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        photo.save(path, "JPEG", 92);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    return bytes;
}

// A fresh file in a folder of its own, so that no engine comes from the cache and no
// neighbour is loaded ahead.
QString WritePhoto(const QString& root, int index)
{
    const QString folder = QString("%1/open-%2").arg(root).arg(index);
    QDir().mkpath(folder);
    QFile file(folder + "/photo.jpg");
    file.open(QIODevice::WriteOnly);
    file.write(PhotoBytes());
    return file.fileName();
}

double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_OpenToScreen(benchmark::State& state)
{
    EnsureApplication();
    if (PhotoBytes().isEmpty()) {
        state.SkipWithError("the sample photo could not be made");
        return;
    }
    Services services;
    Varnel::WorkspaceWindow window;
    window.resize(1600, 1000);
    window.show();
    window.ScaleImageToFitNoIncrease();
    QCoreApplication::processEvents();
    auto* view = window.findChild<QGraphicsView*>("graphicsView");
    if (!view) {
        state.SkipWithError("the window has no canvas view");
        return;
    }
    Varnel::WorkspaceControllerHelper helper({nullptr, nullptr, false, false});
    helper.Initialize(&window);

    double decode = 0, open = 0, settle = 0, paint = 0, total = 0, complete = 0;
    int index = 0;
    for (auto _ : state) {
        const QString path = WritePhoto(services.dir.path(), index++);
        // The last photo's full-size pixmap is made in the background: it must not weigh on this one.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        {
            PictureCore::IPictureCore::Initializer init;
            init.path = ioPath(path.toStdString());
            init.sessionId = Varnel::GenerateSessionName();
            init.sessionFolder =
                ioPath(services.dir.filePath("temp/" + QString::fromStdString(init.sessionId) + "/").toStdString());
            const auto engine = PictureCore::IPictureCore::Create(init);
        }
        const double decodeMs = Ms(timer);

        timer.restart();
        helper.ResetWorkspaceController(ioPath(path.toStdString()), "", false);
        const double openMs = Ms(timer);
        // What the event loop does before the canvas can be painted at its fitted scale.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const double settleMs = Ms(timer) - openMs;
        QElapsedTimer painting;
        painting.start();
        view->viewport()->repaint();
        const double paintMs = Ms(painting);
        const double totalMs = Ms(timer);
        // Until the canvas also holds its full-size pixmap, for zooming to 100 %.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        complete += Ms(timer);
        if (view->transform().m11() >= 1.0) {
            state.SkipWithError("the canvas was not fitted");
            return;
        }
        state.SetIterationTime(totalMs / 1000.0);
        decode += decodeMs;
        open += openMs;
        settle += settleMs;
        paint += paintMs;
        total += totalMs;
        helper.ResetWorkspaceController(ioPath(), "", true);
        QCoreApplication::processEvents();
    }
    const double n = double(state.iterations());
    state.counters["decode_ms"] = decode / n;
    state.counters["open_ms"] = open / n;
    state.counters["settle_ms"] = settle / n;
    state.counters["paint_ms"] = paint / n;
    state.counters["screen_ms"] = total / n;
    state.counters["complete_ms"] = complete / n;
    // Below 1 meets the goal.
    state.counters["to_goal"] = (total / n) / (1.1 * decode / n + 200.0);
}
BENCHMARK(BM_OpenToScreen)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

} // namespace
