// Steps of the adjust tool's sliders, panel to engine to the shown canvas, on 12- and 24-megapixel
// photos in the shown window (offscreen), HDR lighting's intensity among them, beside libvips'
// vips_linear doing the same brightening on one thread. A step, dragged or typed, shows the
// photo at the view's size at once; its peer brightens a photo of that size. A typed value's
// full render and history step follow beside the window; its peer brightens the whole photo.
// The goal is every step within 100 ms on 24 megapixels. After the runs the ratios are printed.

// glib before Qt: Qt's "signals" keyword would break glib's headers.
#include <vips/vips.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/WorkspaceWindow.h>

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/StatisticsEventHandler.h>
#include <VarnelUtil/Workspace/WorkspaceControllerHelper.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <AppBase/CustomizationManager.h>
#include <PathTools/PathTools.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PrefsHub/PrefsHub.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <EventWait.h>
#include <RunTimesReporter.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>

using namespace Zantro;

namespace {

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "VarnelAdjustBench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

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

// The sample photo enlarged, made once per size.
const QImage& Photo(int width, int height)
{
    static std::map<std::pair<int, int>, QImage> photos;
    QImage& photo = photos[{width, height}];
    if (photo.isNull())
        photo = QImage(SKIMAGE_DATA_DIR "/chelsea.png")
                    .convertToFormat(QImage::Format_RGB888)
                    .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return photo;
}

class ToolSelector : public QObject
{
    Q_OBJECT

public:
    ToolSelector()
    {
        Util::ObjectsConnector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this,
                                                &ToolSelector::changeTool);
    }

signals:
    void changeTool(int id);
};

// Asks for the open image's controller, as the tools do.
class ControllerAsker : public QObject
{
    Q_OBJECT

public:
    ControllerAsker()
    {
        Util::ObjectsConnector::RegisterEmitter(Varnel::VarnelInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                                &ControllerAsker::getWorkspaceController);
    }
    std::shared_ptr<Varnel::IWorkspaceController> Ask()
    {
        std::weak_ptr<Varnel::IWorkspaceController> controller;
        emit getWorkspaceController(controller);
        return controller.lock();
    }

signals:
    void getWorkspaceController(std::weak_ptr<Varnel::IWorkspaceController>& controller);
};

// The photo in the shown window with the adjust tab open.
struct Workspace
{
    explicit Workspace(const QString& photo)
    {
        window.resize(1600, 1000);
        window.show();
        helper.Initialize(&window);
        helper.ResetWorkspaceController(ioPath(photo.toStdString()), "", false);
        ToolSelector selector;
        emit selector.changeTool(0);
        QCoreApplication::processEvents();
        panel = window.findChild<QWidget*>("AdjustToolsWidget");
        QCoreApplication::processEvents();
    }

    Varnel::AbstractSliderWidget* Slider(const char* name) const
    {
        return panel ? panel->findChild<Varnel::AbstractSliderWidget*>(name) : nullptr;
    }

    Varnel::WorkspaceWindow window;
    // The window's statistics, which the HDR lighting reports to.
    Varnel::WorkspaceControllerHelper helper{
        {std::make_shared<Varnel::StatisticsEventHandler>(), nullptr, false, false}};
    QWidget* panel = nullptr;
};

// The photo as a file, stored without compression so that the setup stays short.
QString PhotoFile(const Services& services, int width, int height)
{
    const QString path = services.dir.filePath(QStringLiteral("photo-%1x%2.png").arg(width).arg(height));
    if (!QFile::exists(path) && !Photo(width, height).save(path, "PNG", 100))
        return {};
    return path;
}

// The photo of the size open in the window with the adjust tab shown; null, the run skipped,
// when either failed.
std::unique_ptr<Workspace> Open(benchmark::State& state, const Services& services, int width, int height)
{
    const QString path = PhotoFile(services, width, height);
    if (path.isEmpty()) {
        state.SkipWithError("the photo could not be made");
        return nullptr;
    }
    auto workspace = std::make_unique<Workspace>(path);
    if (!workspace->panel) {
        state.SkipWithError("the adjust tab did not load");
        return nullptr;
    }
    return workspace;
}

// The size of the photo's look in the bench's window: the view's pixels, the photo's shape.
constexpr int kLookWidth = 1386, kLookHeight = 924;

