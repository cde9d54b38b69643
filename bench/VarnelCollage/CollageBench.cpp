// The collage's costly steps beside their peers, as ratios:
//  - rendering one cell from a 24-megapixel photo (copy, engine resizer, conversion to QImage)
//    against cv::resize with INTER_AREA to the same size; the aim is within 1.5 times;
//  - the re-layout of one spacing-slider step of a ten-cell layout;
//  - one spacing-slider step of a four-cell collage fed from 24-megapixel photos, every cell
//    re-rendered (the aim is well under 50 ms), beside one cv::resize per cell;
//  - the wheel-zoom re-render of one cell, beside cv::resize to the zoomed size;
//  - applying (flattening) a 3264 x 3264 collage of 4 and of 10 cells through the engine's
//    RenderShapes, beside OpenCV making the same picture: a new canvas in the background colour
//    and each cell's cover-cropped picture copied through its rounded outline. The cells' pictures
//    are scaled when the layout is set, not when it is applied, so the like-for-like peer starts
//    from its scaled tiles (vs_cv_composite, the aim within 1.5 times); vs_cv_resize_composite
//    adds cv::resize of every photo to the peer. The peer's picture is checked against ours.
#include <BenchApplication.h>
#include <BenchImages.h>
#include <VarnelCollage/DrawingTools/DrawingToolCollage.h>
#include <VarnelCollage/Helpers/CollageHelper.h>
#include <VarnelCollage/Helpers/CollageImageHelper.h>
#include <VarnelCollage/IObjectsConnectorID.h>
#include <VarnelCollage/SceneItems/CollageImageGroupItem.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <AppBase/CustomizationManager.h>
#include <PictureCore/CollageInfo.h>
#include <PictureCore/IDrawable.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/TranscalableImageInfo.h>
#include <PrefsHub/PrefsHub.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

using namespace Zantro;
using namespace Zantro::Varnel::VarnelCollage;

