#include "StateSpill.h"

#include <PictureCore/PictureCoreException.h>

#include <ConfIface/PixFmtDescription.h>

#include <QFile>

#include <zstd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace Zantro::PictureCore::Internal::StateSpill {

namespace {

constexpr char MAGIC[8] = {'S', 'V', 'S', 'P', 'I', 'L', 'L', '4'};
// Fast, and a third to a sixth of a photo's bytes once the rows are predicted.
constexpr int LEVEL = 1;
// The rows a file against a base holds: one the base holds unchanged, one that differs, or one
// that is the base's mirrored.
constexpr std::uint8_t ROW_SAME = 0;
constexpr std::uint8_t ROW_CHANGED = 1;
constexpr std::uint8_t ROW_MIRRORED = 2;
// Every SAMPLE_STEP-th row shows which form is the smaller.
constexpr int SAMPLE_STEP = 16;
// What writing a row out costs beyond its residuals, in parts of its bytes.
constexpr std::size_t ROW_COST_PART = 32;

struct Header
{
    char magic[8];
    std::int32_t format;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t planes;
    // The id of the state the rows are written against; 0: none.
    std::uint64_t base;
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

// One plane's rows as the file holds them.
struct Rows
{
    Rows(const Proc::IDataVideo& frame, const PixFmtDescription& d, int plane)
        : data(frame.GetConstPlane(plane).GetData()), pitch(frame.GetConstPlane(plane).GetPitch()),
          bytes(std::size_t(d.GetPlanWidthSize(int(frame.GetFrameInfo().width), plane))),
          count(int(d.GetPlanHeight(int(frame.GetFrameInfo().height), plane)))
    {}
    const std::uint8_t* Row(int y) const { return y < 0 ? nullptr : data + std::ptrdiff_t(pitch) * y; }

