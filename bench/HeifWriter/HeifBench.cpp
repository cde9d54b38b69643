// Saving 12- and 24-megapixel photos as HEIF through the engine beside libheif coding the same
// pixels with its own x265 encoder, in the same process; and the HEIF writer from its creation to
// its Close, which serialises and writes the file, for pictures of 1, 10 and 50 MB, beside the same
// coded bytes written to a file with stdio. Each iteration times both; the reported time is the
// engine's or the writer's, "ratio" it over the peer's.

#include "../PictureCore/EngineBenchStart.h"

#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>

#include <ProcIface/IMuxerRegistry.h>

#include <CoreIface/DyLib.h>
#include <CoreIface/RefCounted.h>

#include <TestStreams.h>

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libheif/heif.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

using Clock = std::chrono::steady_clock;

// Sets two ways of producing HEIF data beside a peer that does matching work in the same
// iteration. BM_SaveHeifBesideLibheif stores the generated Photo as a BMP for the engine to open
// and save as HEIC, then lets LibheifEncode code the same QImage. BM_HeifWriterClose loads the
// writer module, gets its creator through Registry and feeds it one coded picture, described by
// the small FormatFile, FileOutput and Stream classes, while stdio writes the same payload. Both
// benchmarks measure with this function, report their own side as manual time and divide the two
// sums, so a ratio below 1 means the peer was slower.
double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// libheif's x265 encoder maps quality q to crf (100 - q) * 51 / 100: 76 is the engine's crf 12.
constexpr int kLibheifQuality = 76;

// Smooth shading with noise, as a photo has, so both coders have real work.
QImage Photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The seed is fixed, so every call with the same size gives the same picture.
    std::uint32_t seed = 1;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps at 32 bits, which this generator relies on. The noise is
            // taken from the top four bits, as the low bits of such a generator repeat after short
            // periods.
            seed = seed * 1664525u + 1013904223u;
            // The shift leaves 0 to 15, so the noise runs from -8 to 7.
            const int noise = int(seed >> 28) - 8;
            // The clamps matter at the edges: x = 0 with noise -8 would be negative, and at 4000 x
            // 3000 the blue ramp reaches 6998 * 127 / 3000 = 296 in the last corner.
            line[x] = qRgb(std::clamp(x * 255 / width + noise, 0, 255), std::clamp(y * 255 / height + noise, 0, 255),
                           std::clamp((x + y) * 127 / height + noise, 0, 255));
        }
    }
    return image;
}

// Creates and frees everything it uses, so the peer's time covers the setup, the copy of the
// pixels, the coding and the file.
void LibheifEncode(const QImage& photo, const std::string& path)
{
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoder_set_lossy_quality(encoder, kLibheifQuality);
    // The engine codes with libx265's default preset.
    heif_encoder_set_parameter_string(encoder, "preset", "medium");
    heif_image* image = nullptr;
    heif_image_create(photo.width(), photo.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, photo.width(), photo.height(), 8);
    int stride = 0;
    // libheif chooses the stride and may pad the rows, so each row is found through it and not as
    // 3 * width.
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < photo.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(photo.constScanLine(y));
        std::uint8_t* out = plane + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < photo.width(); ++x) {
            // A QRgb is one packed integer, while the plane wants separate bytes in the order R,
            // G, B; pixel 5 goes to bytes 15, 16 and 17.
            out[3 * x] = std::uint8_t(qRed(line[x]));
            out[3 * x + 1] = std::uint8_t(qGreen(line[x]));
            out[3 * x + 2] = std::uint8_t(qBlue(line[x]));
        }
    }
    heif_context_encode_image(context, image, encoder, nullptr, nullptr);
    // The coded picture is held in the context until this call writes it, so it must come before
    // the context is freed.
    heif_context_write_to_file(context, path.c_str());
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
}

void BM_SaveHeifBesideLibheif(benchmark::State& state)
{
    Bench::StartEngine();
    const int width = int(state.range(0)), height = int(state.range(1));
    // Declared before the core, so it is destroyed after it: the folder and its files are still
    // there while the core shuts down.
    QTemporaryDir folder;
    const QImage photo = Photo(width, height);
    const QString source = folder.filePath("photo.bmp");
    // BMP stores the pixels without loss, so the engine starts from the same values that
    // LibheifEncode reads from the QImage.
    photo.save(source, "bmp");
    IPictureCore::Initializer init;
    init.path = ioPath(source.toStdString());
    init.sessionId = "heif-save";
    init.sessionFolder = ioPath(folder.filePath("heif-save").toStdString() + "/");
    auto core = IPictureCore::Create(init);
    SettingsSave settings = core->GetIO().GetSaveSettings(true);
    settings.SetFileName(folder.filePath("saved.heic").toStdString());
    settings.SetFileExt("heic");
    const std::string direct = folder.filePath("libheif.heic").toStdString();
    double engine = 0.0, libheif = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (core->GetIO().Save(settings) != IPictureCoreIO::SAVE_RESULT_SUCCESS)
            state.SkipWithError("the engine could not save");
        // Taken before the peer starts, as start is then reused for the peer's own time.
        const double engineTime = Seconds(start);
        start = Clock::now();
        LibheifEncode(photo, direct);
        libheif += Seconds(start);
        engine += engineTime;
        state.SetIterationTime(engineTime);
    }
    // A ratio of totals, not a mean of ratios: 6 s against 4 s over both iterations gives 1.5.
    state.counters["ratio"] = engine / libheif;
}
BENCHMARK(BM_SaveHeifBesideLibheif)
    ->Args({4000, 3000})
    ->Args({6000, 4000})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

