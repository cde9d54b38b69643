// A layout of the file band over a folder of 24 photos whose previews are done: the view asks
// the model for every row's icon on each paint and layout, as when a new file in the folder or a
// step of a tool relays the window out. Beside it the same layout with every icon made again
// (after a change of the icon size), which is what every layout cost before the model kept the
// finished icons: each row asked the preview manager again, which made the preview from its
// memory cache, and scaled three icons of it, all on the window's thread. The layout runs on the
// window's thread only, so its time is the whole cost and the window's share at once;
// "vs_made_again" is the ratio of the two times, "made_again_ms" the peer's time.
#include <VarnelUI/UI/FileWatcher/ModelFilePreview.h>

#include <VarnelUtil/Workspace/PreviewRequestManager.h>

#include <PictureUtilInt/IPreviewSimpleSource.h>
#include <ProcIface/IDataVideo.h>

#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <BenchApplication.h>
#include <EventWait.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace Zantro;

namespace {

constexpr int kPhotos = 24;
// The band's thumbnail box.
const QSize kIcon(96, 64);

class NoSource : public PictureUtil::IPreviewSimpleSource
{
public:
    void StorePreviews(const std::vector<PictureUtil::PreviewItem>&) override {}
    std::vector<PictureUtil::CacheEntry> FindPreviews(const std::vector<ioPath>&) override { return {}; }
    void CleanupPreviews(const std::vector<ioPath>&) override {}
};

// A layout: every row's icon, as the view asks for it.
void Layout(const Varnel::ModelFilePreview& model)
{
    for (int row = 0; row < model.rowCount(); ++row)
        benchmark::DoNotOptimize(qvariant_cast<QIcon>(model.index(row).data(Qt::DecorationRole)).cacheKey());
}

void BM_FileBandLayout(benchmark::State& state)
{
    Bench::EnsureApplication();
    QTemporaryDir folder;
    QImage photo(3000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgb((x ^ y) & 0xFF, (x * 3 + y) & 0xFF, (y * 5) & 0xFF);
    }
    std::vector<std::string> files;
    for (int i = 0; i < kPhotos; ++i) {
        const QString path = folder.filePath(QString("photo%1.jpg").arg(i));
        photo.save(path, "jpeg", 90);
        files.push_back(path.toStdString());
    }
    const auto manager = Varnel::PreviewRequestManager::Create(std::make_shared<NoSource>());
    Varnel::ModelFilePreview model;
    model.setData({}, kIcon, Varnel::ModelFilePreview::IconSizeRole);
    model.setData({}, QVariant::fromValue(files), Varnel::ModelFilePreview::FilePathRole);
    int answered = 0;
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, [&answered] { ++answered; });
    // The folder's previews are made once, by the pool, and kept in the manager's cache.
    Layout(model);
    if (!Bench::SleepUntil([&] { return answered >= kPhotos; }, std::chrono::minutes(2))) {
        state.SkipWithError("the previews did not come in time");
        return;
    }
    double ours = 0, peer = 0;
    for (auto _ : state) {
        const double t = Bench::Seconds([&] { Layout(model); });
        state.SetIterationTime(t);
        ours += t;
        peer += Bench::Seconds([&] {
            model.setData({}, kIcon, Varnel::ModelFilePreview::IconSizeRole);
            Layout(model);
        });
    }
    const double n = double(state.iterations());
    state.counters["vs_made_again"] = ours / peer;
    state.counters["made_again_ms"] = 1000.0 * peer / n;
}
BENCHMARK(BM_FileBandLayout)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

} // namespace
