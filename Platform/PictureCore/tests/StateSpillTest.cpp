#include <PictureCore/Internal/StateSpill.h>
#include <PictureCore/PictureCoreException.h>

#include <ProcIface/FactoryDataVideo.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zstd.h>

#include <cstring>
#include <random>
#include <vector>

namespace Zantro::PictureCore::Internal {
namespace {

using Frame = boost::intrusive_ptr<Proc::IDataVideo>;
using Bytes = std::vector<std::uint8_t>;

// The file's header, then its chunks: each a 32-bit size and a zstd frame.
constexpr int HEADER_BYTES = 40;
constexpr int HEIGHT_AT = 16;
constexpr int FLAGS_AT = 36;
constexpr std::uint32_t FLIPPED_ROWS = 1;
constexpr std::uint8_t ROW_SPARSE = 3;

// An RGB frame of `width` x `height` holding `pixels` row after row.
Frame MakeFrame(int width, int height, const Bytes& pixels)
{
    Frame frame = Proc::FactoryDataVideo::Create()->CreateFrame(PIX_FMT_RGB24, Conf::FrameInfo(width, height));
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    for (int y = 0; y < height; ++y)
        std::memcpy(plane.GetData() + std::ptrdiff_t(plane.GetPitch()) * y, pixels.data() + y * width * 3,
                    std::size_t(width) * 3);
    return frame;
}

Bytes PixelsOf(const Proc::IDataVideo& frame)
{
    const Proc::PlaneReadOnly plane = frame.GetConstPlane(0);
    const int width = int(frame.GetFrameInfo().width), height = int(frame.GetFrameInfo().height);
    Bytes pixels;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = plane.GetData() + std::ptrdiff_t(plane.GetPitch()) * y;
        pixels.insert(pixels.end(), row, row + width * 3);
    }
    return pixels;
}

Bytes Noise(std::size_t bytes, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes noise(bytes);
    for (std::uint8_t& b : noise)
        b = std::uint8_t(random());
    return noise;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The decompressed chunks of a file.
std::vector<Bytes> Chunks(const QByteArray& file)
{
    std::vector<Bytes> chunks;
    for (int at = HEADER_BYTES; at < file.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, file.constData() + at, sizeof(size));
        at += int(sizeof(size));
        Bytes& chunk = chunks.emplace_back(ZSTD_getFrameContentSize(file.constData() + at, size));
        EXPECT_EQ(ZSTD_decompress(chunk.data(), chunk.size(), file.constData() + at, size), chunk.size());
        at += int(size);
    }
    return chunks;
}

// A file of `header` and `chunks`, each compressed as a frame of its own.
QByteArray WithChunks(const QByteArray& header, const std::vector<Bytes>& chunks)
{
    QByteArray file = header.left(HEADER_BYTES);
    for (const Bytes& chunk : chunks) {
        QByteArray packed(int(ZSTD_compressBound(chunk.size())), '\0');
        const std::uint32_t size =
            std::uint32_t(ZSTD_compress(packed.data(), std::size_t(packed.size()), chunk.data(), chunk.size(), 1));
        file.append(reinterpret_cast<const char*>(&size), sizeof(size));
        file.append(packed.constData(), int(size));
    }
    return file;
}

template <typename T>
void Put(QByteArray& file, int at, T value)
{
    std::memcpy(file.data() + at, &value, sizeof(value));
}

// A damaged file fails as a damaged history state, never as a read out of its bounds, memory
// it asks for, or other pixels.
TEST(StateSpill, ADamagedFileFailsAsDamagedAndNeverReadsAsPixels)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("spill-2.raw");
    constexpr int WIDTH = 16, HEIGHT = 8;
    // Against a base: the first row all new, the last changed in one byte, which the file keeps
    // sparse.
    const Bytes base = Noise(WIDTH * HEIGHT * 3, 1);
    Bytes state = base;
    const Bytes fresh = Noise(WIDTH * 3, 2);
    std::copy(fresh.begin(), fresh.end(), state.begin());
    state[(HEIGHT - 1) * WIDTH * 3] = std::uint8_t(state[(HEIGHT - 1) * WIDTH * 3] ^ 0x40);
    const Frame baseFrame = MakeFrame(WIDTH, HEIGHT, base);
    StateSpill::Write(path, *MakeFrame(WIDTH, HEIGHT, state), {{1, baseFrame}});
    const QByteArray written = ReadAll(path);
    const std::vector<Bytes> chunks = Chunks(written);
    ASSERT_EQ(chunks.size(), 1u);
    const Bytes& rows = chunks[0];
    // The last row: its kind, a map byte for its three blocks, the one block.
    ASSERT_GE(rows.size(), 18u);
    ASSERT_EQ(rows[rows.size() - 18], ROW_SPARSE) << "the second row is not kept sparse";
    {
        Frame onto = MakeFrame(WIDTH, HEIGHT, base);
        StateSpill::Reader(path).ReadOnto(*onto);
        ASSERT_EQ(PixelsOf(*onto), state) << "the file as written reads back exact";
    }

    // A state on its own whose rows zstd keeps as they are: a changed byte decodes as another.
    const QString alone = dir.filePath("spill-3.raw");
    constexpr int NOISE_WIDTH = 64, NOISE_HEIGHT = 48;
    StateSpill::Write(alone, *MakeFrame(NOISE_WIDTH, NOISE_HEIGHT, Noise(NOISE_WIDTH * NOISE_HEIGHT * 3, 3)));
    const QByteArray aloneWritten = ReadAll(alone);

    struct Damage
    {
        const char* name;
        QString file;
        QByteArray bytes;
    };
    QByteArray split = WithChunks(written, {Bytes(rows.begin(), rows.end() - 16), Bytes(rows.end() - 16, rows.end())});
    QByteArray tall = written;
    Put(tall, HEIGHT_AT, std::uint32_t(0x80000000u));
    Put(tall, FLAGS_AT, FLIPPED_ROWS);
    QByteArray changed = aloneWritten;
    changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 0x10);
    const Damage damages[] = {
        {"a sparse row's blocks in the chunk after its map", path, split},
        {"a height no frame has, with rows listed to keep", path, tall},
        {"a byte of the rows changed", alone, changed},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        WriteAll(damage.file, damage.bytes);
        const bool noisy = damage.file == alone;
        Frame onto = noisy ? MakeFrame(NOISE_WIDTH, NOISE_HEIGHT, Bytes(NOISE_WIDTH * NOISE_HEIGHT * 3))
                           : MakeFrame(WIDTH, HEIGHT, base);
        EXPECT_THROW(StateSpill::Reader(damage.file).ReadOnto(*onto), IOExceptionVarnel);
    }
}

} // namespace
} // namespace Zantro::PictureCore::Internal
