#include "StateSpill.h"

#include <PictureCore/PictureCoreException.h>

#include <ConfIface/PixFmtDescription.h>

#include <QFile>

#include <zstd.h>

#include <cstring>
#include <memory>
#include <vector>

namespace Zantro::PictureCore::Internal::StateSpill {

namespace {

constexpr char MAGIC[8] = {'S', 'V', 'S', 'P', 'I', 'L', 'L', '2'};
// Fast, and a third to a sixth of a photo's bytes once the rows are predicted.
constexpr int LEVEL = 1;

struct Header
{
    char magic[8];
    std::int32_t format;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t planes;
};

[[noreturn]] void Fail(const QString& path, const std::string& why)
{
    throw IOExceptionVarnel() << TagDescription("History state file " + path.toStdString() + ": " + why)
                              << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_SESSION);
}

const PixFmtDescription* Describe(int format)
{
    const PixFmtDescription* d = PixFmtDescription::Find(format);
    return d != nullptr && (d->GetFlags() & PixFmtDescription::FLAG_PALETTE) == 0 ? d : nullptr;
}

// Each byte less the one above it: smooth photo areas leave small numbers, which compress well,
// and both ways run over whole rows at memory speed.
void Residuals(const std::uint8_t* __restrict row, const std::uint8_t* __restrict up, std::size_t bytes,
               std::uint8_t* __restrict out)
{
    if (!up) {
        std::memcpy(out, row, bytes);
        return;
    }
    for (std::size_t i = 0; i < bytes; ++i)
        out[i] = std::uint8_t(row[i] - up[i]);
}

// Undoes Residuals in place.
void Restore(std::uint8_t* __restrict row, const std::uint8_t* __restrict up, std::size_t bytes)
{
    if (!up)
        return;
    for (std::size_t i = 0; i < bytes; ++i)
        row[i] = std::uint8_t(row[i] + up[i]);
}

struct FreeCompressor
{
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};
struct FreeDecompressor
{
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

} // namespace

bool CanWrite(const Proc::IDataVideo& frame)
{
    return Describe(frame.GetPixFmt()) != nullptr && frame.GetExtraAlphaPlane(0).GetData() == nullptr &&
           frame.GetExtraAlphaPlane(1).GetData() == nullptr;
}

void Write(const QString& path, const Proc::IDataVideo& frame)
{
    const PixFmtDescription* d = Describe(frame.GetPixFmt());
    if (d == nullptr)
        Fail(path, "the pixel format has no fast form");
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    Header header{};
    std::memcpy(header.magic, MAGIC, sizeof(MAGIC));
    header.format = frame.GetPixFmt();
    header.width = info.width;
    header.height = info.height;
    header.planes = std::uint32_t(d->GetPlaneCount());

    // No sync and no temporary name: the file matters only to this process, and a short one is
    // refused on reading, its pixels still in memory.
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(reinterpret_cast<const char*>(&header), sizeof(header)) == qint64(sizeof(header));
    const std::unique_ptr<ZSTD_CCtx, FreeCompressor> context(ZSTD_createCCtx());
    written =
        written && context && !ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, LEVEL));
    std::vector<char> out(ZSTD_CStreamOutSize());
    // Feeds `bytes` to the stream (the last call ends it), writing what comes out.
    const auto feed = [&](const void* data, std::size_t bytes, ZSTD_EndDirective directive) {
        ZSTD_inBuffer in{data, bytes, 0};
        for (;;) {
            ZSTD_outBuffer buffer{out.data(), out.size(), 0};
            const std::size_t left = ZSTD_compressStream2(context.get(), &buffer, &in, directive);
            if (ZSTD_isError(left) || file.write(out.data(), qint64(buffer.pos)) != qint64(buffer.pos))
                return false;
            if (directive == ZSTD_e_end ? left == 0 : in.pos == in.size)
                return true;
        }
    };
    std::vector<std::uint8_t> residuals;
    for (int p = 0; written && p < d->GetPlaneCount(); ++p) {
        const Proc::PlaneReadOnly plane = frame.GetConstPlane(p);
        const std::size_t rowBytes = std::size_t(d->GetPlanWidthSize(int(info.width), p));
        const int rows = int(d->GetPlanHeight(int(info.height), p));
        residuals.resize(rowBytes);
        for (int y = 0; written && y < rows; ++y) {
            const std::uint8_t* row = plane.GetData() + std::size_t(plane.GetPitch()) * std::size_t(y);
            Residuals(row, y > 0 ? row - plane.GetPitch() : nullptr, rowBytes, residuals.data());
            written = feed(residuals.data(), rowBytes, ZSTD_e_continue);
        }
    }
    written = written && feed(nullptr, 0, ZSTD_e_end);
    if (written && file.flush()) {
        file.close();
        return;
    }
    const QString error = file.errorString();
    file.close();
    file.remove();
    Fail(path, error.isEmpty() ? "the compression failed" : error.toStdString());
}

