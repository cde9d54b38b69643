// Preview making for a folder of photos (JPEG, HEIF, or RAW files through their embedded
// preview): previews per second through the whole pool, and the time a user waits for the first.
// Each runs beside a peer making the same previews of the same photos with Exiv2, libheif and
// OpenCV in the same iteration (see PeerPreview), its previews checked against ours once before
// the runs; "vs_opencv" is the ratio of the two times, "opencv_s" the peer's time.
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
#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <BenchApplication.h>
#include <BenchImages.h>
#include <EventWait.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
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
    void OnPreviewReady(Mode mode, const QPixmap& preview) override
    {
        if (mode == FULL || mode == FAILED) {
            ++completed;
            shown = preview;
        }
        ++received;
    }
    int& completed;
    int received = 0;
    // The last preview: the one the folder keeps showing.
    QPixmap shown;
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

// Previews arrive as events on this thread, so sleeping until the next event misses none.
bool Pump(const std::function<bool()>& done)
{
    return Bench::SleepUntil(done, std::chrono::minutes(2));
}

constexpr const char* kLate = "the previews did not come in time";

// The short side the pool decodes at and keeps a cached copy at.
constexpr int kCacheSide = 160;

// The picture scaled to cover a box of side x side and cut to it around its middle, as the
// previews are (cv::resize, INTER_AREA).
cv::Mat PeerCover(const cv::Mat& picture, int side)
{
    const bool wide = picture.cols > picture.rows;
    const cv::Size scaled = wide ? cv::Size(int(std::int64_t(side) * picture.cols / picture.rows), side)
                                 : cv::Size(side, int(std::int64_t(side) * picture.rows / picture.cols));
    cv::Mat resized;
    cv::resize(picture, resized, scaled, 0, 0, cv::INTER_AREA);
    return resized(cv::Rect((scaled.width - side) / 2, (scaled.height - side) / 2, side, side)).clone();
}

// The preview and the cached copy of a decoded picture: the preview box covered, and the picture
// scaled to the cache side on its short side and taken to YUV 4:2:0.
cv::Mat PeerPreviewOf(const cv::Mat& picture, bool cached)
{
    if (cached && std::min(picture.cols, picture.rows) > kCacheSide) {
        const bool wide = picture.cols > picture.rows;
        const cv::Size size = wide ? cv::Size(int(std::int64_t(picture.cols) * kCacheSide / picture.rows), kCacheSide)
                                   : cv::Size(kCacheSide, int(std::int64_t(picture.rows) * kCacheSide / picture.cols));
        cv::Mat copy, even, yuv;
        cv::resize(picture, copy, size, 0, 0, cv::INTER_AREA);
        // 4:2:0 takes an even size: an odd side's last chroma sample stands for one column or row.
        cv::copyMakeBorder(copy, even, 0, copy.rows % 2, 0, copy.cols % 2, cv::BORDER_REPLICATE);
        cv::cvtColor(even, yuv, cv::COLOR_BGR2YUV_I420);
        benchmark::DoNotOptimize(yuv.data);
    }
    return PeerCover(picture, kPreviewSide);
}

// The size a JPEG's frame header gives, read without decoding; empty when it has none.
cv::Size JpegSize(const std::vector<std::uint8_t>& data)
{
    std::size_t at = 2;
    while (at + 9 < data.size() && data[at] == 0xFF) {
        const std::uint8_t marker = data[at + 1];
        const std::size_t length = std::size_t(data[at + 2]) << 8 | data[at + 3];
        // Start of frame: any of 0xC0 to 0xCF but the tables (0xC4, 0xC8, 0xCC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {int(data[at + 7]) << 8 | data[at + 8], int(data[at + 5]) << 8 | data[at + 6]};
        at += 2 + length;
    }
    return {};
}

// A JPEG decoded by libjpeg at the smallest of its own scales (1/8, 1/4, 1/2) that covers a box
// of side atLeast, as BGR.
cv::Mat PeerJpeg(const std::vector<std::uint8_t>& data, int atLeast)
{
    const cv::Size stored = JpegSize(data);
    int flags = cv::IMREAD_COLOR;
    for (const auto& [factor, reduced] :
         {std::pair{8, cv::IMREAD_REDUCED_COLOR_8}, {4, cv::IMREAD_REDUCED_COLOR_4}, {2, cv::IMREAD_REDUCED_COLOR_2}})
        if (stored.width / factor >= atLeast && stored.height / factor >= atLeast) {
            flags = reduced;
            break;
        }
    return cv::imdecode(data, flags);
}

std::vector<std::uint8_t> FileBytes(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fseek(file, 0, SEEK_END);
        bytes.resize(std::size_t(std::ftell(file)));
        std::fseek(file, 0, SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
    }
    return bytes;
}

