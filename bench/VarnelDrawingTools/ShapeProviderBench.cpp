// The hit shape of a masked pixmap (a cut-out subject) built by ShapeProvider::Setup beside
// QGraphicsPixmapItem::shape in MaskShape mode on the same pixmap, as a ratio: a 4-megapixel
// pixmap, traced directly, and a 5-megapixel one, traced on its 300 x 300 copy, which must be
// faster than the direct trace.
#include <BenchApplication.h>
#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelDrawingTools/SceneItems/ShapeProvider.h>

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

class BenchProvider : public ShapeProvider
{
public:
    explicit BenchProvider(PixmapItem* item) : ShapeProvider(item), item_(item) {}
    QRectF GetBoundingRect() const override { return item_->mapRectToParent(item_->boundingRect()); }

private:
    PixmapItem* item_;
};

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
    BenchProvider provider(&item);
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

} // namespace