boost::intrusive_ptr<Proc::IDataVideo> Read(const QString& path, const EffectRunner& frames, PixFmt format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, file.errorString().toStdString());
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof(header)) != qint64(sizeof(header)) ||
        std::memcmp(header.magic, MAGIC, sizeof(MAGIC)) != 0)
        Fail(path, "not a history state");
    const PixFmtDescription* d = Describe(header.format);
    if (d == nullptr || std::uint32_t(d->GetPlaneCount()) != header.planes ||
        (format != PIX_FMT_NONE && header.format != format))
        Fail(path, "another pixel format than its state's");
    const Conf::FrameInfo info(header.width, header.height);

    boost::intrusive_ptr<Proc::IDataVideo> frame = frames.CreateFrame(PixFmt(header.format), info);
    const std::unique_ptr<ZSTD_DCtx, FreeDecompressor> context(ZSTD_createDCtx());
    if (!context)
        Fail(path, "not enough memory");
    std::vector<char> in(ZSTD_DStreamInSize());
    ZSTD_inBuffer buffer{in.data(), 0, 0};
    // 0 once a frame of the stream has ended, as it must at the end of the file.
    std::size_t pending = 1;
    // Fills `bytes` at `out` from the stream; false when the file ends first.
    const auto fill = [&](std::uint8_t* out, std::size_t bytes) {
        ZSTD_outBuffer target{out, bytes, 0};
        while (target.pos < target.size) {
            if (buffer.pos == buffer.size) {
                const qint64 got = file.read(in.data(), qint64(in.size()));
                if (got <= 0)
                    return false;
                buffer = ZSTD_inBuffer{in.data(), std::size_t(got), 0};
            }
            pending = ZSTD_decompressStream(context.get(), &target, &buffer);
            if (ZSTD_isError(pending))
                Fail(path, ZSTD_getErrorName(pending));
        }
        return true;
    };
    for (int p = 0; p < d->GetPlaneCount(); ++p) {
        const Proc::PlaneWritable plane = frame->GetPlane(p);
        const std::size_t rowBytes = std::size_t(d->GetPlanWidthSize(int(info.width), p));
        const int rows = int(d->GetPlanHeight(int(info.height), p));
        for (int y = 0; y < rows; ++y) {
            std::uint8_t* row = plane.GetData() + std::size_t(plane.GetPitch()) * std::size_t(y);
            if (!fill(row, rowBytes))
                Fail(path, "cut short");
            Restore(row, y > 0 ? row - plane.GetPitch() : nullptr, rowBytes);
        }
    }
    // The stream ends where the pixels do, and the file with it.
    std::uint8_t extra = 0;
    while (pending != 0) {
        ZSTD_outBuffer target{&extra, 1, 0};
        if (buffer.pos == buffer.size) {
            const qint64 got = file.read(in.data(), qint64(in.size()));
            if (got <= 0)
                Fail(path, "cut short");
            buffer = ZSTD_inBuffer{in.data(), std::size_t(got), 0};
        }
        pending = ZSTD_decompressStream(context.get(), &target, &buffer);
        if (ZSTD_isError(pending))
            Fail(path, ZSTD_getErrorName(pending));
        if (target.pos != 0)
            Fail(path, "longer than its pixels");
    }
    if (buffer.pos != buffer.size || !file.atEnd())
        Fail(path, "longer than its pixels");
    return frame;
}

} // namespace Zantro::PictureCore::Internal::StateSpill
