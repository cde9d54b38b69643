// The drawing tools' costly paints side by side with their peers, as ratios:
//  - a 24-megapixel picture's screen copy at viewport size by the pixmap item (the engine's
//    resizer, conversions included) against cv::resize with INTER_AREA and QImage::scaled, with
//    the copy's PSNR against the INTER_AREA result; the copy is made beside the GUI thread and
//    the time runs until it is painted;
//  - a new 24-megapixel pixmap at 18 %, from its setting until its copy, made beside, is painted,
//    against one thread scaling the same picture with cv::resize INTER_AREA and drawing it; told
//    beside: each later paint once the copy is held;
//  - the grey region's paint of a 5000-vertex outline against a QPainterPath odd-even fill;
//  - a tick of a smooth 2713-point marching outline on a 1600x1000 view once its frame is held, and
//    its first paint of that frame, against QPainter drawing the same dashed outline directly;
//  - a new placement of that outline until its frames, drawn beside, are held, and the ten ticks
//    that follow, against one thread stroking the same dashed outline into the same 16-pixel tiles
//    and painting the same frames from them; told beside: drawing it directly each time;
//  - a pixmap item letting its 24-megapixel pixmap go for a new one, until the pixels are freed,
//    against a plain QGraphicsPixmapItem doing the same; told beside: the window thread's share.
#include <BenchApplication.h>
#include <BenchImages.h>
#include <VarnelDrawingTools/SceneItems/GreyRegionItem.h>
#include <VarnelDrawingTools/SceneItems/PathItem.h>
#include <VarnelDrawingTools/SceneItems/PixmapItem.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <thread>

using namespace Zantro::Varnel::VarnelDrawingTools;

namespace {

using Zantro::Bench::EnsureApplication;
using Zantro::Bench::MatOf;
using Zantro::Bench::Seconds;

// PSNR over the colour channels.
double Psnr(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat ca, cb;
    cv::cvtColor(a, ca, cv::COLOR_BGRA2BGR);
    cv::cvtColor(b, cb, cv::COLOR_BGRA2BGR);
    return cv::PSNR(ca, cb);
}

// The photo enlarged to 6000 x 4000 (24 megapixels) with fine noise, so that detail is lost
// when it is shown small.
QImage LargePhoto()
{
    QImage photo = QImage(SKIMAGE_DATA_DIR "/chelsea.png")
                       .convertToFormat(QImage::Format_ARGB32)
                       .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cv::Mat pixels = MatOf(photo);
    cv::Mat noise(pixels.size(), CV_8UC4);
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar(12, 12, 12, 0));
    cv::Mat signedNoise;
    noise.convertTo(signedNoise, CV_16SC4);
    cv::Mat sum;
    pixels.convertTo(sum, CV_16SC4);
    cv::Mat result;
    cv::add(sum, signedNoise - 6, sum);
    sum.convertTo(result, CV_8UC4);
    result.copyTo(pixels);
    return photo;
}

