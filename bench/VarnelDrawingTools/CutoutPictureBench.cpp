// A new cut-out picture on a 24-megapixel photo at 18 %, from the cut-out item's reload until the
// new picture is on screen: its pixmap made beside the window, handed over, its screen copy
// resampled beside and painted. Against the same conversion and scaling of the same frame on one
// thread: the frame's pixels premultiplied, cv::resize with INTER_AREA to the screen size, made a
// pixmap and drawn; the PSNR of the two screens tells the output is the same picture.
// Beside: an opaque cut-out's pixmap made beside the window and handed over.
#include <BenchApplication.h>
#include <BenchImages.h>
#include <EventWait.h>
#include <VarnelBackgroundRemove/DrawingTools/PixmapGroupItem.h>

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelUtil/DrawingTools/FramePixmap.h>
#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <PictureCore/ForegroundInfo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <functional>

using namespace Zantro;

namespace {

using Zantro::Bench::EnsureApplication;
using Zantro::Bench::ImageOf;
using Zantro::Bench::MatOf;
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
        screen.fill(Qt::transparent);
        QPainter painter(&screen);
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)), scene.sceneRect());
    };
    // The reload and every step after it until the new picture's screen copy is painted: the
    // pixmap handed over, the paint that asks for its copy, the copy handed over, the paint of it.
    // False when the picture never came.
    const auto reloadUntilShown = [&] {
        const qint64 before = image->pixmap().cacheKey();
        item.SetShapeInfo(info);
        paint();
        for (int round = 0; image->pixmap().cacheKey() == before; ++round) {
            if (round == 1000)
                return false;
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
        paint();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        paint();
        return true;
    };
    if (!reloadUntilShown()) {
        state.SkipWithError("the cut-out's picture never came");
        return;
    }
    QImage peerScreen(target, QImage::Format_ARGB32_Premultiplied);
    cv::Mat scaled;

    double ours = 0, peer = 0;
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        drawer->picture = frames[turn % 2];
        drawer->version = turn;
        bool shown = false;
        const double t = Seconds([&] { shown = reloadUntilShown(); });
        if (!shown) {
            state.SkipWithError("the cut-out's picture never came");
            return;
        }
        state.SetIterationTime(t);
        ours += t;
        peer += Seconds([&] {
            const QImage premultiplied =
                ImageOf(frames[turn % 2]->GetConstPlane(0)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            cv::resize(MatOf(premultiplied), scaled, cv::Size(target.width(), target.height()), 0, 0, cv::INTER_AREA);
            const QPixmap pixmap = QPixmap::fromImage(
                QImage(scaled.data, scaled.cols, scaled.rows, int(scaled.step), QImage::Format_ARGB32_Premultiplied));
            peerScreen.fill(Qt::transparent);
            QPainter painter(&peerScreen);
            painter.drawPixmap(0, 0, pixmap);
        });
    }
    const double n = double(state.iterations());
    state.counters["vs_one_thread_area"] = ours / peer;
    state.counters["one_thread_area_ms"] = 1000.0 * peer / n;
    state.counters["psnr_vs_area_db"] = cv::PSNR(MatOf(screen), MatOf(peerScreen));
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
    Bench::EventWait* arrival = nullptr;
    Varnel::FramePixmap maker(utils, [&](const QPixmap& pixmap) {
        delivered = pixmap;
        if (arrival)
            arrival->Done();
    });

    double ours = 0, peer = 0, handover = 0;
    for (auto _ : state) {
        delivered = QPixmap();
        Bench::EventWait arrived;
        arrival = &arrived;
        bool inTime = false;
        const double t = Seconds([&] {
            maker.Make(frame);
            QThreadPool::globalInstance()->waitForDone();
            // Asleep in the event loop until the pixmap comes, as the window waits: a loop that
            // polls would take the pinned core.
            handover += Seconds([&] { inTime = arrived.Until(std::chrono::minutes(2)); });
        });
        arrival = nullptr;
        if (!inTime) {
            state.SkipWithError("the pixmap was not handed over in time");
            break;
        }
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