namespace {

using Zantro::Bench::EnsureApplication;
using Zantro::Bench::MatOf;
using Zantro::Bench::Seconds;

void BM_RenderCellFrom24Mpx(benchmark::State& state)
{
    EnsureApplication();
    const QImage photo = QImage(SKIMAGE_DATA_DIR "/chelsea.png")
                             .convertToFormat(QImage::Format_RGB888)
                             .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    CollageImageHelper helper;
    // One cell of a 2 x 2 layout of 3264 pixels: 1632 x 1632, covered by 2448 x 1632.
    const QRectF cell(0, 0, 1632, 1632);
    helper.SetCellRect(cell, Qt::white);
    helper.Update(PictureCore::TranscalableImageInfo(25), Util::ImageUtils::ImageToFrame(photo), true);
    const cv::Mat source = MatOf(photo);
    const Conf::FrameInfo size = CollageImageHelper::CoverSize(6000, 4000, cell, 1.0);
    double ours = 0, peer = 0;
    cv::Mat resized;
    for (auto _ : state) {
        const double t = Seconds([&] { benchmark::DoNotOptimize(helper.RenderImage(cell)); });
        state.SetIterationTime(t);
        ours += t;
        peer += Seconds(
            [&] { cv::resize(source, resized, cv::Size(int(size.width), int(size.height)), 0, 0, cv::INTER_AREA); });
    }
    state.counters["vs_cv_area"] = ours / peer;
}
BENCHMARK(BM_RenderCellFrom24Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_RelayoutOneSpacingStep10Cells(benchmark::State& state)
{
    PictureCore::CollageInfo info(25);
    info.grid = {5, 2, 652, {}};
    for (int i = 0; i < 10; ++i)
        info.grid.Cells.push_back({i});
    info.rounding = 0.4;
    CollageHelper helper(info);
    int step = 0;
    for (auto _ : state) {
        info.spacing = (++step % 100) / 100.0;
        helper.SetCollageInfo(info);
        benchmark::DoNotOptimize(helper.GetCellPaths().data());
    }
}
BENCHMARK(BM_RelayoutOneSpacingStep10Cells)->Unit(benchmark::kMicrosecond);

const char* const PHOTOS[] = {"chelsea.png", "coffee.png", "astronaut.png", "motorcycle_left.png"};

QImage Photo24Mpx(int index)
{
    return QImage(QString(SKIMAGE_DATA_DIR "/") + PHOTOS[index % 4])
        .convertToFormat(QImage::Format_RGB888)
        .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureCore::CollageInfo FourCells()
{
    PictureCore::CollageInfo info(25);
    info.grid = {2, 2, 1632, {{0}, {1}, {2}, {3}}};
    info.rounding = 0.4;
    return info;
}

// Ten cells on a 4 x 4 grid of 816-pixel units: four single units and six doubles.
PictureCore::CollageInfo TenCells()
{
    PictureCore::CollageInfo info(25);
    info.grid = {4, 4, 816, {{0, 1}, {2, 3}, {4}, {5}, {6, 7}, {8, 12}, {9}, {10}, {11, 15}, {13, 14}}};
    info.rounding = 0.4;
    return info;
}

// One cell per outline, each holding a 24-megapixel photo.
struct Cells24Mpx
{
    explicit Cells24Mpx(const PictureCore::CollageInfo& info) : geometry(info)
    {
        for (std::size_t i = 0; i < geometry.GetCellRects().size(); ++i) {
            photos.push_back(Photo24Mpx(int(i)));
            helpers.push_back(std::make_unique<CollageImageHelper>());
            helpers.back()->SetCellRect(geometry.GetCellRects()[i], Qt::white);
            helpers.back()->Update(PictureCore::TranscalableImageInfo(25),
                                   Util::ImageUtils::ImageToFrame(photos.back()), true);
        }
    }
    CollageHelper geometry;
    std::vector<QImage> photos;
    std::vector<std::unique_ptr<CollageImageHelper>> helpers;
};

void BM_SpacingStepFourCellsFrom24Mpx(benchmark::State& state)
{
    EnsureApplication();
    PictureCore::CollageInfo info = FourCells();
    Cells24Mpx cells(info);
    std::vector<cv::Mat> sources;
    for (const QImage& photo : cells.photos)
        sources.push_back(MatOf(photo));
    double ours = 0, peer = 0;
    int step = 0;
    cv::Mat resized;
    for (auto _ : state) {
        info.spacing = 0.2 + (++step % 2) * 0.01;
        const double t = Seconds([&] {
            cells.geometry.SetCollageInfo(info);
            for (std::size_t i = 0; i < cells.helpers.size(); ++i)
                cells.helpers[i]->SetCellRect(cells.geometry.GetCellRects()[i], Qt::white);
        });
        state.SetIterationTime(t);
        ours += t;
        peer += Seconds([&] {
            for (std::size_t i = 0; i < sources.size(); ++i) {
                const Conf::FrameInfo size =
                    CollageImageHelper::CoverSize(6000, 4000, cells.geometry.GetCellRects()[i], 1.0);
                cv::resize(sources[i], resized, cv::Size(int(size.width), int(size.height)), 0, 0, cv::INTER_AREA);
            }
        });
    }
    state.counters["ms"] = 1000 * ours / double(state.iterations());
    state.counters["vs_cv_area"] = ours / peer;
}
BENCHMARK(BM_SpacingStepFourCellsFrom24Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_WheelZoomRerenderOneCell(benchmark::State& state)
{
    EnsureApplication();
    const QImage photo = Photo24Mpx(0);
    const QRectF cell(0, 0, 1632, 1632);
    CollageImageHelper helper;
    helper.SetCellRect(cell, Qt::white);
    const Frame frame = Util::ImageUtils::ImageToFrame(photo);
    helper.Update(PictureCore::TranscalableImageInfo(25), frame, true);
    const cv::Mat source = MatOf(photo);
    double ours = 0, peer = 0;
    int step = 0;
    cv::Mat resized;
    for (auto _ : state) {
        // One wheel notch in or out: the placement the engine echoes back after MakeScaledInfo.
        const double scaling = 1.0 + (++step % 2) * 0.025;
        const PictureCore::TranscalableImageInfo zoomed = helper.MakeScaledInfo(scaling);
        const double t = Seconds([&] { helper.Update(zoomed, frame, false); });
        state.SetIterationTime(t);
        ours += t;
        const Conf::FrameInfo size = CollageImageHelper::CoverSize(6000, 4000, cell, scaling);
        peer += Seconds(
            [&] { cv::resize(source, resized, cv::Size(int(size.width), int(size.height)), 0, 0, cv::INTER_AREA); });
    }
    state.counters["vs_cv_area"] = ours / peer;
}
BENCHMARK(BM_WheelZoomRerenderOneCell)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

// Stands in for the collage panel on the connector.
class Panel : public QObject
{
    Q_OBJECT
public:
    Panel()
    {
        Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::SET_COLLAGE, this, &Panel::setCollage);
        Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::APPLY_COLLAGE, this, &Panel::applyCollage);
    }
signals:
    void setCollage(const PictureCore::CollageInfo& info, bool changeFinished);
    void applyCollage();
};

// Stands in for the workspace's scene as the engine's drawable: the scene's items over the
// frame, drawn with the tool told that the collage renders for output.
class SceneDrawable : public PictureCore::IDrawable
{
public:
    SceneDrawable(QGraphicsScene& scene, PictureCore::IPictureCore& core, QObject& tool)
        : scene_(scene), core_(core), tool_(tool)
    {}
    boost::intrusive_ptr<Proc::IDataVideo> Render(const Margins&) override
    {
        const Conf::FrameInfo size = core_.GetImageFrameInfo(-1);
        QImage image(int(size.width), int(size.height), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QMetaObject::invokeMethod(&tool_, "OnRenderingStarted", Q_ARG(bool, true));
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF area(0, 0, size.width, size.height);
            scene_.render(&painter, area, area);
        }
        QMetaObject::invokeMethod(&tool_, "OnRenderingStarted", Q_ARG(bool, false));
        return Util::ImageUtils::ImageToFrame(image);
    }

private:
    QGraphicsScene& scene_;
    PictureCore::IPictureCore& core_;
    QObject& tool_;
};

void Settle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

// The collage tool over the engine with every cell filled from the samples at their own size.
void Flatten(benchmark::State& state, const PictureCore::CollageInfo& layout)
{
    EnsureApplication();
    QTemporaryDir dir;
    Varnel::ApplicationServices services;
    services.userSettings = std::make_shared<App::PrefsHub>(dir.filePath("settings.ini"), QSettings::IniFormat);
    services.customization = std::make_shared<App::CustomizationManager>(dir.filePath("custom.ini").toStdString());
    Varnel::ApplicationServices::Set(services);
    {
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(SKIMAGE_DATA_DIR "/chelsea.png");
        init.sessionId = "bench";
        init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
        const boost::intrusive_ptr<PictureCore::IPictureCore> core = PictureCore::IPictureCore::Create(init);
        QGraphicsScene scene;
        QGraphicsView view(&scene);
        view.resize(800, 800);
        view.show();
        boost::intrusive_ptr<DrawingToolCollage> tool(new DrawingToolCollage(view, core));
        core->RegisterDrawerEventHandler(tool.get());
        tool->setActive(true);
        Panel panel;
        emit panel.setCollage(layout, true);
        Settle();
        std::vector<QImage> photos;
        for (CollageImageGroupItem* cell : tool->GetImageItems()) {
            const int index = cell->GetImageHelper().GetInfo().cellIndex;
            photos.push_back(QImage(QString(SKIMAGE_DATA_DIR "/") + PHOTOS[index % 4]));
            if (index > 0)
                cell->OpenImage(QPixmap::fromImage(photos.back()));
            Settle();
        }

        // The peer: the same photos scaled to cover each cell with the cells' interpolation,
        // cut to the cell and copied through its outline (edges copied whole, not blended,
        // which only favours the peer) onto a new canvas in the background colour.
        CollageHelper geometry(layout);
        const std::size_t count = geometry.GetCellRects().size();
        std::vector<cv::Mat> sources, masks, tiles(count);
        for (std::size_t i = 0; i < count; ++i) {
            const QImage photo =
                QImage(QString(SKIMAGE_DATA_DIR "/") + PHOTOS[i % 4]).convertToFormat(QImage::Format_ARGB32);
            sources.push_back(MatOf(photo).clone());
            const QRect cell = geometry.GetCellRects()[i].toAlignedRect();
            QImage mask(cell.size(), QImage::Format_Grayscale8);
            mask.fill(0);
            QPainter painter(&mask);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(-cell.topLeft());
            painter.fillPath(geometry.GetCellPaths()[i], Qt::white);
            painter.end();
            masks.push_back(MatOf(mask).clone());
        }
        const std::uint32_t background = layout.backgroundColor;
        const cv::Scalar fill((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF, 255);
        const auto resizeTiles = [&] {
            for (std::size_t i = 0; i < count; ++i) {
                const QRect cell = geometry.GetCellRects()[i].toAlignedRect();
                const Conf::FrameInfo size = CollageImageHelper::CoverSize(std::uint32_t(sources[i].cols),
                                                                           std::uint32_t(sources[i].rows), cell, 1.0);
                cv::Mat scaled;
                cv::resize(sources[i], scaled, cv::Size(int(size.width), int(size.height)), 0, 0, cv::INTER_CUBIC);
                const int x = std::max(0, (scaled.cols - cell.width()) / 2);
                const int y = std::max(0, (scaled.rows - cell.height()) / 2);
                tiles[i] =
                    scaled(cv::Rect(x, y, std::min(cell.width(), scaled.cols), std::min(cell.height(), scaled.rows)));
            }
        };
        cv::Mat canvas;
        const auto composite = [&] {
            canvas = cv::Mat(3264, 3264, CV_8UC4, fill);
            for (std::size_t i = 0; i < count; ++i) {
                const QRect cell = geometry.GetCellRects()[i].toAlignedRect();
                const cv::Rect area(cell.x(), cell.y(), tiles[i].cols, tiles[i].rows);
                tiles[i].copyTo(canvas(area), masks[i](cv::Rect(0, 0, tiles[i].cols, tiles[i].rows)));
            }
        };
        resizeTiles();

        SceneDrawable drawable(scene, *core, *tool);
        core->SetDrawable(&drawable);
        const auto collages = [&] {
            return core->CountShapes(PictureCore::SHAPE_TYPE_COLLAGE);
        };
        double ours = 0, peer = 0, resizePeer = 0;
        cv::Mat flattened;
        for (auto _ : state) {
            const double t = Seconds([&] { emit panel.applyCollage(); });
            state.SetIterationTime(t);
            ours += t;
            if (collages() != 0) {
                state.SkipWithError("The collage was not applied");
                break;
            }
            flattened =
                MatOf(Util::ImageUtils().FrameToImage(core->GetCurrentImage()).convertToFormat(QImage::Format_ARGB32))
                    .clone();
            peer += Seconds(composite);
            resizePeer += Seconds([&] {
                resizeTiles();
                composite();
            });
            // Back to the collage for the next run.
            core->Undo();
            Settle();
            if (collages() != 1) {
                state.SkipWithError("Undo did not bring the collage back");
                break;
            }
        }
        int shown = 0;
        for (CollageImageGroupItem* cell : tool->GetImageItems())
            shown += cell->isVisible() && cell->GetImageHelper().HasImage();
        if (shown != int(count) || flattened.cols != 3264 || flattened.rows != 3264)
            state.SkipWithError("The collage did not come out with every cell filled at 3264 x 3264");
        // Resampling and antialiased edges differ by a level or two; a misplaced cell by far more.
        cv::Mat diff;
        cv::absdiff(flattened, canvas, diff);
        const cv::Scalar mean = cv::mean(diff);
        if (std::max({mean[0], mean[1], mean[2]}) > 3.0)
            state.SkipWithError("The peer's collage differs from ours");
        state.counters["cells"] = double(shown);
        state.counters["peer_mean_diff"] = std::max({mean[0], mean[1], mean[2]});
        state.counters["vs_cv_composite"] = ours / peer;
        state.counters["vs_cv_resize_composite"] = ours / resizePeer;
        core->SetDrawable(nullptr);
        core->UnregisterDrawerEventHandler(tool.get());
    }
    Varnel::ApplicationServices::Set({});
}

void BM_Flatten3264FourCells(benchmark::State& state)
{
    Flatten(state, FourCells());
}
BENCHMARK(BM_Flatten3264FourCells)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_Flatten3264TenCells(benchmark::State& state)
{
    Flatten(state, TenCells());
}
BENCHMARK(BM_Flatten3264TenCells)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

#include "CollageBench.moc"