// Ours, a typed value or a key: the brightness slider moves by one step without a held button;
// the look of the step shows at once, the full photo renders beside the window.
void BM_BrightnessPreviewStep(benchmark::State& state)
{
    EnsureApplication();
    Services services;
    const auto workspace = Open(state, services, int(state.range(0)), int(state.range(1)));
    Varnel::AbstractSliderWidget* slider = workspace ? workspace->Slider("brightnessWidget") : nullptr;
    if (!slider)
        return;
    emit slider->valueChangeStarted();
    int value = 1;
    for (auto _ : state) {
        value = value % 100 + 1;
        slider->SetValue(value);
        emit slider->valueChanging(value);
        QCoreApplication::processEvents();
    }
    emit slider->valueChangeFinished();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_BrightnessPreviewStep)
    ->Args({4000, 3000})
    ->Args({6000, 4000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Ours, a typed value to its end: the look, the full render of the photo and its history step.
void BM_BrightnessTypedToHistory(benchmark::State& state)
{
    EnsureApplication();
    Services services;
    const auto workspace = Open(state, services, int(state.range(0)), int(state.range(1)));
    Varnel::AbstractSliderWidget* slider = workspace ? workspace->Slider("brightnessWidget") : nullptr;
    const auto controller = ControllerAsker().Ask();
    if (!slider || !controller)
        return;
    const auto drawer = controller->GetVarnelDrawer();
    int value = 1;
    for (auto _ : state) {
        value = value % 100 + 1;
        const int before = drawer->GetHistoryPosition();
        emit slider->valueChangeStarted();
        slider->SetValue(value);
        emit slider->valueChanging(value);
        emit slider->valueChangeFinished();
        // The window waits as its event loop does, asleep until news comes: a loop that polls
        // would take the core from the render it waits for.
        if (!Bench::SleepUntil([&] { return drawer->GetHistoryPosition() != before; }, std::chrono::minutes(2))) {
            state.SkipWithError("the history step did not come in time");
            break;
        }
    }
}
BENCHMARK(BM_BrightnessTypedToHistory)->Args({6000, 4000})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The sliders that follow a drag (sharpen renders once, at the end of its drag).
const char* const DRAGGED[] = {"brightnessWidget", "contrastWidget",    "hueWidget",     "saturationWidget",
                               "exposureWidget",   "highlightsWidget",  "shadowsWidget", "detailsWidget",
                               "blurWidget",       "temperatureWidget", "tintWidget"};

// Holds `groove` with the mouse and moves it by a few pixels per step; each step renders and
// shows the adjusted photo. The middle button puts the handle under the pointer, so the drag
// needs no theme to find the handle.
void DragSteps(benchmark::State& state, QWidget* panel, QSlider* groove)
{
    if (auto* area = panel->findChild<QScrollArea*>())
        area->ensureWidgetVisible(groove);
    QCoreApplication::processEvents();
    QWindow* screen = groove->window()->windowHandle();
    // Ten points four pixels apart from a third of the slider: every move is a new value.
    const QPoint start = groove->mapTo(groove->window(), QPoint(groove->width() / 3, groove->height() / 2));
    QTest::mousePress(screen, Qt::MiddleButton, Qt::NoModifier, start);
    QCoreApplication::processEvents();
    if (!groove->isSliderDown()) {
        state.SkipWithError("the slider did not take the pointer");
        return;
    }
    int step = 0;
    QPoint at = start;
    for (auto _ : state) {
        step = (step + 1) % 10;
        at = start + QPoint(4 * step, 0);
        QTest::mouseMove(screen, at);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(screen, Qt::MiddleButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

// Ours, as the user drags one of the adjustment sliders.
void BM_SliderDragStep(benchmark::State& state)
{
    EnsureApplication();
    Services services;
    const char* name = DRAGGED[state.range(0)];
    state.SetLabel(name);
    const auto workspace = Open(state, services, int(state.range(1)), int(state.range(2)));
    Varnel::AbstractSliderWidget* slider = workspace ? workspace->Slider(name) : nullptr;
    auto* groove = slider ? slider->findChild<QSlider*>() : nullptr;
    if (!groove)
        return;
    DragSteps(state, workspace->panel, groove);
}
BENCHMARK(BM_SliderDragStep)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(DRAGGED)) - 1, 1), {6000}, {4000}})
    ->Args({0, 4000, 3000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

// Ours, as the user drags HDR lighting's intensity once the photo is enhanced (by the deep
// effects' test networks, in the data folder as the download leaves them).
void BM_HdrIntensityDragStep(benchmark::State& state)
{
    EnsureApplication();
    Services services;
    qputenv("XDG_DATA_HOME", services.dir.filePath("data").toUtf8());
    const QString libraries = QString::fromStdString(
        PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES));
    QDir().mkpath(libraries);
    for (const char* model : {"DeepEnhancerJedi", "DeepEnhancerSyth", "DeepHazeDetector256"}) {
        const QString file = QString::fromLatin1(model) + ".dat";
        QFile::copy(QStringLiteral(DEEP_TEST_MODELS_DIR "/adjust-tool/") + file, libraries + "/" + file);
    }
    const QString path = PhotoFile(services, int(state.range(0)), int(state.range(1)));
    if (path.isEmpty()) {
        state.SkipWithError("the photo could not be made");
        return;
    }
    Workspace workspace(path);
    QWidget* hdr = workspace.panel ? workspace.panel->findChild<QWidget*>("HDRLightingWidget") : nullptr;
    auto* groove = hdr ? hdr->findChild<QSlider*>("intensitySlider") : nullptr;
    if (!groove || !QMetaObject::invokeMethod(hdr, "OnClicked")) {
        state.SkipWithError("the adjust tab did not load");
        return;
    }
    for (int i = 0; i < 100 && !groove->isVisible(); ++i)
        QTest::qWait(50);
    if (!groove->isVisible()) {
        state.SkipWithError("the enhancement did not end");
        return;
    }
    DragSteps(state, workspace.panel, groove);
}
BENCHMARK(BM_HdrIntensityDragStep)->Args({6000, 4000})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The peer: the same brightening (each channel plus an offset, rounded to bytes) by libvips on
// one thread, into memory.
void BM_VipsLinear(benchmark::State& state)
{
    static const bool started = [] {
        VIPS_INIT("VarnelAdjustBench");
        vips_concurrency_set(1);
        vips_cache_set_max(0);
        return true;
    }();
    (void)started;
    const QImage& photo = Photo(int(state.range(0)), int(state.range(1)));
    VipsImage* in = vips_image_new_from_memory(photo.constBits(), std::size_t(photo.sizeInBytes()), photo.width(),
                                               photo.height(), 3, VIPS_FORMAT_UCHAR);
    int value = 1;
    for (auto _ : state) {
        value = value % 100 + 1;
        VipsImage* linear = nullptr;
        VipsImage* bytes = nullptr;
        vips_linear1(in, &linear, 1.0, double(value), nullptr);
        vips_cast_uchar(linear, &bytes, nullptr);
        std::size_t size = 0;
        void* pixels = vips_image_write_to_memory(bytes, &size);
        benchmark::DoNotOptimize(pixels);
        g_free(pixels);
        g_object_unref(bytes);
        g_object_unref(linear);
    }
    g_object_unref(in);
}
BENCHMARK(BM_VipsLinear)
    ->Args({kLookWidth, kLookHeight})
    ->Args({4000, 3000})
    ->Args({6000, 4000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const std::string& ours, const std::string& peer, const char* what) {
        const auto a = reporter.seconds.find(ours), b = reporter.seconds.find(peer);
        if (a != reporter.seconds.end() && b != reporter.seconds.end() && b->second > 0)
            std::printf("%s: %.2f (%.1f ms / %.1f ms)\n", what, a->second / b->second, 1e3 * a->second,
                        1e3 * b->second);
    };
    const std::string look = "BM_VipsLinear/" + std::to_string(kLookWidth) + "/" + std::to_string(kLookHeight);
    ratio("BM_BrightnessPreviewStep/6000/4000", look, "typed step's look / vips at its size");
    ratio("BM_SliderDragStep/0/6000/4000", look, "brightness drag step / vips at its size");
    ratio("BM_BrightnessTypedToHistory/6000/4000", "BM_VipsLinear/6000/4000",
          "typed value to history / vips on the whole photo");
    benchmark::Shutdown();
    return 0;
}

#include "AdjustBench.moc"
