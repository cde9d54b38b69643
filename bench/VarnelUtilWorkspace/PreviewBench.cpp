// Preview making for a folder of photos (JPEG, HEIF, or RAW files through their embedded
// preview): previews per second through the whole pool, and the time a user waits for the first.
#include <VarnelUtil/Workspace/PreviewRequestManager.h>
#include <VarnelUtil/Workspace/PreviewRequester.h>

#include <PictureLoader/tests/SamplePictures.h>
#include <PictureUtilInt/IPreviewSimpleSource.h>
#include <ProcIface/IDataVideo.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace Zantro;

namespace {

constexpr int kPhotos = 24;
constexpr int kPreviewSide = 96;

class NoSource : public PictureUtil::IPreviewSimpleSource
{
public:
    void StorePreviews(const std::vector<PictureUtil::PreviewItem>&) override {}
    std::vector<PictureUtil::CacheEntry> FindPreviews(const std::vector<ioPath>&) override { return {}; }
    void CleanupPreviews(const std::vector<ioPath>&) override {}
};

class Entry : public Varnel::PreviewRequester
{
public:
    explicit Entry(int& completed) : completed(completed) {}
    void OnPreviewReady(Mode mode, const QPixmap&) override
    {
        if (mode == FULL || mode == FAILED)
            ++completed;
        ++received;
    }
    int& completed;
    int received = 0;
};

enum Format
{
    JPEG,
    HEIF,
    RAW,
};

// HEIF encoding is slow, so the other folders are smaller.
constexpr int kSlowPhotos = 6;

// A folder of camera-sized photos of one format with fine detail, made once per format. Empty
// when the format cannot be written here.
const std::vector<ioPath>& Photos(Format format)
{
    static QTemporaryDir folder;
    static std::map<Format, std::vector<ioPath>> folders;
    auto found = folders.find(format);
    if (found != folders.end())
        return found->second;
    std::vector<ioPath>& photos = folders[format];
    if (format == HEIF && !PictureUtil::Samples::CanWriteHeif())
        return photos;
    QImage image(3000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb((x ^ y) & 0xFF, (x * 3 + y) & 0xFF, (y * 5) & 0xFF);
    }
    const int count = format == JPEG ? kPhotos : kSlowPhotos;
    for (int i = 0; i < count; ++i) {
        const QString stem = folder.filePath(QString("photo%1").arg(i));
        QString path;
        if (format == JPEG) {
            path = stem + ".jpg";
            image.save(path, "jpeg", 90);
        } else if (format == HEIF) {
            path = stem + ".heic";
            // With a thumbnail, as cameras and phones write them.
            PictureUtil::Samples::WriteHeif(path, image, 320);
        } else {
            path = stem + ".nef";
            PictureUtil::Samples::WriteRaw(path, image);
        }
        photos.emplace_back(path.toStdString());
    }
    return photos;
}

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "VarnelUtilWorkspaceBench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Previews arrive as events on this thread, so sleeping until the next event misses none.
void Pump(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Every photo of the folder through a fresh manager, so nothing comes from its memory cache.
void BM_PreviewsPerSecond(benchmark::State& state)
{
    EnsureApplication();
    const std::vector<ioPath>& photos = Photos(static_cast<Format>(state.range(0)));
    if (photos.empty()) {
        state.SkipWithError("no HEIF encoder");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = Varnel::PreviewRequestManager::Create(std::make_shared<NoSource>());
        int completed = 0;
        std::vector<std::unique_ptr<Entry>> entries;
        for (std::size_t i = 0; i < photos.size(); ++i)
            entries.push_back(std::make_unique<Entry>(completed));
        state.ResumeTiming();
        for (std::size_t i = 0; i < photos.size(); ++i)
            entries[i]->RegisterPreviewRequest(QString::number(i), photos[i], kPreviewSide, kPreviewSide);
        Pump([&] { return completed == int(photos.size()); });
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(photos.size()));
}
BENCHMARK(BM_PreviewsPerSecond)
    ->ArgName("format")
    ->Arg(JPEG)
    ->Arg(HEIF)
    ->Arg(RAW)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From the requests of a whole folder to the first preview on the screen.
void BM_TimeToFirstPreview(benchmark::State& state)
{
    EnsureApplication();
    const std::vector<ioPath>& photos = Photos(JPEG);
    for (auto _ : state) {
        auto manager = Varnel::PreviewRequestManager::Create(std::make_shared<NoSource>());
        int completed = 0;
        std::vector<std::unique_ptr<Entry>> entries;
        for (std::size_t i = 0; i < photos.size(); ++i)
            entries.push_back(std::make_unique<Entry>(completed));
        QElapsedTimer timer;
        timer.start();
        for (std::size_t i = 0; i < photos.size(); ++i)
            entries[i]->RegisterPreviewRequest(QString::number(i), photos[i], kPreviewSide, kPreviewSide);
        Pump([&] { return completed > 0; });
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        // The rest of the folder is dropped with the manager: its workers finish their current task only.
        entries.clear();
    }
}
BENCHMARK(BM_TimeToFirstPreview)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
