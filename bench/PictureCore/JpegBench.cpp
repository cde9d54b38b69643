// Opening and saving a 24-megapixel JPEG through the engine beside libjpeg-turbo used directly
// on the same file and pixels, in the same process. Each iteration times both; the reported time
// is the engine's, "ratio" the engine's time over libjpeg-turbo's.

#include "EngineBenchStart.h"

#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>

#include <ModuleLoader/ModuleLoader.h>
#include <ServiceHub/ServiceHub.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

// Times the engine against direct libjpeg-turbo calls, once for opening and once for saving. The
// first call of Env builds one noisy picture, saves it as a JPEG in a temporary folder and reads
// the encoded bytes back; both benchmarks share that result. The engine opens the photo by path,
// while the direct side decodes the bytes already in memory. For saving, the engine saves the
// photo it opened and the direct side encodes pixels decoded from the same JPEG.
constexpr int kWidth = 6000, kHeight = 4000; // 24 megapixels
// The engine's default JPEG quality (4 on its 1..32 scale).
constexpr int kQuality = 90;

struct JpegEnvironment
{
    JpegEnvironment()
    {
        Bench::StartEngine();
        // Smooth shading with noise, as a photo has, so both coders have real work.
        pixels.resize(std::size_t(kWidth) * kHeight * 3);
        std::uint32_t seed = 1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                seed = seed * 1664525u + 1013904223u;
                // The top four bits of the generator give 0 to 15, shifted here to -8 to 7. The
                // fixed starting seed makes the pixels the same in each run.
                const int noise = int(seed >> 28) - 8;
                std::uint8_t* p = &pixels[(std::size_t(y) * kWidth + x) * 3];
                // Without the clamp a sum outside a byte would wrap: at x = 0 with noise -8 the
                // value would become 248 instead of 0.
                p[0] = std::uint8_t(std::clamp(x * 255 / kWidth + noise, 0, 255));
                p[1] = std::uint8_t(std::clamp(y * 255 / kHeight + noise, 0, 255));
                // The shading alone reaches 255 at x + y = 8032 and would rise to 317 in the far
                // corner, so the clamp also flattens that corner.
                p[2] = std::uint8_t(std::clamp((x + y) * 127 / kHeight + noise, 0, 255));
            }
        }
        // QImage borrows this buffer without copying it, so the vector must stay unchanged until
        // the save is done.
        QImage image(pixels.data(), kWidth, kHeight, kWidth * 3, QImage::Format_RGB888);
        photo = folder.filePath("photo.jpg");
        image.save(photo, "jpeg", kQuality);
        QFile file(photo);
        file.open(QIODevice::ReadOnly);
        jpeg = file.readAll();
    }

    IPictureCore::Initializer Initializer(const std::string& session) const
    {
        IPictureCore::Initializer init;
        init.path = ioPath(photo.toStdString());
        init.sessionId = session;
        init.sessionFolder = ioPath(folder.filePath(QString::fromStdString(session)).toStdString() + "/");
        return init;
    }

    QTemporaryDir folder;
    QString photo;
    QByteArray jpeg;
    std::vector<std::uint8_t> pixels;
};

JpegEnvironment& Env()
{
    // Built on first use, when a benchmark body first runs and before its timed loop; later calls
    // return the same object.
    static JpegEnvironment environment;
    return environment;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void DirectDecode(const QByteArray& jpeg, std::vector<std::uint8_t>& out)
{
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    tjDecompressHeader3(handle, data, jpeg.size(), &width, &height, &subsampling, &colorspace);
    // The header gives the size, so the buffer is fitted before decoding. A caller that passes the
    // same vector again reuses its storage, here 72,000,000 bytes.
    out.resize(std::size_t(width) * height * 3);
    tjDecompress2(handle, data, jpeg.size(), out.data(), width, width * 3, height, TJPF_RGB, 0);
    tjDestroy(handle);
}

unsigned long DirectEncode(const std::vector<std::uint8_t>& pixels)
{
    tjhandle handle = tjInitCompress();
    // A null buffer with size 0 makes the library allocate the output itself, which is why it must
    // be released with tjFree.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, pixels.data(), kWidth, kWidth * 3, kHeight, TJPF_RGB, &out, &size, TJSAMP_420, kQuality, 0);
    tjFree(out);
    tjDestroy(handle);
    return size;
}

void BM_OpenJpegBesideLibjpegTurbo(benchmark::State& state)
{
    JpegEnvironment& env = Env();
    const auto init = env.Initializer("jpeg-open");
    std::vector<std::uint8_t> direct;
    double engine = 0.0, turbo = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        // The returned pointer is a temporary, so its release at the end of this statement falls
        // inside the engine's time.
        benchmark::DoNotOptimize(IPictureCore::Create(init));
        const double engineTime = Seconds(start);
        start = Clock::now();
        DirectDecode(env.jpeg, direct);
        benchmark::DoNotOptimize(direct.data());
        turbo += Seconds(start);
        engine += engineTime;
        state.SetIterationTime(engineTime);
    }
    state.counters["ratio"] = engine / turbo;
}
BENCHMARK(BM_OpenJpegBesideLibjpegTurbo)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_SaveJpegBesideLibjpegTurbo(benchmark::State& state)
{
    JpegEnvironment& env = Env();
    auto core = IPictureCore::Create(env.Initializer("jpeg-save"));
    SettingsSave settings = core->GetIO().GetSaveSettings(true);
    settings.SetFileName(env.folder.filePath("saved.jpg").toStdString());
    settings.SetFileExt("jpg");
    std::vector<std::uint8_t> decoded;
    // Decoded once outside the loop, so only the encoding is timed on the direct side.
    DirectDecode(env.jpeg, decoded);
    double engine = 0.0, turbo = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        core->GetIO().Save(settings);
        const double engineTime = Seconds(start);
        start = Clock::now();
        benchmark::DoNotOptimize(DirectEncode(decoded));
        turbo += Seconds(start);
        engine += engineTime;
        state.SetIterationTime(engineTime);
    }
    state.counters["ratio"] = engine / turbo;
}
BENCHMARK(BM_SaveJpegBesideLibjpegTurbo)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
