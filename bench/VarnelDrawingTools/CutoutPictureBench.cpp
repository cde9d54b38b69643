// The window thread's share of a new cut-out picture on a 24-megapixel photo at 18 %: the
// cut-out item's reload of its picture and the paint that follows, against QPainter drawing the
// same picture from a pixmap converted beforehand. Told beside it: what converting the picture
// on the window's thread costs, and how long the new picture takes to be on screen.
// Beside: an opaque cut-out's pixmap made beside the window and handed over.
#include <BenchApplication.h>
#include <VarnelBackgroundRemove/DrawingTools/PixmapGroupItem.h>

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelUtil/DrawingTools/FramePixmap.h>
#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <PictureCore/ForegroundInfo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using namespace Zantro;

namespace {

using Zantro::Bench::EnsureApplication;
using Zantro::Bench::Seconds;

class CutoutDrawer : public Varnel::Test::FakeDrawer
{
public:
    int GetShapeFrameVersion(int, int) const override { return version; }
    boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(int, int) const override { return picture; }
    void SetShapeFrame(const Conf::FrameInfo&) override {}

    boost::intrusive_ptr<Proc::IDataVideo> picture;
    int version = 0;
};

// The cat cut out of a 6000 x 4000 photo: opaque inside an ellipse, clear outside.
QImage Cutout(bool mirrored)
{
    QImage photo = QImage(SKIMAGE_DATA_DIR "/chelsea.png")
                       .convertToFormat(QImage::Format_ARGB32)
                       .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .mirrored(mirrored, false);
    QImage alpha(photo.size(), QImage::Format_Alpha8);
    alpha.fill(0);
    QPainter painter(&alpha);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(1200, 500, 3600, 3000));
    painter.end();
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        const uchar* a = alpha.constScanLine(y);
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), a[x]);
    }
    return photo;
}

void BM_CutoutReload24MpxAt18Percent(benchmark::State& state)
{
    EnsureApplication();
    const QImage pictures[] = {Cutout(false), Cutout(true)};
    const boost::intrusive_ptr<Proc::IDataVideo> frames[] = {Util::ImageUtils::ImageToFrame(pictures[0]),
                                                             Util::ImageUtils::ImageToFrame(pictures[1])};
    constexpr double ZOOM = 0.18;
    const QSize size = pictures[0].size();
    const QSize target(qRound(size.width() * ZOOM), qRound(size.height() * ZOOM));
    QGraphicsScene scene(0, 0, size.width(), size.height());
    QGraphicsView view(&scene);
    view.resize(target.width() + 40, target.height() + 40);
    boost::intrusive_ptr<CutoutDrawer> drawer(new CutoutDrawer);
    drawer->frameInfo = Conf::FrameInfo(std::uint32_t(size.width()), std::uint32_t(size.height()));
    drawer->picture = frames[0];
    PictureCore::ForegroundInfo info;
    info.SetId(1);
    info.SetVisible(true);
    info.SetPresent(true);
    info.MoveTo(0.5, 0.5);
    Varnel::VarnelBackgroundRemove::PixmapGroupItem item(view, *drawer, info);
    scene.addItem(&item);
    const auto* image = [&]() -> const Varnel::VarnelDrawingTools::PixmapItem* {
        for (QGraphicsItem* child : item.childItems())
            if (auto* pixmapItem = dynamic_cast<Varnel::VarnelDrawingTools::PixmapItem*>(child))
                return pixmapItem;
        return nullptr;
    }();
    QImage screen(target, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter painter(&screen);
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)), scene.sceneRect());
    };
    // Until the picture of the newest version is shown and its screen copy painted.
    const auto settle = [&] {
        const qint64 before = image->pixmap().cacheKey();
        QElapsedTimer waited;
        waited.start();
        while (image->pixmap().cacheKey() == before && waited.elapsed() < 10000) {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
        paint();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        paint();
    };
    settle();
    const QPixmap converted = QPixmap::fromImage(pictures[1]);

    double ours = 0, peer = 0, settled = 0, conversion = 0;
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        drawer->picture = frames[turn % 2];
        drawer->version = turn;
        const double t = Seconds([&] {
            item.SetShapeInfo(info);
            paint();
        });
        state.SetIterationTime(t);
        ours += t;
        settled += t + Seconds(settle);
        peer += Seconds([&] {
            QPainter painter(&screen);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(ZOOM, ZOOM);
            painter.drawPixmap(0, 0, converted);
        });
        conversion += Seconds([&] { benchmark::DoNotOptimize(Util::ImageUtils().FrameToPixmap(frames[turn % 2])); });
    }
    const double n = double(state.iterations());
    state.counters["vs_preconverted_draw"] = ours / peer;
    state.counters["preconverted_draw_ms"] = 1000.0 * peer / n;
    state.counters["window_thread_conversion_ms"] = 1000.0 * conversion / n;
    state.counters["until_shown_ms"] = 1000.0 * settled / n;
    scene.removeItem(&item);
}
BENCHMARK(BM_CutoutReload24MpxAt18Percent)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(12);

// A 24-megapixel cut-out on a colour background, opaque in a picture with an alpha channel: its
// pixmap made beside the window and handed over, until it is there, against converting the frame
// and making the pixmap on one thread. Told beside: the window thread's share of the handing over.
void BM_OpaqueCutoutPixmap24Mpx(benchmark::State& state)
{
    EnsureApplication();
    QImage picture = Cutout(false);
    QPainter(&picture).fillRect(picture.rect(), QColor(255, 255, 255));
    const boost::intrusive_ptr<Proc::IDataVideo> frame = Util::ImageUtils::ImageToFrame(picture);
    const Util::ImageUtils utils;
    QPixmap delivered;
    Varnel::FramePixmap maker(utils, [&](const QPixmap& pixmap) { delivered = pixmap; });

    double ours = 0, peer = 0, handover = 0;
    for (auto _ : state) {
        delivered = QPixmap();
        const double t = Seconds([&] {
            maker.Make(frame);
            QThreadPool::globalInstance()->waitForDone();
            handover += Seconds([&] {
                while (delivered.isNull())
                    QCoreApplication::processEvents();
            });
        });
        state.SetIterationTime(t);
        ours += t;
        delivered = QPixmap();
        peer += Seconds([&] { delivered = QPixmap::fromImage(Varnel::ScreenImage(utils, frame)); });
    }
    const double n = double(state.iterations());
    state.counters["vs_one_thread"] = ours / peer;
    state.counters["one_thread_ms"] = 1000.0 * peer / n;
    state.counters["window_thread_handover_ms"] = 1000.0 * handover / n;
}
BENCHMARK(BM_OpaqueCutoutPixmap24Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(12);

} // namespace
