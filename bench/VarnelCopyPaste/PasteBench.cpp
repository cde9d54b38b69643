// The paste path's own work, side by side where a peer exists: the trim of an 8000 x 8000 RGBA
// picture with a transparent margin of 500 and of 1 pixel (each a full scan) beside OpenCV doing
// the same in memory (the alpha channel extracted, its non-zero box found and copied out); and the look of a
// 4000 x 3000 pasted picture per slider step: the outline's raster and the drop shadow, each
// drawn into the view as the user sees it.
#include "BenchSupport.h"

#include <BenchImages.h>

#include <VarnelCopyPaste/SceneItems/PixmapGroupItem.h>
#include <VarnelCopyPaste/Utils/TrimTransparentMargins.h>

#include <PictureCore/IPictureCore.h>
#include <PictureCore/PixmapInfo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

using namespace Zantro;
using namespace Zantro::Varnel;
using namespace Zantro::Varnel::VarnelCopyPaste;
using namespace Zantro::Varnel::VarnelCopyPaste::Bench;

namespace {

using Zantro::Bench::MatOf;

constexpr int SIDE = 8000;

// The astronaut photo stretched over the picture, less a transparent margin.
QImage Picture(int margin)
{
    QImage image(SIDE, SIDE, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QImage photo(SKIMAGE_DATA_DIR "/astronaut.png");
    painter.drawImage(QRect(margin, margin, SIDE - 2 * margin - 37, SIDE - 2 * margin - 11), photo);
    return image;
}

void BM_Trim8000(benchmark::State& state)
{
    const int margin = int(state.range(0));
    const QImage image = Picture(margin);
    const cv::Mat pixels = MatOf(image);
    double ours = 0, peer = 0;
    QSize trimmed;
    cv::Mat cut;
    for (auto _ : state) {
        const double t = Seconds([&] { trimmed = TrimTransparentMargins(image).size(); });
        state.SetIterationTime(t);
        ours += t;
        peer += Seconds([&] {
            cv::Mat alpha;
            cv::extractChannel(pixels, alpha, 3);
            cut = pixels(cv::boundingRect(alpha)).clone();
        });
    }
    if (trimmed != QSize(cut.cols, cut.rows))
        state.SkipWithError("the peer trimmed to another size");
    state.counters["trimmed_width"] = trimmed.width();
    state.counters["vs_opencv"] = ours / peer;
}
// Opaque corners are answered without a scan, so both cases have transparent corners: a wide
// margin and one of a single pixel, where nearly every pixel is opaque.
BENCHMARK(BM_Trim8000)->Arg(1)->Arg(500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// One slider step of the pasted picture's look: the record handed to the item, then the view drawn.
void BM_LookStep4000x3000(benchmark::State& state)
{
    EnsureApplication();
    const bool shadow = state.range(0) != 0;
    QTemporaryDir dir;
    const boost::intrusive_ptr<PictureCore::IPictureCore> core = CoffeeCore(dir, 6000, 4000);
    QGraphicsScene scene(0, 0, 6000, 4000);
    QGraphicsView view(&scene);
    view.resize(1200, 800);
    view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);

    QImage pasted = QImage(SKIMAGE_DATA_DIR "/chelsea.png").scaled(4000, 3000).convertToFormat(QImage::Format_ARGB32);
    PictureCore::PixmapInfo info(PictureCore::IToolsId::COPY_PASTE);
    core->ApplyShape(PictureCore::ShapeInfo(info), Util::ImageUtils::ImageToFrame(pasted));
    info = *core->FindShape(PictureCore::SHAPE_TYPE_PIXMAP)->As<PictureCore::PixmapInfo>();
    auto* item = new PixmapGroupItem(view, *core, info);
    scene.addItem(item);
    info.rendering.shadowEnabled = shadow;
    info.rendering.shadowDirectionX = info.rendering.shadowDirectionY = 1;
    QImage screen(view.viewport()->size(), QImage::Format_ARGB32);
    int step = 0;
    for (auto _ : state) {
        step = step % 50 + 1;
        if (shadow)
            info.rendering.shadowBlur = step * 0.01;
        else
            info.rendering.outlineThickness = step * 0.002;
        const double t = Seconds([&] {
            item->SetShapeInfo(info);
            QPainter painter(&screen);
            view.render(&painter);
        });
        state.SetIterationTime(t);
    }
    delete item;
}
// 0: the outline thickness slider; 1: the shadow blur slider.
BENCHMARK(BM_LookStep4000x3000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
