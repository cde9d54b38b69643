// The hit shape of a masked pixmap (a cut-out subject) built by ShapeProvider::Setup beside
// QGraphicsPixmapItem::shape in MaskShape mode on the same pixmap, as a ratio: a 4-megapixel
// pixmap, traced directly, and a 5-megapixel one, traced on its 300 x 300 copy, which must be
// faster than the direct trace. And a new 24-megapixel cut-out picture landing in the item until
// the first click on it is tested, beside Qt's own hit test of the same picture in MaskShape mode.
#include <BenchApplication.h>
#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelDrawingTools/SceneItems/ShapeProvider.h>
#include <VarnelDrawingTools/tests/ItemBoundsProvider.h>

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using namespace Zantro::Varnel::VarnelDrawingTools;

namespace {

using Zantro::Bench::EnsureApplication;
using Zantro::Bench::Seconds;
using Zantro::Varnel::VarnelDrawingTools::Test::ItemBoundsProvider;

// An opaque ellipse with a notch on a clear background: the outline of a cut-out subject.
QPixmap MaskedPixmap(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(180, 120, 60));
    painter.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(20, 20, -20, -20));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawRect(size.width() / 2 - 40, 0, 80, size.height() / 3);
    painter.end();
    return QPixmap::fromImage(image);
}

void SetupBesideMaskShape(benchmark::State& state, const QSize& size)
{
    EnsureApplication();
    const QPixmap pixmap = MaskedPixmap(size);
    PixmapItem item(nullptr, pixmap);
    ItemBoundsProvider provider(&item);
    double ours = 0, peer = 0;
    for (auto _ : state) {
        const double t = Seconds([&] { provider.Setup(); });
        state.SetIterationTime(t);
        ours += t;
        // A fresh item each time: QGraphicsPixmapItem caches its shape.
        peer += Seconds([&] {
            QGraphicsPixmapItem direct(pixmap);
            direct.setShapeMode(QGraphicsPixmapItem::MaskShape);
            benchmark::DoNotOptimize(direct.shape());
        });
    }
    state.counters["vs_mask_shape"] = ours / peer;
    state.counters["shape_elements"] = provider.GetShape().elementCount();
}

void BM_ShapeProviderSetup4Mpx(benchmark::State& state)
{
    SetupBesideMaskShape(state, QSize(2000, 2000));
}
BENCHMARK(BM_ShapeProviderSetup4Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_ShapeProviderSetupFallback5Mpx(benchmark::State& state)
{
    SetupBesideMaskShape(state, QSize(2500, 2000));
}
BENCHMARK(BM_ShapeProviderSetupFallback5Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A new pixmap each turn, as each adapted picture is.
void BM_NewCutoutUntilFirstHit24Mpx(benchmark::State& state)
{
    EnsureApplication();
    const QPixmap pictures[] = {MaskedPixmap(QSize(6000, 4000)),
                                MaskedPixmap(QSize(6000, 4000)).transformed(QTransform::fromScale(-1, 1))};
    const QPointF click(3000, 2500);
    PixmapItem item(nullptr, QPixmap());
    ItemBoundsProvider provider(&item);
    QGraphicsPixmapItem direct;
    direct.setShapeMode(QGraphicsPixmapItem::MaskShape);
    double ours = 0, peer = 0;
    int turn = 0;
    bool hits = true;
    for (auto _ : state) {
        const QPixmap& picture = pictures[++turn % 2];
        const double t = Seconds([&] {
            item.SetPixmap(picture);
            provider.Setup();
            hits = hits && item.shape().contains(click);
        });
        state.SetIterationTime(t);
        ours += t;
        peer += Seconds([&] {
            direct.setPixmap(picture);
            hits = hits && direct.shape().contains(click);
        });
    }
    if (!hits)
        state.SkipWithError("the click missed the cut-out");
    state.counters["vs_mask_shape"] = ours / peer;
    state.counters["mask_shape_ms"] = 1000.0 * peer / double(state.iterations());
}
BENCHMARK(BM_NewCutoutUntilFirstHit24Mpx)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

} // namespace