    const std::uint8_t* data;
    int pitch;
    std::size_t bytes;
    int count;
};

// Sixteen bytes in one register: arithmetic on them wraps per byte, as on one byte.
typedef std::uint8_t Bytes16 __attribute__((vector_size(16)));

// out = op(in...) byte by byte, sixteen at a time; `out` may be one of the inputs.
template <typename Op, typename... In>
void Bytewise(std::uint8_t* out, std::size_t bytes, Op op, const In*... in)
{
    std::size_t i = 0;
    const auto load = [&i](const std::uint8_t* from) {
        Bytes16 v;
        std::memcpy(&v, from + i, sizeof(v));
        return v;
    };
    for (; i + sizeof(Bytes16) <= bytes; i += sizeof(Bytes16)) {
        const Bytes16 result = op(load(in)...);
        std::memcpy(out + i, &result, sizeof(result));
    }
    for (; i < bytes; ++i)
        out[i] = std::uint8_t(op(in[i]...));
}

// Each byte less the one above it: smooth photo areas leave small numbers, which compress well,
// and both ways run over whole rows at memory speed.
void Residuals(const std::uint8_t* row, const std::uint8_t* up, std::size_t bytes, std::uint8_t* out)
{
    if (!up)
        std::memcpy(out, row, bytes);
    else
        Bytewise(
            out, bytes, [](auto a, auto b) { return a - b; }, row, up);
}

// Each byte less the base's, less that difference in the row above: what an edit left alone is
// 0, and what a tone change shifted evenly is 0 below its first row.
void Residuals(const std::uint8_t* row, const std::uint8_t* up, const std::uint8_t* base, const std::uint8_t* baseUp,
               std::size_t bytes, std::uint8_t* out)
{
    if (!up)
        Bytewise(
            out, bytes, [](auto a, auto b) { return a - b; }, row, base);
    else
        Bytewise(
            out, bytes, [](auto a, auto b, auto c, auto d) { return a - b - c + d; }, row, base, up, baseUp);
}

// Undoes Residuals in place.
void Restore(std::uint8_t* row, const std::uint8_t* up, std::size_t bytes)
{
    if (up)
        Bytewise(
            row, bytes, [](auto a, auto b) { return a + b; }, row, up);
}

void Restore(std::uint8_t* row, const std::uint8_t* up, const std::uint8_t* base, const std::uint8_t* baseUp,
             std::size_t bytes)
{
    if (!up)
        Bytewise(
            row, bytes, [](auto a, auto b) { return a + b; }, row, base);
    else
        Bytewise(
            row, bytes, [](auto a, auto b, auto c, auto d) { return a + b + c - d; }, row, base, up, baseUp);
}

// How far residuals are from 0: about what they take once compressed.
std::uint64_t Spread(const std::uint8_t* residuals, std::size_t bytes)
{
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        sum += std::uint64_t(std::abs(int(std::int8_t(residuals[i]))));
    return sum;
}

template <std::size_t PIXEL>
void MirrorPixels(const std::uint8_t* row, std::size_t bytes, std::uint8_t* out)
{
    for (std::size_t i = 0; i < bytes; i += PIXEL)
        std::memcpy(out + bytes - PIXEL - i, row + i, PIXEL);
}

// `row`'s pixels of `pixel` bytes in the opposite order, into `out`, which is returned.
const std::uint8_t* Mirror(const std::uint8_t* row, std::size_t bytes, std::size_t pixel, std::uint8_t* out)
{
    switch (pixel) {
    case 1:
        std::reverse_copy(row, row + bytes, out);
        break;
    case 2:
        MirrorPixels<2>(row, bytes, out);
        break;
    case 3:
        MirrorPixels<3>(row, bytes, out);
        break;
    case 4:
        MirrorPixels<4>(row, bytes, out);
        break;
    case 8:
        MirrorPixels<8>(row, bytes, out);
        break;
    default:
        for (std::size_t i = 0; i < bytes; i += pixel)
            std::memcpy(out + bytes - pixel - i, row + i, pixel);
    }
    return out;
}

bool SameShape(const Proc::IDataVideo& a, const Proc::IDataVideo& b)
{
    return a.GetPixFmt() == b.GetPixFmt() && a.GetFrameInfo().width == b.GetFrameInfo().width &&
           a.GetFrameInfo().height == b.GetFrameInfo().height;
}

// Whether `row` is `base` with its pixels of `pixel` bytes in the opposite order; `scratch` holds
// a row. The ends are compared first: most rows that are not a mirror are told at once.
bool Mirrored(const std::uint8_t* row, const std::uint8_t* base, std::size_t bytes, std::size_t pixel,
              std::uint8_t* scratch)
{
    if (pixel == 0 || bytes % pixel != 0 || bytes < 2 * pixel || std::memcmp(row, base + bytes - pixel, pixel) != 0 ||
        std::memcmp(row + bytes - pixel, base, pixel) != 0)
        return false;
    return std::memcmp(row, Mirror(base, bytes, pixel, scratch), bytes) == 0;
}

// How far the rows of `frame` are from 0 written on their own (`base` null) or against `base`,
// on samples: about what they take once compressed. A row that is written out costs a part of
// its bytes besides, for the time it takes to write and to rebuild even when it compresses to
// nothing: a base that holds more rows unchanged wins.
std::uint64_t SampledSpread(const Proc::IDataVideo& frame, const Proc::IDataVideo* base, const PixFmtDescription& d)
{
    std::uint64_t spread = 0;
    std::vector<std::uint8_t> residuals, scratch;
    for (int p = 0; p < d.GetPlaneCount(); ++p) {
        const Rows rows(frame, d, p);
        residuals.resize(rows.bytes);
        scratch.resize(rows.bytes);
        for (int y = 1; y < rows.count; y += SAMPLE_STEP) {
            spread += rows.bytes / ROW_COST_PART;
            if (!base) {
                Residuals(rows.Row(y), rows.Row(y - 1), rows.bytes, residuals.data());
            } else {
                const Rows bases(*base, d, p);
                if (std::memcmp(rows.Row(y), bases.Row(y), rows.bytes) == 0 ||
                    Mirrored(rows.Row(y), bases.Row(y), rows.bytes, std::size_t(d.GetBytesPerPixel(p)),
                             scratch.data())) {
                    spread -= rows.bytes / ROW_COST_PART;
                    continue;
                }
                Residuals(rows.Row(y), rows.Row(y - 1), bases.Row(y), bases.Row(y - 1), rows.bytes, residuals.data());
            }
            spread += Spread(residuals.data(), rows.bytes);
        }
    }
    return spread;
}

struct FreeCompressor
{
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};
struct FreeDecompressor
{
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

Header ReadHeader(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        Fail(file.fileName(), file.errorString().toStdString());
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof(header)) != qint64(sizeof(header)) ||
        std::memcmp(header.magic, MAGIC, sizeof(MAGIC)) != 0)
        Fail(file.fileName(), "not a history state");
    const PixFmtDescription* d = Describe(header.format);
    if (d == nullptr || std::uint32_t(d->GetPlaneCount()) != header.planes)
        Fail(file.fileName(), "an unknown pixel format");
    return header;
}

} // namespace

