// The border tool's costly steps beside their peers, as ratios:
//  - burning styles 1, 4 and 5 at width 1.0 into a 24-megapixel photo, the plain frame (style 2)
//    against cv::copyMakeBorder (the aim is within 2 times) and against ImageMagick's -border on
//    the same file (process start and file coding included, so only a rough peer);
//  - the memory of the largest frame the renderer accepts, 32767 pixels wide;
//  - one repaint of the shown list and the CPU of hover moves over it, with the thumbnails from
//    the list model's cache against the same list drawing each thumbnail anew on every paint.
#include <VarnelBorder/BorderConstants.h>
#include <VarnelBorder/DrawingTool/BorderRenderer.h>
#include <VarnelBorder/Models/BorderPreview.h>
#include <VarnelBorder/Models/IItemInfoProvider.h>
#include <VarnelBorder/Models/ModelBorder.h>
#include <VarnelBorder/UI/BorderDelegate.h>

#include <ConfStore/BaseConfig.h>
#include <PictureCore/BorderInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QCoreApplication>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <BenchApplication.h>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

using namespace Zantro;
using namespace Zantro::Varnel::VarnelBorder;
using Zantro::Bench::EnsureApplication;
using Zantro::Bench::Seconds;

namespace {

QImage Photo24Mpx()
{
    return QImage(SKIMAGE_DATA_DIR "/rocket.jpg")
        .convertToFormat(QImage::Format_RGB32)
        .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureCore::BorderInfo Border(int type)
{
    PictureCore::BorderInfo info(24);
    info.renderingType = type;
    info.width = 1.0;
    info.widthExtra = 0.2;
    info.color = 0xFF336699;
    return info;
}

void BM_BurnInto24Mpx(benchmark::State& state)
{
    EnsureApplication();
    const int type = int(state.range(0));
    const QImage photo = Photo24Mpx();
    const auto frame = Util::ImageUtils::ImageToFrame(photo);
    const PictureCore::ShapeInfo shape{Border(type)};
    BorderRenderer renderer;
    const cv::Mat source(photo.height(), photo.width(), CV_8UC4, const_cast<uchar*>(photo.constBits()),
                         std::size_t(photo.bytesPerLine()));
    const int margin = 400; // ceil(4000 x 1.0 / 10)
    double ours = 0, peer = 0;
    for (auto _ : state) {
        ours += Seconds([&] { benchmark::DoNotOptimize(renderer.Render(frame, shape)); });
        cv::Mat framed;
        peer += Seconds([&] {
            cv::copyMakeBorder(source, framed, margin, margin, margin, margin, cv::BORDER_CONSTANT,
                               cv::Scalar(153, 102, 51, 255));
            benchmark::DoNotOptimize(framed.data);
        });
    }
    state.counters["ratio_to_copyMakeBorder"] = ours / peer;
}
BENCHMARK(BM_BurnInto24Mpx)->Arg(1)->Arg(2)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainFrameBesideImageMagick(benchmark::State& state)
{
    EnsureApplication();
    QTemporaryDir dir;
    const QString in = dir.filePath("in.png");
    const QImage photo = Photo24Mpx();
    photo.save(in);
    const PictureCore::ShapeInfo shape{Border(2)};
    BorderRenderer renderer;
    double ours = 0, peer = 0;
    for (auto _ : state) {
        ours += Seconds([&] {
            const auto result = renderer.Render(Util::ImageUtils::ImageToFrame(QImage(in)), shape);
            Util::ImageUtils().FrameToImage(result.frame).save(dir.filePath("ours.png"));
        });
        peer += Seconds([&] {
            QProcess::execute("convert", {in, "-bordercolor", "#996633", "-border", "400x400", dir.filePath("im.png")});
        });
    }
    state.counters["ratio_to_imagemagick"] = ours / peer;
}
BENCHMARK(BM_PlainFrameBesideImageMagick)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LargestFrame(benchmark::State& state)
{
    EnsureApplication();
    // 32767 x 200 with 10-pixel margins left and right, and nothing above or below.
    QImage strip(32747, 200, QImage::Format_RGB32);
    strip.fill(Qt::gray);
    const auto frame = Util::ImageUtils::ImageToFrame(strip);
    for (auto _ : state) {
        const QImage image = BorderRenderer::CreateImage(frame, {10.0, 10.0, 0.0, 0.0}, QColor(Qt::transparent));
        state.counters["image_MiB"] = double(image.sizeInBytes()) / (1024.0 * 1024.0);
        state.counters["frame_MiB"] = double(strip.sizeInBytes()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_LargestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// The list's rows with each thumbnail drawn anew on every request, as before the model cached them.
class DrawnAnew : public QIdentityProxyModel
{
public:
    DrawnAnew(QAbstractItemModel& source, const BorderPreview& preview) : preview(preview) { setSourceModel(&source); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != ModelBorder::RoleIcon || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const auto* provider = index.data(ModelBorder::RoleInfoProvider).value<IItemInfoProvider::Ptr>();
        return QVariant::fromValue(
            ModelBorder::MakeIcon(preview.MakePixmap(THUMBNAIL_SIZE, provider->GetPreviewInfo())));
    }

private:
    const BorderPreview& preview;
};

// The border list as the panel shows it: the catalogue's nine rows, three thumbnails high.
std::unique_ptr<QListView> ShownList(QAbstractItemModel& rows)
{
    auto list = std::make_unique<QListView>();
    list->setMouseTracking(true);
    list->setItemDelegate(new BorderDelegate(list.get(), list.get()));
    list->setModel(&rows);
    list->resize(THUMBNAIL_SIZE.width() + 40, THUMBNAIL_SIZE.height() * 3);
    list->show();
    QCoreApplication::processEvents();
    return list;
}

void ReadCatalogue(ModelBorder& model)
{
    ConfStore::BaseConfig().Parse(model, MODULE_GROUP, CATALOGUE_FILE, true);
    model.setData({}, THUMBNAIL_SIZE, ModelBorder::RoleSize);
}

void BM_ListRepaint(benchmark::State& state)
{
    EnsureApplication();
    BorderPreview preview;
    ModelBorder model(&preview);
    ReadCatalogue(model);
    DrawnAnew anew(model, preview);
    const auto cachedList = ShownList(model);
    const auto anewList = ShownList(anew);
    double cached = 0, drawn = 0;
    for (auto _ : state) {
        cached += Seconds([&] { cachedList->viewport()->repaint(); });
        drawn += Seconds([&] { anewList->viewport()->repaint(); });
    }
    state.counters["ratio_cached_to_anew"] = cached / drawn;
}
BENCHMARK(BM_ListRepaint)->Unit(benchmark::kMillisecond)->Iterations(20);

// Process CPU seconds of moving the mouse down the shown list once, each move painted.
double HoverCpuSeconds(QListView& list)
{
    QWidget* viewport = list.viewport();
    const std::clock_t start = std::clock();
    for (int y = 0; y < viewport->height(); y += 4) {
        const QPoint at(viewport->width() / 2, y);
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QCoreApplication::processEvents();
    }
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

void BM_HoverMoves(benchmark::State& state)
{
    EnsureApplication();
    BorderPreview preview;
    ModelBorder model(&preview);
    ReadCatalogue(model);
    DrawnAnew anew(model, preview);
    const auto cachedList = ShownList(model);
    const auto anewList = ShownList(anew);
    double fromCache = 0, drawn = 0;
    for (auto _ : state) {
        fromCache += HoverCpuSeconds(*cachedList);
        drawn += HoverCpuSeconds(*anewList);
    }
    state.counters["ratio_cached_to_anew"] = fromCache / drawn;
}
BENCHMARK(BM_HoverMoves)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