void BM_PixmapItemScreenCopy24Mpx(benchmark::State& state)
{
    EnsureApplication();
    const QImage photo = LargePhoto();
    const QPixmap pixmap = QPixmap::fromImage(photo);
    const QSize target(1500, 1000);
    QGraphicsScene scene(0, 0, photo.width(), photo.height());
    QGraphicsView view(&scene);
    view.resize(target.width() + 40, target.height() + 40);
    auto* item = new PixmapItem(nullptr, pixmap);
    scene.addItem(item);
    QImage screen(target, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    const double scale = double(target.width()) / photo.width();

    const auto paintOnce = [&](double factor) {
        QPainter painter(&screen);
        painter.setTransform(QTransform::fromScale(factor, factor));
        item->paint(&painter, &option, nullptr);
    };
    // Until the copy made in the background is delivered and painted.
    const auto paint = [&](double factor) {
        paintOnce(factor);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        paintOnce(factor);
    };
    // The first paint of a new pixmap also converts it once.
    item->SetPixmap(pixmap);
    state.counters["first_paint_ms"] = 1000.0 * Seconds([&] { paint(scale * 0.99); });

    double ours = 0, area = 0, qt = 0;
    cv::Mat areaResult;
    for (auto _ : state) {
        // A zoom step away and back: each paint makes a new screen copy.
        paint(scale * 0.99);
        const double t = Seconds([&] { paint(scale); });
        state.SetIterationTime(t);
        ours += t;
        area += Seconds([&] {
            cv::resize(MatOf(photo), areaResult, cv::Size(target.width(), target.height()), 0, 0, cv::INTER_AREA);
        });
        qt += Seconds(
            [&] { benchmark::DoNotOptimize(photo.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)); });
    }
    const double faster = std::min(area, qt);
    state.counters["vs_faster_peer"] = ours / faster;
    state.counters["vs_cv_area"] = ours / area;
    state.counters["vs_qimage_scaled"] = ours / qt;
    const QImage copy = screen.convertToFormat(QImage::Format_ARGB32);
    state.counters["psnr_vs_area_db"] = Psnr(MatOf(copy), areaResult);
    const QImage qtCopy = photo.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    state.counters["qimage_psnr_vs_area_db"] = Psnr(MatOf(qtCopy), areaResult);
}
BENCHMARK(BM_PixmapItemScreenCopy24Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

void BM_PixmapItemPaint24MpxAt18Percent(benchmark::State& state)
{
    EnsureApplication();
    const QImage photo = LargePhoto();
    // Two pixmaps taken in turn: each paint follows a new one, as after a new cut-out.
    const QPixmap pixmaps[] = {QPixmap::fromImage(photo), QPixmap::fromImage(photo.mirrored(true, false))};
    constexpr double ZOOM = 0.18;
    const QSize target(qRound(photo.width() * ZOOM), qRound(photo.height() * ZOOM));
    QGraphicsScene scene(0, 0, photo.width(), photo.height());
    QGraphicsView view(&scene);
    view.resize(target.width() + 40, target.height() + 40);
    auto* item = new PixmapItem(nullptr, pixmaps[1]);
    scene.addItem(item);
    QImage screen(target, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    const auto paint = [&] {
        QPainter painter(&screen);
        painter.setTransform(QTransform::fromScale(ZOOM, ZOOM));
        item->paint(&painter, &option, nullptr);
    };
    QImage peerScreen(target, QImage::Format_ARGB32_Premultiplied);
    const QImage mirrored = photo.mirrored(true, false);
    const QImage* photos[] = {&photo, &mirrored};
    cv::Mat scaled;

    double ours = 0, held = 0, peer = 0;
    int turn = 0;
    for (auto _ : state) {
        // A new pixmap, as after a new cut-out: its copy is made beside, handed over and painted.
        const int index = turn++ % 2;
        const double t = Seconds([&] {
            item->SetPixmap(pixmaps[index]);
            paint();
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            paint();
        });
        state.SetIterationTime(t);
        ours += t;
        // Every later paint at this zoom.
        held += Seconds(paint);
        peer += Seconds([&] {
            cv::resize(MatOf(*photos[index]), scaled, cv::Size(target.width(), target.height()), 0, 0, cv::INTER_AREA);
            QPainter painter(&peerScreen);
            painter.drawImage(0, 0,
                              QImage(scaled.data, scaled.cols, scaled.rows, int(scaled.step), QImage::Format_ARGB32));
        });
    }
    const double n = double(state.iterations());
    state.counters["vs_one_thread_area"] = ours / peer;
    state.counters["one_thread_area_ms"] = 1000.0 * peer / n;
    state.counters["held_ms"] = 1000.0 * held / n;
    const QImage shown = screen.convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = peerScreen.convertToFormat(QImage::Format_ARGB32);
    state.counters["psnr_vs_area_db"] = Psnr(MatOf(shown), MatOf(drawn));
}
BENCHMARK(BM_PixmapItemPaint24MpxAt18Percent)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(16);

// A 24-megapixel pixmap whose pages are all touched, as a photo's are.
QPixmap TouchedPixmap24Mpx(int turn)
{
    QPixmap pixmap(6000, 4000);
    pixmap.fill(QColor(turn % 256, 90, 160));
    return pixmap;
}

void BM_PixmapItemLetsGo24Mpx(benchmark::State& state)
{
    EnsureApplication();
    const QPixmap small(40, 20);
    double ours = 0, whole = 0, peer = 0;
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        PixmapItem item(nullptr, TouchedPixmap24Mpx(turn));
        QGraphicsPixmapItem plain(TouchedPixmap24Mpx(turn));
        double t = 0;
        const double all = Seconds([&] {
            t = Seconds([&] { item.SetPixmap(small); });
            QThreadPool::globalInstance()->waitForDone();
        });
        // The time is the whole cost, until the pool has freed the pixels; the window's share beside it.
        state.SetIterationTime(all);
        whole += all;
        ours += t;
        peer += Seconds([&] { plain.setPixmap(small); });
    }
    const double n = double(state.iterations());
    state.counters["vs_plain_item"] = whole / peer;
    state.counters["plain_item_ms"] = 1000.0 * peer / n;
    state.counters["window_share_vs_plain_item"] = ours / peer;
}
BENCHMARK(BM_PixmapItemLetsGo24Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(12);

// A closed, jagged outline of `vertices` corners around the centre.
QPolygon Outline(int vertices, const QSize& size)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(0.75, 1.0);
    QPolygon outline;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2.0 * M_PI * i / vertices;
        const double r = jitter(random) * std::min(size.width(), size.height()) * 0.45;
        outline << (centre + QPointF(std::cos(angle) * r, std::sin(angle) * r)).toPoint();
    }
    return outline;
}

