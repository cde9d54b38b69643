// The text tool's canvas work while the user drags. A handle drag on one of 20 text blocks
// (the group resizes and refits its font) and the repaint of the view over the astronaut, beside
// Qt's own path items painting the same 20 outlines and scaling one of them; and one preview step
// of the panel on a 100-character block: the record measured, sent to the canvas group, the view
// repainted (aim: under 16 ms a step). The ratios are printed at the end.
#include <VarnelText/DrawingTools/DrawingToolText.h>
#include <VarnelText/SceneItems/TextGroupItem.h>
#include <VarnelText/TextItem.h>
#include <VarnelText/TextLayout.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>

#include <PictureCore/IPictureCore.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/TextInfo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <BenchApplication.h>
#include <RunTimesReporter.h>

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Zantro;
using namespace Zantro::Varnel;
using namespace Zantro::Varnel::VarnelText;

namespace {

constexpr int TEXTS = 20;

PictureCore::TextInfo Record(const std::string& text, int i)
{
    PictureCore::TextInfo info(PictureCore::IToolsId::TEXT);
    info.rendering.text = text;
    info.rendering.fontFamily = "DejaVu Sans";
    info.rendering.fontSize = 24;
    info.rendering.textColor = 0xFF2040FF;
    info.rendering.outlineThickness = 0.2;
    info.MoveTo(0.15 + 0.7 * (i % 4) / 3.0, 0.1 + 0.8 * (i / 4) / 4.0);
    info.SetZValue(10 + i);
    return info;
}

// What the panel sends the canvas: previews of its working record.
class PreviewSender : public QObject
{
    Q_OBJECT

public:
    PreviewSender()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelShapes::IObjectsConnectorID::SHAPE_ITEM_STATE_PREVIEW, this,
                                                &PreviewSender::itemPreview);
    }

signals:
    void itemPreview(PictureCore::ShapeInfo info);
};

// The real engine on the astronaut, the text canvas tool with its groups in a view of 1000 x 800.
struct Canvas
{
    Canvas()
    {
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(SKIMAGE_DATA_DIR "/astronaut.png");
        init.sessionId = "bench";
        init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
        core = PictureCore::IPictureCore::Create(init);
        const QImage photo(SKIMAGE_DATA_DIR "/astronaut.png");
        scene.setSceneRect(0, 0, photo.width(), photo.height());
        scene.addPixmap(QPixmap::fromImage(photo))->setZValue(-1);
        view.setScene(&scene);
        view.resize(1000, 800);
        view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
        view.show();
        core->SetToolId(PictureCore::IToolsId::TEXT);
        tool = new DrawingToolText(view, core);
        core->RegisterDrawerEventHandler(tool.get());
        tool->setActive(true);
        frame = QImage(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    ~Canvas()
    {
        core->UnregisterDrawerEventHandler(tool.get());
        tool.reset();
    }
    void Add(const PictureCore::TextInfo& record)
    {
        boost::intrusive_ptr<IRefCountable> handle;
        core->ApplyShape(PictureCore::ShapeInfo(record), handle);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The view's picture, as its paint event draws it.
    void Repaint()
    {
        QPainter painter(&frame);
        view.render(&painter, QRectF(frame.rect()), view.viewport()->rect());
    }

    QTemporaryDir dir;
    boost::intrusive_ptr<PictureCore::IPictureCore> core;
    QGraphicsScene scene;
    QGraphicsView view;
    boost::intrusive_ptr<DrawingToolText> tool;
    QImage frame;
};

void DragOurs(benchmark::State& state)
{
    Canvas canvas;
    for (int i = 0; i < TEXTS; ++i)
        canvas.Add(Record("Block " + std::to_string(i), i));
    auto* group = dynamic_cast<TextGroupItem*>(canvas.tool->GetItemById(TEXTS - 1));
    if (!group) {
        state.SkipWithError("no text group");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // Out and back, so the block keeps its size over the run.
        group->Resize((step++ / 8) % 2 ? -2.0 : 2.0, QPointF());
        canvas.Repaint();
    }
    state.SetItemsProcessed(state.iterations());
}

void DragQtPathItems(benchmark::State& state)
{
    Canvas canvas;
    std::vector<QGraphicsPathItem*> items;
    for (int i = 0; i < TEXTS; ++i) {
        PictureCore::TextInfo record = Record("Block " + std::to_string(i), i);
        TextItem::MeasureNaturalSize(record.rendering);
        auto* item = canvas.scene.addPath(TextItem::Layout(record.rendering).path, QPen(Qt::black, 1),
                                          QBrush(QColor(255, 64, 32)));
        item->setPos(record.GetPosition().x * canvas.scene.width(), record.GetPosition().y * canvas.scene.height());
        items.push_back(item);
    }
    int step = 0;
    double scale = 1.0;
    for (auto _ : state) {
        scale += (step++ / 8) % 2 ? -0.01 : 0.01;
        items.back()->setScale(scale);
        canvas.Repaint();
    }
    state.SetItemsProcessed(state.iterations());
}

void PreviewStep(benchmark::State& state)
{
    Canvas canvas;
    // A caption of three lines, 100 characters with the line breaks.
    const std::string text = std::string("Sphinx of black quartz, judge my vow\nwhile five boxing wizards jump "
                                         "quickly\nover the lazy dog at noon today")
                                 .substr(0, 100);
    PictureCore::TextInfo record = Record(text, 5);
    record.rendering.wave = 3;
    canvas.Add(record);
    const PictureCore::ShapeInfo current = canvas.core->ListShapes(PictureCore::SHAPE_TYPE_TEXT).back();
    record = *current->As<PictureCore::TextInfo>();
    PreviewSender panel;
    int step = 0;
    for (auto _ : state) {
        // One slider step of the wave strength, as the panel sends it.
        record.rendering.waveStrength = 0.01 * (step++ % 100);
        TextItem::MeasureNaturalSize(record.rendering);
        emit panel.itemPreview(PictureCore::ShapeInfo(record));
        canvas.Repaint();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

int main(int argc, char** argv)
{
    // The canvas's widgets need the application before they are built.
    Zantro::Bench::EnsureApplication();
    benchmark::RegisterBenchmark("TextCanvas/DragRepaint/Ours", DragOurs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TextCanvas/DragRepaint/QtPathItems", DragQtPathItems)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TextCanvas/PreviewStep/100Characters", PreviewStep)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    Bench::RunTimesReporter reporter(Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.seconds.find("TextCanvas/DragRepaint/Ours");
    const auto theirs = reporter.seconds.find("TextCanvas/DragRepaint/QtPathItems");
    if (ours != reporter.seconds.end() && theirs != reporter.seconds.end() && theirs->second > 0)
        std::printf("drag repaint with %d texts: ours takes %.2f times Qt's path items\n", TEXTS,
                    ours->second / theirs->second);
    const auto preview = reporter.seconds.find("TextCanvas/PreviewStep/100Characters");
    if (preview != reporter.seconds.end())
        std::printf("preview step of a 100-character block: %.2f ms (aim: under 16)\n", preview->second * 1000);
    benchmark::Shutdown();
    return 0;
}

#include "CanvasBench.moc"
