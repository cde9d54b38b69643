// One brightness preview step of the adjust tool, panel to engine to the previewed frame, on 12-
// and 24-megapixel photos in the shown window (offscreen), beside libvips' vips_linear doing the
// same brightening on one thread. The goal is ours within twice libvips.

// glib before Qt: Qt's "signals" keyword would break glib's headers.
#include <vips/vips.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/WorkspaceWindow.h>

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Workspace/WorkspaceControllerHelper.h>

#include <Interfaces/IWorkspaceController.h>

#include <AppBase/CustomizationManager.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PrefsHub/PrefsHub.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// Ours: the brightness slider moves by one step within one drag; each step is previewed.
void BM_BrightnessPreviewStep(benchmark::State& state)
{
    EnsureApplication();
    const int width = int(state.range(0)), height = int(state.range(1));
    Services services;
    const QString path = services.dir.filePath("photo.png");
    if (!Photo(width, height).save(path)) {
        state.SkipWithError("the photo could not be made");
        return;
    }
    Varnel::WorkspaceWindow window;
    window.resize(1600, 1000);
    window.show();
    Varnel::WorkspaceControllerHelper helper({nullptr, nullptr, false, false});
    helper.Initialize(&window);
    helper.ResetWorkspaceController(ioPath(path.toStdString()), "", false);
    ToolSelector selector;
    emit selector.changeTool(0);
    QCoreApplication::processEvents();
    auto* panel = window.findChild<QWidget*>("AdjustToolsWidget");
    auto* slider = panel ? panel->findChild<Varnel::AbstractSliderWidget*>("brightnessWidget") : nullptr;
    if (!slider) {
        state.SkipWithError("the adjust tab did not load");
        return;
    }
    QCoreApplication::processEvents();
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