void BM_GreyRegionPaint5000Vertices(benchmark::State& state)
{
    EnsureApplication();
    const QSize size(2000, 1500);
    QGraphicsScene scene(0, 0, size.width(), size.height());
    auto* item = new GreyRegionItem;
    scene.addItem(item);
    const QPolygon outline = Outline(5000, size);
    item->Update({{outline, true}});
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(outline);
    path.closeSubpath();
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionGraphicsItem option;

    double ours = 0, peer = 0;
    for (auto _ : state) {
        canvas.fill(Qt::white);
        const double t = Seconds([&] {
            QPainter painter(&canvas);
            item->paint(&painter, &option, nullptr);
        });
        state.SetIterationTime(t);
        ours += t;
        canvas.fill(Qt::white);
        peer += Seconds([&] {
            QPainter painter(&canvas);
            painter.fillPath(path, QColor(0, 0, 0, 128));
        });
    }
    state.counters["vs_path_fill"] = ours / peer;
}
BENCHMARK(BM_GreyRegionPaint5000Vertices)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// A closed, smooth, wavy outline of `vertices` points round the centre, as a mask's contour runs.
QPolygon WavyOutline(int vertices, const QSize& size)
{
    QPolygon outline;
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2.0 * M_PI * i / vertices, r = 0.4 * (1 + 0.05 * std::sin(angle * 37));
        outline
            << (centre + QPointF(std::cos(angle) * r * size.width(), std::sin(angle) * r * size.height())).toPoint();
    }
    return outline;
}

// The outline as the path item shows it: an antialiased black line with white dashes at `offset`.
void StrokeDashed(QPainter& painter, const QPolygonF& polyline, int offset)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawPolyline(polyline);
    pen.setColor(Qt::white);
    pen.setDashPattern({5, 5});
    pen.setDashOffset(offset);
    painter.setPen(pen);
    painter.drawPolyline(polyline);
}

void BM_PathItemTick2713Points(benchmark::State& state)
{
    EnsureApplication();
    const QSize size(1600, 1000);
    QGraphicsScene scene(0, 0, size.width(), size.height());
    QGraphicsView view(&scene);
    view.resize(size);
    auto* item = new PathItem(view, false);
    for (const QPoint& p : WavyOutline(2713, size))
        item->AddPoint(p);
    item->Close();
    scene.addItem(item);
    const QTransform t = item->deviceTransform(view.viewportTransform());
    const QPolygonF polyline = t.map(QPolygonF(item->path().toFillPolygon()));
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionGraphicsItem option;
    const auto paint = [&] {
        return Seconds([&] {
            QPainter painter(&canvas);
            painter.setTransform(t);
            item->paint(&painter, &option, view.viewport());
        });
    };
    canvas.fill(Qt::gray);
    const double first = paint();

    double ours = 0, peer = 0;
    int dash = 0;
    for (auto _ : state) {
        // The item's own timer moves the dash on, as on screen: each tick is its step and the
        // paint of the next frame, the first round of frames drawn, the later ones held.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        canvas.fill(Qt::gray);
        const double tick = Seconds([] { QCoreApplication::processEvents(); }) + paint();
        state.SetIterationTime(tick);
        ours += tick;
        canvas.fill(Qt::gray);
        peer += Seconds([&] {
            QPainter painter(&canvas);
            StrokeDashed(painter, polyline, -(++dash % 10));
        });
    }
    state.counters["vs_direct_dashed_draw"] = ours / peer;
    state.counters["first_frame_vs_direct_dashed_draw"] = first / (peer / double(state.iterations()));
}
BENCHMARK(BM_PathItemTick2713Points)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