// Keeps what the module registers. The intrusive pointers hold the creators alive after the
// module's entry function has returned.
class Registry final : public Proc::IMuxerRegistry
{
public:
    bool RegisterMuxerCreator(const boost::intrusive_ptr<Proc::IMuxerCreator>& creator) override
    {
        creators.push_back(creator);
        return true;
    }
    std::vector<boost::intrusive_ptr<Proc::IMuxerCreator>> creators;
};

class FormatFile final : public RefCounted<Conf::IFormatFile>
{
public:
    std::string GetFormatName() const override { return FORMAT_HEIC; }
};

// Passes on a path and nothing else: Write drops its data and the size stays 0, so bytes reach the
// disk only if the writer opens the path itself.
class FileOutput final : public RefCounted<Core::IDataOutput>
{
public:
    explicit FileOutput(std::string path) : path_(std::move(path)) {}
    void Write(const void*, std::size_t) override {}
    ioPath GetPath() const override { return ioPath(path_); }
    std::uint64_t GetSize() const override { return 0; }
    std::int64_t GetStatus() const override { return 0; }

private:
    std::string path_;
};

// Describes the clip that BM_HeifWriterClose encodes: codec H.265, 64 x 48. These values and the
// arguments of Encode have to change together.
class Stream final : public RefCounted<Conf::IFormatCodecVideo>
{
public:
    explicit Stream(const std::vector<std::uint8_t>& hvcC) : hvcC_(Proc::CodecParsers::Test::MakeBlob(hvcC)) {}
    std::string GetCodecID() const override { return CODEC_ID_H265; }
    const Core::Property& GetStreamMetadata() const override { return metadata_; }
    boost::intrusive_ptr<const Proc::IBlob> GetPrivateData() const override { return hvcC_; }
    unsigned GetWidth() const override { return 64; }
    unsigned GetHeight() const override { return 48; }

private:
    boost::intrusive_ptr<const Proc::IBlob> hvcC_;
    Core::Property metadata_;
};

void BM_HeifWriterClose(benchmark::State& state)
{
    using namespace Proc::CodecParsers::Test;
    // Static because the function runs again for each size; the module is loaded only while no
    // creator has been registered.
    static Registry registry;
    if (registry.creators.empty()) {
        Core::DyLib library;
        library.Open(ioPath(HEIF_WRITER_MODULE));
        // The cast fixes the signature of the entry point, which the compiler cannot check against
        // the module.
        auto entry = reinterpret_cast<void (*)(Proc::IMuxerRegistry*)>(library.GetProc("Registrator"));
        // The local library object ends with this block, but the creators are used for the rest of
        // the process and need the module's code, hence the Detach.
        library.Detach();
        if (!entry) {
            state.SkipWithError("the HEIF writer module cannot be loaded");
            return;
        }
        entry(&registry);
    }
    const Demuxed picture = Demux(Encode("close.mp4", "64x48", 1, "-c:v libx265 -x265-params log-level=error"));
    // The coded picture padded with filler units up to the size asked for.
    std::vector<std::uint8_t> payload = picture.packets.at(0).data;
    // Counts in units of 2^20 bytes: an argument of 10 asks for 10485760.
    const std::size_t target = std::size_t(state.range(0)) << 20;
    while (payload.size() < target) {
        // unit leaves out its own 4-byte length prefix, so a full step adds exactly 2^20 bytes.
        // With 100 bytes still to go it is min(1048576, 104) - 4 = 100, and the payload ends 4
        // bytes above the target.
        const std::size_t unit = std::min<std::size_t>(1 << 20, target - payload.size() + 4) - 4;
        // The length goes in big-endian, most significant byte first: 1048572 becomes 00 0F FF FC.
        const std::uint8_t length[] = {std::uint8_t(unit >> 24), std::uint8_t(unit >> 16), std::uint8_t(unit >> 8),
                                       std::uint8_t(unit)};
        payload.insert(payload.end(), length, length + 4);
        // An H.265 unit header takes two bytes and has the type in bits 1 to 6 of the first, hence
        // the shift. These two bytes belong to the unit's length, so unit - 2 bytes of fill
        // follow.
        payload.push_back(38 << 1); // filler data
        payload.push_back(1);
        payload.insert(payload.end(), unit - 2, 0xFF);
    }
    const std::string path = WorkDir() + "/close.heic";
    const std::string plain = WorkDir() + "/close.bin";
    double ours = 0.0, peer = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            // The inner block ends the writer's life before the clock is read, so releasing it is
            // timed too.
            auto writer = registry.creators.back()->Create(new FormatFile, new FileOutput(path));
            const unsigned index = writer->AddStream(new Stream(picture.extradata));
            writer->WriteHeader(1);
            writer->Write(index, MakePacket(payload, true));
            writer->Close();
        }
        const double t = Seconds(start);
        state.SetIterationTime(t);
        ours += t;
        start = Clock::now();
        std::FILE* file = std::fopen(plain.c_str(), "wb");
        const bool written = file && std::fwrite(payload.data(), 1, payload.size(), file) == payload.size();
        // The order of the tests matters: a file that did not open is never closed, and one that
        // was written short still is. fclose writes out what stdio has buffered, so its result
        // counts as well.
        if (!file || std::fclose(file) != 0 || !written) {
            state.SkipWithError("the peer could not write its file");
            return;
        }
        peer += Seconds(start);
    }
    state.counters["ratio"] = ours / peer;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(payload.size()));
}
BENCHMARK(BM_HeifWriterClose)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
