// The background preview of the background-removal panel, asked for on every frame event while
// an image file is the background: a 24-megapixel JPEG to 198 x 104. Beside it QImageReader
// decoding the same file at that size alone (setScaledSize), the panel's cost without its cache.
// The ratios are printed at the end; at most 2 is wanted per frame event.

#include <VarnelBackgroundRemove/UI/BackgroundPreview.h>

#include <BenchApplication.h>
#include <RunTimesReporter.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>

namespace {

const QSize PREVIEW_SIZE(198, 104);

// The photo enlarged to 6000 x 4000 with some grain, saved as a JPEG of quality 90.
const QString& PhotoPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const cv::Mat cat = cv::imread(SKIMAGE_DATA_DIR "/chelsea.png");
        cv::Mat large;
        cv::resize(cat, large, cv::Size(6000, 4000), 0, 0, cv::INTER_CUBIC);
        cv::Mat grain(large.size(), large.type());
        cv::randu(grain, 0, 24);
        large += grain;
        const QString file = dir.filePath("photo-24mp.jpg");
        cv::imwrite(file.toStdString(), large, {cv::IMWRITE_JPEG_QUALITY, 90});
        return file;
    }();
    return path;
}

// A frame event: the panel asks for the preview of the background it shows.
void BM_PreviewPerFrameEvent(benchmark::State& state)
{
    Zantro::Bench::EnsureApplication();
    const QString path = PhotoPath();
    Zantro::Varnel::VarnelBackgroundRemove::LoadBackgroundPreview(path, PREVIEW_SIZE);
    for (auto _ : state) {
        const QPixmap preview = Zantro::Varnel::VarnelBackgroundRemove::LoadBackgroundPreview(path, PREVIEW_SIZE);
        benchmark::DoNotOptimize(preview.cacheKey());
    }
}

// The first preview of a file: checked, then decoded at the preview's size.
void BM_PreviewFirstLoad(benchmark::State& state)
{
    Zantro::Bench::EnsureApplication();
    const QString path = PhotoPath();
    const QString other = path + ".other.jpg";
    QFile::remove(other);
    QFile::copy(path, other);
    bool flip = false;
    for (auto _ : state) {
        // Alternating files: each call misses the cache of the previous one.
        flip = !flip;
        const QPixmap preview =
            Zantro::Varnel::VarnelBackgroundRemove::LoadBackgroundPreview(flip ? other : path, PREVIEW_SIZE);
        benchmark::DoNotOptimize(preview.cacheKey());
    }
}

void BM_QImageReaderScaled(benchmark::State& state)
{
    Zantro::Bench::EnsureApplication();
    const QString path = PhotoPath();
    for (auto _ : state) {
        QImageReader reader(path);
        reader.setScaledSize(reader.size().scaled(PREVIEW_SIZE, Qt::KeepAspectRatioByExpanding));
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_PreviewPerFrameEvent)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PreviewFirstLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QImageReaderScaled)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Zantro::Bench::RunTimesReporter reporter(Zantro::Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto peer = reporter.seconds.find("BM_QImageReaderScaled");
    for (const char* name : {"BM_PreviewPerFrameEvent", "BM_PreviewFirstLoad"}) {
        const auto own = reporter.seconds.find(name);
        if (own != reporter.seconds.end() && peer != reporter.seconds.end() && peer->second > 0)
            std::printf("%s / QImageReader::setScaledSize: %.3g (at most 2 wanted)\n", name,
                        own->second / peer->second);
    }
    benchmark::Shutdown();
    return 0;
}