bool CanWrite(const Proc::IDataVideo& frame)
{
    return Describe(frame.GetPixFmt()) != nullptr && frame.GetExtraAlphaPlane(0).GetData() == nullptr &&
           frame.GetExtraAlphaPlane(1).GetData() == nullptr;
}

Written Write(const QString& path, const Proc::IDataVideo& frame, const std::vector<Base>& bases)
{
    const PixFmtDescription* d = Describe(frame.GetPixFmt());
    if (d == nullptr)
        Fail(path, "the pixel format has no fast form");
    // The first of the smallest wins: callers list the bases cheapest to read back first.
    const Base* against = nullptr;
    std::uint64_t least = SampledSpread(frame, nullptr, *d);
    for (const Base& base : bases) {
        if (base.id == 0 || !base.frame || !SameShape(frame, *base.frame))
            continue;
        const std::uint64_t spread = SampledSpread(frame, base.frame.get(), *d);
        if (against == nullptr ? spread <= least : spread < least) {
            least = spread;
            against = &base;
        }
    }
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    Header header{};
    std::memcpy(header.magic, MAGIC, sizeof(MAGIC));
    header.format = frame.GetPixFmt();
    header.width = info.width;
    header.height = info.height;
    header.planes = std::uint32_t(d->GetPlaneCount());
    header.base = against ? against->id : 0;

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
    Written result{header.base, 0};
    std::vector<std::uint8_t> residuals, scratch;
    for (int p = 0; written && p < d->GetPlaneCount(); ++p) {
        const Rows rows(frame, *d, p);
        residuals.resize(rows.bytes + 1);
        scratch.resize(rows.bytes);
        if (!against) {
            result.work += std::uint64_t(rows.bytes) * std::uint64_t(rows.count);
            for (int y = 0; written && y < rows.count; ++y) {
                Residuals(rows.Row(y), rows.Row(y - 1), rows.bytes, residuals.data());
                written = feed(residuals.data(), rows.bytes, ZSTD_e_continue);
            }
            continue;
        }
        const Rows bases(*against->frame, *d, p);
        const std::size_t pixel = std::size_t(d->GetBytesPerPixel(p));
        for (int y = 0; written && y < rows.count; ++y) {
            if (std::memcmp(rows.Row(y), bases.Row(y), rows.bytes) == 0) {
                written = feed(&ROW_SAME, 1, ZSTD_e_continue);
                continue;
            }
            result.work += rows.bytes;
            if (Mirrored(rows.Row(y), bases.Row(y), rows.bytes, pixel, scratch.data())) {
                written = feed(&ROW_MIRRORED, 1, ZSTD_e_continue);
                continue;
            }
            residuals[0] = ROW_CHANGED;
            Residuals(rows.Row(y), rows.Row(y - 1), bases.Row(y), bases.Row(y - 1), rows.bytes, residuals.data() + 1);
            written = feed(residuals.data(), rows.bytes + 1, ZSTD_e_continue);
        }
    }
    written = written && feed(nullptr, 0, ZSTD_e_end);
    if (written && file.flush()) {
        file.close();
        return result;
    }
    const QString error = file.errorString();
    file.close();
    file.remove();
    Fail(path, error.isEmpty() ? "the compression failed" : error.toStdString());
}

