// Steps of the adjust tool's sliders, panel to engine to the shown canvas, on 12- and 24-megapixel
// photos in the shown window (offscreen), HDR lighting's intensity among them, beside libvips'
// vips_linear doing one brightening of the whole photo on one thread. A drag step, the mouse button held, shows the
// photo at the view's size; a step without a held button (a typed value, a key) renders the full photo. The goal is
// every drag step within 100 ms on 24 megapixels.

// glib before Qt: Qt's "signals" keyword would break glib's headers.
#include <vips/vips.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/WorkspaceWindow.h>

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/StatisticsEventHandler.h>
#include <VarnelUtil/Workspace/WorkspaceControllerHelper.h>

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

#include <benchmark/benchmark.h>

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

// Ours, the full photo: the brightness slider moves by one step without a held button (a typed
// value or a key); each step renders the whole photo.
void BM_BrightnessPreviewStep(benchmark::State& state)
{
    EnsureApplication();
    Services services;
    const QString path = PhotoFile(services, int(state.range(0)), int(state.range(1)));
    if (path.isEmpty()) {
        state.SkipWithError("the photo could not be made");
        return;
    }
    Workspace workspace(path);
    Varnel::AbstractSliderWidget* slider = workspace.Slider("brightnessWidget");
    if (!slider) {
        state.SkipWithError("the adjust tab did not load");
        return;
    }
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
    const QString path = PhotoFile(services, int(state.range(1)), int(state.range(2)));
    if (path.isEmpty()) {
        state.SkipWithError("the photo could not be made");
        return;
    }
    Workspace workspace(path);
    Varnel::AbstractSliderWidget* slider = workspace.Slider(name);
    auto* groove = slider ? slider->findChild<QSlider*>() : nullptr;
    if (!groove) {
        state.SkipWithError("the adjust tab did not load");
        return;
    }
    DragSteps(state, workspace.panel, groove);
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
    ->Args({4000, 3000})
    ->Args({6000, 4000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

} // namespace

#include "AdjustBench.moc"
