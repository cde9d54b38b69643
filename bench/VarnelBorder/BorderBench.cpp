// The border tool's costly steps beside their peers, as ratios:
//  - burning styles 1, 4 and 5 at width 1.0 into a 24-megapixel photo, the plain frame (style 2)
//    against cv::copyMakeBorder (the aim is within 2 times) and against ImageMagick's -border on
//    the same file (process start and file coding included, so only a rough peer);
//  - the memory of the largest frame the renderer accepts, 32767 pixels wide;
//  - one repaint of the list's nine thumbnails drawn anew, and the CPU of hover moves over the
//    shown list, each against the same thumbnails drawn once into a cache.
#include <VarnelBorder/BorderConstants.h>
#include <VarnelBorder/DrawingTool/BorderRenderer.h>
#include <VarnelBorder/Models/BorderPreview.h>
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
#include <vector>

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

void BM_ListRepaint(benchmark::State& state)
{
    EnsureApplication();
    BorderPreview preview;
    ModelBorder model(&preview);
    ConfStore::BaseConfig().Parse(model, MODULE_GROUP, CATALOGUE_FILE, true);
    model.setData({}, THUMBNAIL_SIZE, ModelBorder::RoleSize);
    std::vector<QIcon> cache;
    for (int row = 0; row < model.rowCount(); ++row)
        cache.push_back(model.index(row, 0).data(ModelBorder::RoleIcon).value<QIcon>());
    double anew = 0, cached = 0;
    for (auto _ : state) {
        anew += Seconds([&] {
            for (int row = 0; row < model.rowCount(); ++row)
                benchmark::DoNotOptimize(
                    model.index(row, 0).data(ModelBorder::RoleIcon).value<QIcon>().pixmap(THUMBNAIL_SIZE));
        });
        cached += Seconds([&] {
            for (const QIcon& icon : cache)
                benchmark::DoNotOptimize(icon.pixmap(THUMBNAIL_SIZE));
        });
    }
    state.counters["ratio_anew_to_cached"] = anew / cached;
}
BENCHMARK(BM_ListRepaint)->Unit(benchmark::kMillisecond)->Iterations(20);

// The list's rows with their thumbnails drawn once, as a cache would hand them out.
class CachedIcons : public QIdentityProxyModel
{
public:
    explicit CachedIcons(QAbstractItemModel& source)
    {
        setSourceModel(&source);
        for (int row = 0; row < source.rowCount(); ++row)
            icons.push_back(source.index(row, 0).data(ModelBorder::RoleIcon).value<QIcon>());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == ModelBorder::RoleIcon && index.isValid())
            return QVariant::fromValue(icons.at(std::size_t(index.row())));
        return QIdentityProxyModel::data(index, role);
    }

private:
    std::vector<QIcon> icons;
};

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
    ConfStore::BaseConfig().Parse(model, MODULE_GROUP, CATALOGUE_FILE, true);
    model.setData({}, THUMBNAIL_SIZE, ModelBorder::RoleSize);
    CachedIcons cached(model);
    const auto shown = [](QAbstractItemModel& rows) {
        auto list = std::make_unique<QListView>();
        list->setMouseTracking(true);
        list->setItemDelegate(new BorderDelegate(list.get(), list.get()));
        list->setModel(&rows);
        list->resize(THUMBNAIL_SIZE.width() + 40, THUMBNAIL_SIZE.height() * 3);
        list->show();
        QCoreApplication::processEvents();
        return list;
    };
    const auto anewList = shown(model);
    const auto cachedList = shown(cached);
    double anew = 0, fromCache = 0;
    for (auto _ : state) {
        anew += HoverCpuSeconds(*anewList);
        fromCache += HoverCpuSeconds(*cachedList);
    }
    state.counters["ratio_anew_to_cached"] = anew / fromCache;
}
BENCHMARK(BM_HoverMoves)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