// The size libheif gives a handle's picture.
cv::Size HeifSize(const heif_image_handle* handle)
{
    return {heif_image_handle_get_width(handle), heif_image_handle_get_height(handle)};
}

// A HEIF file's smallest thumbnail covering the cache side, else its main picture, decoded by
// libheif, as BGR.
cv::Mat PeerHeif(const std::string& path)
{
    cv::Mat bgr;
    heif_context* context = heif_context_alloc();
    heif_image_handle* primary = nullptr;
    if (heif_context_read_from_file(context, path.c_str(), nullptr).code == heif_error_Ok &&
        heif_context_get_primary_image_handle(context, &primary).code == heif_error_Ok) {
        const int count = heif_image_handle_get_number_of_thumbnails(primary);
        std::vector<heif_item_id> ids(std::size_t(std::max(count, 0)));
        heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
        heif_image_handle* chosen = nullptr;
        for (heif_item_id id : ids) {
            heif_image_handle* thumbnail = nullptr;
            if (heif_image_handle_get_thumbnail(primary, id, &thumbnail).code != heif_error_Ok)
                continue;
            const cv::Size size = HeifSize(thumbnail);
            if (size.width >= kCacheSide && size.height >= kCacheSide &&
                (!chosen || size.area() < HeifSize(chosen).area())) {
                std::swap(chosen, thumbnail);
            }
            if (thumbnail)
                heif_image_handle_release(thumbnail);
        }
        heif_image* image = nullptr;
        if (heif_decode_image(chosen ? chosen : primary, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                              nullptr)
                .code == heif_error_Ok) {
            int stride = 0;
            const std::uint8_t* data = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
            const cv::Mat rgb(heif_image_get_height(image, heif_channel_interleaved),
                              heif_image_get_width(image, heif_channel_interleaved), CV_8UC3,
                              const_cast<std::uint8_t*>(data), std::size_t(stride));
            cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
            heif_image_release(image);
        }
        if (chosen)
            heif_image_handle_release(chosen);
        heif_image_handle_release(primary);
    }
    heif_context_free(context);
    return bgr;
}

// One photo's preview as the pool makes it, with Exiv2, libheif and OpenCV: the metadata read for
// an embedded thumbnail; where there is one (the RAW files), its JPEG decoded at the scale that
// covers the preview box for a first look, then the file's own embedded preview decoded at the
// scale that covers the cache side; otherwise the file decoded at that scale. Of the picture
// decoded last the preview is made and a copy cached (PeerPreviewOf).
cv::Mat PeerPreview(const std::string& path, Format format)
{
    std::vector<std::uint8_t> thumbnail;
    // Opened and read once: the RAW file's previews come from the same metadata.
    decltype(Exiv2::ImageFactory::open(path)) file;
    try {
        file = Exiv2::ImageFactory::open(path);
        file->readMetadata();
        const Exiv2::DataBuf buffer = Exiv2::ExifThumbC(file->exifData()).copy();
        if (buffer.size_ > 0)
            thumbnail.assign(buffer.pData_, buffer.pData_ + buffer.size_);
    } catch (const Exiv2::AnyError&) {
        // A format Exiv2 does not read has no thumbnail to offer.
        file.reset();
    }
    if (format == HEIF)
        return PeerPreviewOf(PeerHeif(path), true);
    if (format == JPEG)
        return PeerPreviewOf(PeerJpeg(FileBytes(path), kCacheSide), true);
    benchmark::DoNotOptimize(PeerPreviewOf(PeerJpeg(thumbnail, kPreviewSide), false).data);
    if (!file.get())
        return {};
    Exiv2::PreviewManager previews(*file);
    // Smallest first.
    const Exiv2::PreviewPropertiesList list = previews.getPreviewProperties();
    if (list.empty())
        return {};
    auto chosen = list.end() - 1;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (int(it->width_) >= kCacheSide && int(it->height_) >= kCacheSide) {
            chosen = it;
            break;
        }
    const Exiv2::PreviewImage preview = previews.getPreviewImage(*chosen);
    return PeerPreviewOf(
        PeerJpeg(std::vector<std::uint8_t>(preview.pData(), preview.pData() + preview.size()), kCacheSide), true);
}

