#include "StateSpill.h"

#include <PictureCore/PictureCoreException.h>

#include <ConfIface/PixFmtDescription.h>

#include <QFile>

#include <zstd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace Zantro::PictureCore::Internal::StateSpill {

namespace {

constexpr char MAGIC[8] = {'S', 'V', 'S', 'P', 'I', 'L', 'L', '3'};
// Fast, and a third to a sixth of a photo's bytes once the rows are predicted.
constexpr int LEVEL = 1;
// The rows a file against a base holds: one the base holds unchanged, or one that differs.
constexpr std::uint8_t ROW_SAME = 0;
constexpr std::uint8_t ROW_CHANGED = 1;
// Every SAMPLE_STEP-th row shows which form is the smaller.
constexpr int SAMPLE_STEP = 16;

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

bool SameShape(const Proc::IDataVideo& a, const Proc::IDataVideo& b)
{
    return a.GetPixFmt() == b.GetPixFmt() && a.GetFrameInfo().width == b.GetFrameInfo().width &&
           a.GetFrameInfo().height == b.GetFrameInfo().height;
}

// Whether the rows of `frame` against `base` spread less than on their own, on samples.
bool SmallerAgainst(const Proc::IDataVideo& frame, const Proc::IDataVideo& base, const PixFmtDescription& d)
{
    std::uint64_t own = 0, against = 0;
    std::vector<std::uint8_t> residuals;
    for (int p = 0; p < d.GetPlaneCount(); ++p) {
        const Rows rows(frame, d, p), bases(base, d, p);
        residuals.resize(rows.bytes);
        for (int y = 1; y < rows.count; y += SAMPLE_STEP) {
            Residuals(rows.Row(y), rows.Row(y - 1), rows.bytes, residuals.data());
            own += Spread(residuals.data(), rows.bytes);
            if (std::memcmp(rows.Row(y), bases.Row(y), rows.bytes) == 0)
                continue;
            Residuals(rows.Row(y), rows.Row(y - 1), bases.Row(y), bases.Row(y - 1), rows.bytes, residuals.data());
            against += Spread(residuals.data(), rows.bytes);
        }
    }
    return against <= own;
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

bool Write(const QString& path, const Proc::IDataVideo& frame, const Base& base)
{
    const PixFmtDescription* d = Describe(frame.GetPixFmt());
    if (d == nullptr)
        Fail(path, "the pixel format has no fast form");
    const Proc::IDataVideo* against =
        base.id != 0 && base.frame && SameShape(frame, *base.frame) && SmallerAgainst(frame, *base.frame, *d)
            ? base.frame.get()
            : nullptr;
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    Header header{};
    std::memcpy(header.magic, MAGIC, sizeof(MAGIC));
    header.format = frame.GetPixFmt();
    header.width = info.width;
    header.height = info.height;
    header.planes = std::uint32_t(d->GetPlaneCount());
    header.base = against ? base.id : 0;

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
        const Rows rows(frame, *d, p);
        residuals.resize(rows.bytes + 1);
        if (!against) {
            for (int y = 0; written && y < rows.count; ++y) {
                Residuals(rows.Row(y), rows.Row(y - 1), rows.bytes, residuals.data());
                written = feed(residuals.data(), rows.bytes, ZSTD_e_continue);
            }
            continue;
        }
        const Rows bases(*against, *d, p);
        for (int y = 0; written && y < rows.count; ++y) {
            if (std::memcmp(rows.Row(y), bases.Row(y), rows.bytes) == 0) {
                written = feed(&ROW_SAME, 1, ZSTD_e_continue);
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
        return against != nullptr;
    }
    const QString error = file.errorString();
    file.close();
    file.remove();
    Fail(path, error.isEmpty() ? "the compression failed" : error.toStdString());
}

boost::intrusive_ptr<Proc::IDataVideo> Read(const QString& path, const EffectRunner& frames, PixFmt format,
                                            const BaseSource& base)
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
    boost::intrusive_ptr<Proc::IDataVideo> against;
    if (header.base != 0) {
        against = base ? base(header.base) : nullptr;
        if (!against || !SameShape(*frame, *against))
            Fail(path, "the state it was written against is gone");
    }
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
        const Rows rows(*frame, *d, p);
        const auto row = [&](int y) {
            return plane.GetData() + std::ptrdiff_t(plane.GetPitch()) * y;
        };
        if (!against) {
            for (int y = 0; y < rows.count; ++y) {
                if (!fill(row(y), rows.bytes))
                    Fail(path, "cut short");
                Restore(row(y), y > 0 ? row(y - 1) : nullptr, rows.bytes);
            }
            continue;
        }
        const Rows bases(*against, *d, p);
        for (int y = 0; y < rows.count; ++y) {
            std::uint8_t kind = 0;
            if (!fill(&kind, 1) || (kind == ROW_CHANGED && !fill(row(y), rows.bytes)))
                Fail(path, "cut short");
            if (kind == ROW_SAME)
                std::memcpy(row(y), bases.Row(y), rows.bytes);
            else if (kind == ROW_CHANGED)
                Restore(row(y), y > 0 ? row(y - 1) : nullptr, bases.Row(y), bases.Row(y - 1), rows.bytes);
            else
                Fail(path, "damaged");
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