Info Peek(const QString& path)
{
    QFile file(path);
    const Header header = ReadHeader(file);
    return {PixFmt(header.format), Conf::FrameInfo(header.width, header.height), header.base};
}

void ReadOnto(const QString& path, Proc::IDataVideo& frame)
{
    QFile file(path);
    const Header header = ReadHeader(file);
    const PixFmtDescription* d = Describe(header.format);
    if (header.format != frame.GetPixFmt() || header.width != frame.GetFrameInfo().width ||
        header.height != frame.GetFrameInfo().height)
        Fail(path, "another pixel format or size than its state's");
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
    std::vector<std::uint8_t> residuals, baseRow, baseUp;
    for (int p = 0; p < d->GetPlaneCount(); ++p) {
        const Proc::PlaneWritable plane = frame.GetPlane(p);
        const Rows rows(frame, *d, p);
        const auto row = [&](int y) {
            return plane.GetData() + std::ptrdiff_t(plane.GetPitch()) * y;
        };
        if (header.base == 0) {
            for (int y = 0; y < rows.count; ++y) {
                if (!fill(row(y), rows.bytes))
                    Fail(path, "cut short");
                Restore(row(y), y > 0 ? row(y - 1) : nullptr, rows.bytes);
            }
            continue;
        }
        // The frame holds the base's rows until each is rebuilt; the base's row above a rebuilt
        // one is kept aside, and a row the base holds unchanged costs nothing.
        residuals.resize(rows.bytes);
        baseRow.resize(rows.bytes);
        baseUp.resize(rows.bytes);
        const std::size_t pixel = std::size_t(d->GetBytesPerPixel(p));
        bool upSame = true;
        for (int y = 0; y < rows.count; ++y) {
            std::uint8_t kind = 0;
            if (!fill(&kind, 1))
                Fail(path, "cut short");
            if (kind == ROW_SAME) {
                upSame = true;
                continue;
            }
            if (kind != ROW_CHANGED && (kind != ROW_MIRRORED || pixel == 0 || rows.bytes % pixel != 0))
                Fail(path, "damaged");
            if (kind == ROW_CHANGED && !fill(residuals.data(), rows.bytes))
                Fail(path, "cut short");
            const std::uint8_t* up = y > 0 ? row(y - 1) : nullptr;
            const std::uint8_t* below = upSame ? up : baseUp.data();
            std::memcpy(baseRow.data(), row(y), rows.bytes);
            if (kind == ROW_MIRRORED) {
                Mirror(baseRow.data(), rows.bytes, pixel, row(y));
            } else {
                std::memcpy(row(y), residuals.data(), rows.bytes);
                Restore(row(y), up, baseRow.data(), below, rows.bytes);
            }
            std::swap(baseRow, baseUp);
            upSame = false;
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
}

boost::intrusive_ptr<Proc::IDataVideo> Read(const QString& path, const EffectRunner& frames, PixFmt format,
                                            const BaseSource& base)
{
    const Info info = Peek(path);
    if (format != PIX_FMT_NONE && info.format != format)
        Fail(path, "another pixel format than its state's");
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    if (info.base == 0) {
        // Every row is written below.
        frame = frames.CreateFrameToOverwrite(info.format, info.size);
    } else {
        const boost::intrusive_ptr<Proc::IDataVideo> against = base ? base(info.base) : nullptr;
        if (!against || against->GetPixFmt() != info.format || against->GetFrameInfo().width != info.size.width ||
            against->GetFrameInfo().height != info.size.height)
            Fail(path, "the state it was written against is gone");
        frame = against->Clone(Proc::IDataVideo::CLONE_DEEP);
    }
    ReadOnto(path, *frame);
    return frame;
}

} // namespace Zantro::PictureCore::Internal::StateSpill