// The peer's frames of a marching outline: each frame stroked into an image of the outline's area
// and kept as its 16-pixel tiles that hold any of the line.
struct Tile
{
    QPoint at;
    QImage image;
};

std::vector<std::vector<Tile>> StrokeIntoTiles(const QPolygonF& polyline, const QRect& area, int frames)
{
    constexpr int SIDE = 16;
    std::vector<std::vector<Tile>> tiles(static_cast<std::size_t>(frames));
    for (int frame = 0; frame < frames; ++frame) {
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        StrokeDashed(painter, polyline, -frame);
        painter.end();
        for (int y = 0; y < image.height(); y += SIDE)
            for (int x = 0; x < image.width(); x += SIDE) {
                const QRect rect = QRect(x, y, SIDE, SIDE) & image.rect();
                bool blank = true;
                for (int row = rect.top(); row <= rect.bottom() && blank; ++row) {
                    const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(row)) + rect.left();
                    blank = std::all_of(p, p + rect.width(), [](QRgb c) { return c == 0; });
                }
                if (!blank)
                    tiles[std::size_t(frame)].push_back({area.topLeft() + rect.topLeft(), image.copy(rect)});
            }
    }
    return tiles;
}

void BM_PathItemTenTicksAfterAZoom2713Points(benchmark::State& state)
{
    EnsureApplication();
    const QSize size(1600, 1000);
    QGraphicsScene scene(0, 0, size.width(), size.height());
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(size);
    auto* item = new PathItem(view, false);
    for (const QPoint& p : WavyOutline(2713, size))
        item->AddPoint(p);
    item->Close();
    scene.addItem(item);
    // The view paints as on screen: the item's own timer repaints what each tick changes.
    view.show();
    QCoreApplication::processEvents();
    // Two zooms taken in turn: each round starts at a new placement.
    const QTransform zooms[] = {QTransform(), QTransform::fromScale(0.9, 0.9)};
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    const auto direct = [&](const QPolygonF& polyline, int offset) {
        canvas.fill(Qt::gray);
        return Seconds([&] {
            QPainter painter(&canvas);
            StrokeDashed(painter, polyline, offset);
        });
    };
    constexpr int TICKS = 10;
    constexpr int FRAMES = 10;

    double ours = 0, peer = 0, directly = 0;
    int turn = 0;
    for (auto _ : state) {
        // The zoom's own repaint, and the frames of the new placement drawn beside until they are
        // held: nothing of it is left out, as the clock runs on while the window thread waits.
        double round = Seconds([&] {
            view.setTransform(zooms[turn++ % 2]);
            view.viewport()->repaint();
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        });
        // Then ten ticks on the item's own timer: nothing runs between them, so the wait for each
        // is the animation's pace, not a cost.
        for (int tick = 0; tick < TICKS; ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            round += Seconds([] { QCoreApplication::processEvents(); });
        }
        state.SetIterationTime(round);
        ours += round;
        const QTransform at = item->deviceTransform(view.viewportTransform());
        const QPolygonF polyline = at.map(QPolygonF(item->path().toFillPolygon()));
        const QRect area = polyline.boundingRect().toAlignedRect().adjusted(-3, -3, 3, 3) & canvas.rect();
        peer += direct(polyline, 0);
        canvas.fill(Qt::gray);
        peer += Seconds([&] {
            const std::vector<std::vector<Tile>> tiles = StrokeIntoTiles(polyline, area, FRAMES);
            for (int tick = 1; tick <= TICKS; ++tick) {
                QPainter painter(&canvas);
                for (const Tile& tile : tiles[std::size_t(tick % FRAMES)])
                    painter.drawImage(tile.at, tile.image);
            }
        });
        for (int tick = 0; tick <= TICKS; ++tick)
            directly += direct(polyline, -tick);
    }
    state.counters["vs_one_thread_tiles"] = ours / peer;
    state.counters["one_thread_tiles_ms"] = 1000.0 * peer / double(state.iterations());
    state.counters["vs_direct_dashed_draws"] = ours / directly;
    state.counters["direct_draw_ms"] = 1000.0 * directly / double(state.iterations() * (TICKS + 1));
}
BENCHMARK(BM_PathItemTenTicksAfterAZoom2713Points)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(12);

} // namespace
