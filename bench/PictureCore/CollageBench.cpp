// A 30-cell collage burnt into its 3000 x 2500 frame through the engine's RenderShapes, beside
// the same cells painted onto a copy of the frame with QPainter alone. Prints the ratio; the
// engine's bookkeeping (the entry, the copy its undo keeps) should cost at most half again.

#include "EngineBenchStart.h"

#include <PictureCore/CustomFrameSettings.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IShapeRenderer.h>
#include <PictureCore/TranscalableImageInfo.h>

#include <ConfIface/PixFmt.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <BenchImages.h>
#include <RunTimesReporter.h>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

// Environment makes thirty 500 x 500 pictures and a white background once, and both benchmarks
// paint them at the places CellRect gives. For the engine, Collage builds a document with one
// shape per picture; RenderShapes then works through CellRenderer, which fetches each shape's
// photo from the same core and draws it into the frame it is handed. The QPainter benchmark draws
// the same pictures directly. main prints the ratio of the two wall times and returns zero
// whatever it is.
constexpr int kCols = 6, kRows = 5, kCell = 500;
constexpr int kWidth = kCols * kCell, kHeight = kRows * kCell;

// A photo for cell `index`: a gradient of its own.
QImage CellPicture(int index)
{
    QImage image(kCell, kCell, QImage::Format_ARGB32);
    for (int y = 0; y < kCell; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The masks wrap each channel to a byte: in cell 29, x = 499 gives a red of 731, which
        // becomes 219. qRgb sets alpha to 255, so the photos are opaque.
        for (int x = 0; x < kCell; ++x)
            row[x] = qRgb((x + index * 8) & 0xFF, (y * 2 + index) & 0xFF, (x ^ y) & 0xFF);
    }
    return image;
}

// Copies row by row, since the frame's stride need not equal the image's. The image must be
// Format_ARGB32, which on a little-endian machine lies in memory as B, G, R, A and so fits
// PIX_FMT_BGRA unchanged.
boost::intrusive_ptr<Proc::IDataVideo> FrameOf(const QImage& image)
{
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
        PIX_FMT_BGRA, Conf::FrameInfo(std::uint32_t(image.width()), std::uint32_t(image.height())));
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(plane.GetOffsetPtr(0, std::uint32_t(y)), image.constScanLine(y), std::size_t(image.width()) * 4);
    return frame;
}

// Cells run row by row from the top left: index 8 is column 2, row 1, at (1000, 500), and index 29
// ends at (3000, 2500).
QRect CellRect(int index)
{
    return {(index % kCols) * kCell, (index / kCols) * kCell, kCell, kCell};
}

// Paints each cell's photo into the picture it is given, as the collage tool's cells do.
class CellRenderer : public IShapeRenderer
{
public:
    explicit CellRenderer(const IPictureCore& core) : core_(core) {}

    Result Render(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const ShapeInfo& shape) override
    {
        const auto* cell = shape->As<TranscalableImageInfo>();
        // A shape that is no collage cell, or one without a photo, gives an empty result and
        // leaves the frame untouched.
        const auto photo = cell ? core_.GetShapeFrame(shape->GetId(), -1) : nullptr;
        if (!photo)
            return {};
        QImage target = Bench::ImageOf(frame->GetPlane(0));
        // The painter is a temporary, so painting has ended before the frame is returned.
        QPainter(&target).drawImage(CellRect(cell->cellIndex), Bench::ImageOf(photo->GetConstPlane(0)));
        const Conf::FrameInfo size = frame->GetFrameInfo();
        return {frame, {0, 0, int(size.width), int(size.height)}};
    }

private:
    const IPictureCore& core_;
};

struct Environment
{
    Environment()
    {
        Bench::StartEngine();
        for (int i = 0; i < kRows * kCols; ++i)
            pictures.push_back(CellPicture(i));
        background = QImage(kWidth, kHeight, QImage::Format_ARGB32);
        background.fill(Qt::white);
    }

    boost::intrusive_ptr<IPictureCore> Collage() const
    {
        IPictureCore::Initializer init;
        init.frame = FrameOf(background);
        auto core = IPictureCore::Create(init);
        CustomFrameSettings settings;
        settings.pixFmt = PIX_FMT_BGRA;
        settings.frameInfo = Conf::FrameInfo(kWidth, kHeight);
        // Opaque white like `background`, so both benchmarks start from the same canvas.
        settings.background = 0xFFFFFFFF;
        settings.settingsName = IPictureCoreDrawer::VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE;
        core->CreateCustomFrame(settings, {});
        for (int i = 0; i < int(pictures.size()); ++i) {
            TranscalableImageInfo cell(25);
            // cellIndex decides where Render draws, and it equals the picture's index, as in the
            // QPainter loop.
            cell.cellIndex = i;
            core->ApplyShape(ShapeInfo(cell), FrameOf(pictures[std::size_t(i)]));
        }
        return core;
    }

    std::vector<QImage> pictures;
    QImage background;
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

void BM_EngineRenderCollage(benchmark::State& state)
{
    const auto core = Env().Collage();
    CellRenderer renderer(*core);
    for (auto _ : state) {
        core->RenderShapes(renderer);
        // Only RenderShapes is timed. It must leave no collage shapes behind, and Undo then brings
        // the cells back so that the next pass has something to render.
        state.PauseTiming();
        if (core->CountShapes(SHAPE_TYPE_COLLAGE_IMAGE) != 0)
            state.SkipWithError("the cells were not rendered");
        core->Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EngineRenderCollage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QPainterCollage(benchmark::State& state)
{
    for (auto _ : state) {
        // A deep copy keeps the shared background white for the next pass, and its cost is part of
        // the time.
        QImage canvas = Env().background.copy();
        QPainter painter(&canvas);
        for (int i = 0; i < int(Env().pictures.size()); ++i)
            painter.drawImage(CellRect(i), Env().pictures[std::size_t(i)]);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_QPainterCollage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto engine = reporter.seconds.find("BM_EngineRenderCollage");
    const auto peer = reporter.seconds.find("BM_QPainterCollage");
    // Without both times, as when a filter leaves one benchmark out, no ratio is printed.
    if (engine != reporter.seconds.end() && peer != reporter.seconds.end() && peer->second > 0)
        std::printf("RenderShapes / QPainter: %.2f (at most 1.5 wanted)\n", engine->second / peer->second);
    benchmark::Shutdown();
    return 0;
}