// A preview as BGR pixels.
cv::Mat PixelsOf(const QPixmap& preview)
{
    const QImage image = preview.toImage().convertToFormat(QImage::Format_RGB888);
    cv::Mat bgr;
    cv::cvtColor(Bench::MatOf(image), bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

// The whole folder's previews through a fresh manager, each beside the peer's: whether they are
// the same pixel for pixel (the pool shrinks by area too, from the same decoder's pixels).
// `fault` gets why not.
bool PeerMatches(const std::vector<ioPath>& photos, Format format, std::string& fault)
{
    auto manager = Varnel::PreviewRequestManager::Create(std::make_shared<NoSource>());
    int completed = 0;
    std::vector<std::unique_ptr<Entry>> entries;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        entries.push_back(std::make_unique<Entry>(completed));
        entries[i]->RegisterPreviewRequest(QString::number(i), photos[i], kPreviewSide, kPreviewSide);
    }
    if (!Pump([&] { return completed == int(photos.size()); })) {
        fault = kLate;
        return false;
    }
    double apart = 0;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const cv::Mat peer = PeerPreview(photos[i].utf8string(), format);
        if (entries[i]->shown.isNull() || peer.empty())
            return false;
        const cv::Mat ours = PixelsOf(entries[i]->shown);
        if (ours.size() != peer.size())
            return false;
        apart = std::max(apart, cv::norm(ours, peer, cv::NORM_INF));
    }
    fault = "the peer's previews are not ours: " + std::to_string(apart);
    return apart == 0;
}

// Every photo of the folder through a fresh manager, so nothing comes from its memory cache,
// from the manager's making to the last preview; the peer makes the same previews one by one.
void BM_PreviewsPerSecond(benchmark::State& state)
{
    Bench::EnsureApplication();
    const Format format = static_cast<Format>(state.range(0));
    const std::vector<ioPath>& photos = Photos(format);
    if (photos.empty()) {
        state.SkipWithError("no HEIF encoder");
        return;
    }
    std::string fault;
    // Once before the runs.
    if (!PeerMatches(photos, format, fault)) {
        state.SkipWithError(fault.c_str());
        return;
    }
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        std::unique_ptr<PictureUtil::ICache> manager;
        std::vector<std::unique_ptr<Entry>> entries;
        int completed = 0;
        bool shown = false;
        const double t = Bench::Seconds([&] {
            manager = Varnel::PreviewRequestManager::Create(std::make_shared<NoSource>());
            for (std::size_t i = 0; i < photos.size(); ++i) {
                entries.push_back(std::make_unique<Entry>(completed));
                entries[i]->RegisterPreviewRequest(QString::number(i), photos[i], kPreviewSide, kPreviewSide);
            }
            shown = Pump([&] { return completed == int(photos.size()); });
        });
        if (!shown) {
            state.SkipWithError(kLate);
            break;
        }
        state.SetIterationTime(t);
        ours += t;
        theirs += Bench::Seconds([&] {
            for (const ioPath& photo : photos)
                benchmark::DoNotOptimize(PeerPreview(photo.utf8string(), format).data);
        });
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(photos.size()));
    state.counters["vs_opencv"] = ours / theirs;
    state.counters["opencv_s"] = theirs / double(state.iterations());
}
BENCHMARK(BM_PreviewsPerSecond)
    ->ArgName("format")
    ->Arg(JPEG)
    ->Arg(HEIF)
    ->Arg(RAW)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// From the requests of a whole folder to the first preview on the screen; the peer makes the
// first photo's preview.
void BM_TimeToFirstPreview(benchmark::State& state)
{
    Bench::EnsureApplication();
    const std::vector<ioPath>& photos = Photos(JPEG);
    std::string fault;
    // Once before the runs.
    if (!PeerMatches(photos, JPEG, fault)) {
        state.SkipWithError(fault.c_str());
        return;
    }
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        auto manager = Varnel::PreviewRequestManager::Create(std::make_shared<NoSource>());
        int completed = 0;
        std::vector<std::unique_ptr<Entry>> entries;
        for (std::size_t i = 0; i < photos.size(); ++i)
            entries.push_back(std::make_unique<Entry>(completed));
        bool shown = false;
        const double t = Bench::Seconds([&] {
            for (std::size_t i = 0; i < photos.size(); ++i)
                entries[i]->RegisterPreviewRequest(QString::number(i), photos[i], kPreviewSide, kPreviewSide);
            shown = Pump([&] { return completed > 0; });
        });
        if (!shown) {
            state.SkipWithError(kLate);
            break;
        }
        state.SetIterationTime(t);
        ours += t;
        // The rest of the folder is dropped with the manager: its workers finish their current task only.
        entries.clear();
        manager.reset();
        theirs +=
            Bench::Seconds([&] { benchmark::DoNotOptimize(PeerPreview(photos.front().utf8string(), JPEG).data); });
    }
    state.counters["vs_opencv"] = ours / theirs;
    state.counters["opencv_s"] = theirs / double(state.iterations());
}
BENCHMARK(BM_TimeToFirstPreview)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
