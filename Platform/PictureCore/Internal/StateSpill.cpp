#include "StateSpill.h"

#include <PictureCore/PictureCoreException.h>

#include <PixelKernels/ByteTables.h>

#include <ConfIface/PixFmtDescription.h>

#include <QFile>

#include <zstd.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define SPILL_AVX512
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace Zantro::PictureCore::Internal::StateSpill {

namespace {

constexpr char MAGIC[8] = {'S', 'V', 'S', 'P', 'I', 'L', 'L', '7'};
// Fast, and a third to a sixth of a photo's bytes once the rows are predicted.
constexpr int LEVEL = 1;
// The rows' bytes after the header, tables and kept rows are chunks of whole rows, each a 32-bit
// size and a zstd frame of at least this many bytes (the last: what is left) and at most this
// many and a row: each is compressed and decompressed in one call, from and into memory a core's
// cache holds, where a stream would copy every byte once more through its window.
constexpr std::size_t CHUNK_BYTES = std::size_t(256) << 10;
// The rows a file against a base holds: one the base holds unchanged, one that differs, or one
// that is the base's mirrored.
constexpr std::uint8_t ROW_SAME = 0;
constexpr std::uint8_t ROW_CHANGED = 1;
constexpr std::uint8_t ROW_MIRRORED = 2;
// A changed row whose residuals are mostly 0 (a tone step against the state before, the edge of a
// local edit): a map of its blocks of SPARSE_BLOCK bytes that are not all 0, then those blocks.
// The compressor then sees a tenth of the bytes or less, which is most of what writing costs.
constexpr std::uint8_t ROW_SPARSE = 3;
constexpr std::size_t SPARSE_BLOCK = 16;
// A row that is the base's through the file's tone tables.
constexpr std::uint8_t ROW_TONED = 4;
// A row that is the base's row as far from the bottom as it is from the top (a vertical flip),
// or that row mirrored (a half turn). A file that looks for them (FLAG_FLIPPED_ROWS) holds,
// after its tone tables, a bit a row of each plane: the base's rows of the upper half that a
// row of the lower half takes, which the reader keeps aside before it rebuilds them.
constexpr std::uint8_t ROW_FLIPPED = 5;
constexpr std::uint8_t ROW_TURNED = 6;
// Header flags. FLAG_DIFFERENCES: the changed rows are their differences from the base's rows
// alone, less nothing of the row above (what a blur or a sharpening leaves compresses better so).
constexpr std::uint32_t FLAG_FLIPPED_ROWS = 1;
constexpr std::uint32_t FLAG_DIFFERENCES = 2;
// Every SAMPLE_STEP-th row shows which form is the smaller; about TONE_SAMPLED_ROWS rows the tone.
constexpr int SAMPLE_STEP = 32;
constexpr int TONE_SAMPLED_ROWS = 64;
// What writing a row out costs beyond its residuals, in parts of its bytes.
constexpr std::size_t ROW_COST_PART = 32;

// What a row through tone tables costs besides, both ways, in parts of its bytes: with wide
// lookups about what the row's pass costs anyway; else a lookup a byte, about what compressing a
// residual of 1 takes.
std::size_t TonedCostPart()
{
    return Proc::Wide::Available() ? ROW_COST_PART : 4;
}

struct Header
{
    char magic[8];
    std::int32_t format;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t planes;
    // The id of the state the rows are written against; 0: none.
    std::uint64_t base;
    // The bytes of a pixel that have a tone table (0: none); the tables follow the header.
    std::uint32_t tone;
    std::uint32_t flags;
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

// Undoes Residuals into `row`.
void Restore(std::uint8_t* row, const std::uint8_t* residuals, const std::uint8_t* up, std::size_t bytes)
{
    if (up)
        Bytewise(
            row, bytes, [](auto a, auto b) { return a + b; }, residuals, up);
    else
        std::memcpy(row, residuals, bytes);
}

// Undoes Residuals into `row`, which may be `base`.
void Restore(std::uint8_t* row, const std::uint8_t* residuals, const std::uint8_t* up, const std::uint8_t* base,
             const std::uint8_t* baseUp, std::size_t bytes)
{
    if (!up)
        Bytewise(
            row, bytes, [](auto a, auto b) { return a + b; }, residuals, base);
    else
        Bytewise(
            row, bytes, [](auto a, auto b, auto c, auto d) { return a + b + c - d; }, residuals, base, up, baseUp);
}

// A bit a row of a plane of `rows` rows.
std::size_t KeptBytes(int rows)
{
    return (std::size_t(rows) + 7) / 8;
}

std::size_t SparseMapBytes(std::size_t bytes)
{
    return ((bytes + SPARSE_BLOCK - 1) / SPARSE_BLOCK + 7) / 8;
}

bool AllZero(const std::uint8_t* from, std::size_t bytes)
{
    if (bytes == SPARSE_BLOCK) {
        std::uint64_t halves[2];
        std::memcpy(halves, from, sizeof(halves));
        return (halves[0] | halves[1]) == 0;
    }
    return std::all_of(from, from + bytes, [](std::uint8_t b) { return b == 0; });
}

#ifdef SPILL_AVX512
// ChangedBlocks sixty-four bytes at a time: the bytes done.
__attribute__((target("avx512f,avx512bw"))) std::size_t
ChangedBlocksWide(const std::uint8_t* row, const std::uint8_t* up, const std::uint8_t* base, const std::uint8_t* baseUp,
                  std::size_t bytes, std::uint8_t* out, std::uint8_t* map)
{
    static_assert(SPARSE_BLOCK == 16, "four blocks a vector, two of them a map byte");
    std::size_t i = 0;
    for (; i + 64 <= bytes; i += 64) {
        const __m512i difference = _mm512_sub_epi8(_mm512_loadu_si512(row + i), _mm512_loadu_si512(base + i));
        const __m512i residuals = up ? _mm512_sub_epi8(difference, _mm512_sub_epi8(_mm512_loadu_si512(up + i),
                                                                                   _mm512_loadu_si512(baseUp + i)))
                                     : difference;
        _mm512_storeu_si512(out + i, residuals);
        // A bit for each 8 bytes not 0, then one for each block.
        const unsigned words = _mm512_test_epi64_mask(residuals, residuals);
        const unsigned pairs = (words | words >> 1) & 0x55u;
        const unsigned blocks = (pairs & 1u) | (pairs >> 1 & 2u) | (pairs >> 2 & 4u) | (pairs >> 3 & 8u);
        const std::size_t block = i / SPARSE_BLOCK;
        map[block / 8] = std::uint8_t(map[block / 8] | blocks << (block % 8));
    }
    return i;
}
#endif

// Residuals against a base (as Residuals does) into `out`, and a bit in `map` (SparseMapBytes,
// cleared) for each block of SPARSE_BLOCK bytes of them that is not all 0; in one pass where the
// processor has wide registers.
void ChangedBlocks(const std::uint8_t* row, const std::uint8_t* up, const std::uint8_t* base,
                   const std::uint8_t* baseUp, std::size_t bytes, std::uint8_t* out, std::uint8_t* map)
{
    std::memset(map, 0, SparseMapBytes(bytes));
    std::size_t done = 0;
#ifdef SPILL_AVX512
    // The residuals' pass is wide where the tone tables' lookups are.
    if (Proc::Wide::Available())
        done = ChangedBlocksWide(row, up, base, baseUp, bytes, out, map);
#endif
    const auto at = [done](const std::uint8_t* from) {
        return from ? from + done : nullptr;
    };
    Residuals(row + done, at(up), base + done, at(baseUp), bytes - done, out + done);
    for (std::size_t i = done; i < bytes; i += SPARSE_BLOCK) {
        const std::size_t block = i / SPARSE_BLOCK;
        if (!AllZero(out + i, std::min(SPARSE_BLOCK, bytes - i)))
            map[block / 8] = std::uint8_t(map[block / 8] | 1u << (block % 8));
    }
}

// Residuals in the sparse form, `map` of ChangedBlocks then its blocks, into `out` (room for
// the row's bytes): its bytes, or 0 when they would take more than half of the row's.
std::size_t Sparse(const std::uint8_t* residuals, std::size_t bytes, const std::uint8_t* map, std::uint8_t* out)
{
    const std::size_t mapBytes = SparseMapBytes(bytes);
    std::size_t at = mapBytes;
    for (std::size_t byte = 0; byte < mapBytes; ++byte) {
        for (unsigned bits = map[byte]; bits != 0; bits &= bits - 1) {
            const std::size_t i = (byte * 8 + std::size_t(__builtin_ctz(bits))) * SPARSE_BLOCK;
            const std::size_t size = std::min(SPARSE_BLOCK, bytes - i);
            if (at + size > bytes / 2)
                return 0;
            std::memcpy(out + at, residuals + i, size);
            at += size;
        }
    }
    std::memcpy(out, map, mapBytes);
    return at;
}

// How far residuals are from 0: about what they take once compressed. Sixteen at a time, each
// lane's sum widened before it can wrap.
std::uint64_t Spread(const std::uint8_t* residuals, std::size_t bytes)
{
    typedef std::int8_t Signed16 __attribute__((vector_size(16)));
    typedef std::uint16_t Wide16 __attribute__((vector_size(32)));
    // 255 vectors of at most 128 each stay below 65536 in a lane.
    constexpr std::size_t BLOCK = 255 * sizeof(Signed16);
    std::uint64_t sum = 0;
    std::size_t i = 0;
    while (i + sizeof(Signed16) <= bytes) {
        Wide16 lanes{};
        const std::size_t end = std::min(bytes - bytes % sizeof(Signed16), i + BLOCK);
        for (; i < end; i += sizeof(Signed16)) {
            Signed16 v;
            std::memcpy(&v, residuals + i, sizeof(v));
            const Signed16 negative = v >> 7;
            lanes += __builtin_convertvector(Bytes16(v ^ negative) - Bytes16(negative), Wide16);
        }
        for (std::size_t lane = 0; lane < sizeof(Signed16); ++lane)
            sum += lanes[lane];
    }
    for (; i < bytes; ++i)
        sum += std::uint64_t(std::abs(int(std::int8_t(residuals[i]))));
    return sum;
}

// `row`'s pixels of `pixel` bytes in the opposite order, into `out`; PIXEL, when not 0, is
// `pixel` known to the compiler, which then copies each pixel in a move or two.
template <std::size_t PIXEL>
void MirrorPixels(const std::uint8_t* row, std::size_t bytes, std::size_t pixel, std::uint8_t* out)
{
    const std::size_t size = PIXEL != 0 ? PIXEL : pixel;
    for (std::size_t i = 0; i < bytes; i += size)
        std::memcpy(out + bytes - size - i, row + i, size);
}

// MirrorPixels for each pixel size up to 8 bytes, the common ones with their size built in.
using MirrorFunction = void (*)(const std::uint8_t*, std::size_t, std::size_t, std::uint8_t*);
constexpr MirrorFunction MIRRORS[] = {MirrorPixels<0>, MirrorPixels<1>, MirrorPixels<2>,
                                      MirrorPixels<3>, MirrorPixels<4>, MirrorPixels<0>,
                                      MirrorPixels<0>, MirrorPixels<0>, MirrorPixels<8>};

// `row`'s pixels of `pixel` bytes in the opposite order, into `out`, which is returned.
const std::uint8_t* Mirror(const std::uint8_t* row, std::size_t bytes, std::size_t pixel, std::uint8_t* out)
{
    (pixel < std::size(MIRRORS) ? MIRRORS[pixel] : MirrorPixels<0>)(row, bytes, pixel, out);
    return out;
}

// What a tone edit (brightness, contrast, curves, levels, a channel's balance) does to every pixel
// alike, and what a run of them does to the opened image: a table per byte of a pixel from the
// base's levels to the state's. A row the tables predict exactly is one byte; the others are
// written against the base's through the tables.
struct Tone
{
    static constexpr std::size_t MOST_PIXEL = 4;
    static constexpr std::size_t LEVELS = 256;

    // The bytes of a pixel the tables cover; 0: none, the base as it is.
    std::size_t pixel = 0;
    std::uint8_t table[MOST_PIXEL][LEVELS] = {};

    // Whether every byte of a pixel has the same table (a brightness or contrast change).
    bool uniform = false;

    // `row` through the tables into `out`, another row.
    void Apply(const std::uint8_t* row, std::size_t bytes, std::uint8_t* out) const
    {
        Proc::ApplyByteTables(table, Channels(), row, bytes, out);
    }
    // Whether `row` through the tables is `expected`: Apply and a comparison in one pass.
    bool Predicts(const std::uint8_t* row, std::size_t bytes, const std::uint8_t* expected) const
    {
        return Proc::ByteTablesMatch(table, Channels(), row, bytes, expected);
    }

private:
    std::size_t Channels() const { return uniform ? 1 : pixel; }
};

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

// Kinds of row as bits, 1 << kind.
constexpr unsigned Bit(std::uint8_t kind)
{
    return 1u << kind;
}
constexpr unsigned ANY_MOVE = Bit(ROW_MIRRORED) | Bit(ROW_FLIPPED) | Bit(ROW_TURNED);
constexpr unsigned FLIPS = Bit(ROW_FLIPPED) | Bit(ROW_TURNED);

// Which of the base's rows row y is, as it is or moved of the `moves` (bits of ROW_MIRRORED,
// ROW_FLIPPED, ROW_TURNED) looked for: ROW_SAME, a move, or ROW_CHANGED when none. `scratch`
// holds a row.
std::uint8_t Moved(const std::uint8_t* row, const Rows& bases, int y, std::size_t pixel, std::uint8_t* scratch,
                   unsigned moves = ANY_MOVE)
{
    const std::uint8_t* same = bases.Row(y);
    const std::uint8_t* opposite = bases.Row(bases.count - 1 - y);
    if (std::memcmp(row, same, bases.bytes) == 0)
        return ROW_SAME;
    if ((moves & Bit(ROW_MIRRORED)) != 0 && Mirrored(row, same, bases.bytes, pixel, scratch))
        return ROW_MIRRORED;
    if ((moves & Bit(ROW_FLIPPED)) != 0 && std::memcmp(row, opposite, bases.bytes) == 0)
        return ROW_FLIPPED;
    if ((moves & Bit(ROW_TURNED)) != 0 && Mirrored(row, opposite, bases.bytes, pixel, scratch))
        return ROW_TURNED;
    return ROW_CHANGED;
}

// The tables that take most of the sampled levels of `base` to those of `frame`; none for a frame
// of planes, of pixels of another size than 1, 3 or 4 bytes, or when they would leave every level
// as it is (a local edit, a mirror).
Tone FitTone(const Proc::IDataVideo& frame, const Proc::IDataVideo& base, const PixFmtDescription& d)
{
    Tone tone;
    const std::size_t pixel = std::size_t(d.GetBytesPerPixel(0));
    if (d.GetPlaneCount() != 1 || (pixel != 1 && pixel != 3 && pixel != 4))
        return tone;
    const Rows rows(frame, d, 0), bases(base, d, 0);
    if (rows.bytes % pixel != 0)
        return tone;
    // How often each level of the base became each level of the frame, per byte of a pixel; the
    // counts stop at their top.
    std::vector<std::uint16_t> counts(pixel * Tone::LEVELS * Tone::LEVELS);
    for (int y = 0; y < rows.count; y += std::max(1, rows.count / TONE_SAMPLED_ROWS)) {
        const std::uint8_t* row = rows.Row(y);
        const std::uint8_t* from = bases.Row(y);
        for (std::size_t i = 0; i < rows.bytes; i += pixel) {
            for (std::size_t c = 0; c < pixel; ++c) {
                std::uint16_t& count = counts[(c * Tone::LEVELS + from[i + c]) * Tone::LEVELS + row[i + c]];
                count = std::uint16_t(count + (count != UINT16_MAX ? 1 : 0));
            }
        }
    }
    bool identity = true;
    for (std::size_t c = 0; c < pixel; ++c) {
        // The levels sampled take their most frequent outcome; one between them its share of the
        // way from the one below to the one above, one beyond them the shift of the nearest.
        std::vector<int> sampled;
        int outcome[Tone::LEVELS];
        for (std::size_t level = 0; level < Tone::LEVELS; ++level) {
            const std::uint16_t* seen = &counts[(c * Tone::LEVELS + level) * Tone::LEVELS];
            const std::size_t most = std::size_t(std::max_element(seen, seen + Tone::LEVELS) - seen);
            outcome[level] = int(most);
            if (seen[most] != 0)
                sampled.push_back(int(level));
        }
        for (int level = 0; level < int(Tone::LEVELS); ++level) {
            const auto above = std::lower_bound(sampled.begin(), sampled.end(), level);
            int value = level;
            if (above != sampled.end() && *above == level) {
                value = outcome[level];
            } else if (above == sampled.begin()) {
                value = above == sampled.end() ? level : level + outcome[*above] - *above;
            } else if (above == sampled.end()) {
                value = level + outcome[sampled.back()] - sampled.back();
            } else {
                const int low = *(above - 1), high = *above;
                value =
                    outcome[low] + ((outcome[high] - outcome[low]) * (level - low) + (high - low) / 2) / (high - low);
            }
            tone.table[c][level] = std::uint8_t(std::clamp(value, 0, int(Tone::LEVELS) - 1));
            identity = identity && tone.table[c][level] == level;
        }
    }
    tone.pixel = identity ? 0 : pixel;
    tone.uniform = true;
    for (std::size_t c = 1; c < pixel; ++c)
        tone.uniform = tone.uniform && std::memcmp(tone.table[c], tone.table[0], Tone::LEVELS) == 0;
    return tone;
}

// The rows of a base through its tone tables (none: as they are). Asked in ascending order, each
// is made once.
class Predicted
{
public:
    Predicted(const Rows& bases, const Tone& tone) : bases_(bases), tone_(tone)
    {
        if (tone_.pixel != 0) {
            for (std::vector<std::uint8_t>& row : rows_)
                row.resize(bases.bytes);
        }
    }
    const std::uint8_t* Row(int y)
    {
        if (tone_.pixel == 0 || y < 0)
            return bases_.Row(y);
        // Rows y and y - 1 never share a slot.
        const std::size_t slot = std::size_t(y) & 1;
        if (held_[slot] != y) {
            tone_.Apply(bases_.Row(y), bases_.bytes, rows_[slot].data());
            held_[slot] = y;
        }
        return rows_[slot].data();
    }

private:
    const Rows& bases_;
    const Tone& tone_;
    std::vector<std::uint8_t> rows_[2];
    int held_[2] = {-1, -1};
};

// How far the rows of `frame` are from 0 written on their own (`base` null) or against `base`
// through `tone`, on samples: about what they take once compressed. A row that is written out
// costs a part of its bytes besides, for the time it takes to write and to rebuild even when it
// compresses to nothing: a base that holds more rows unchanged wins.
struct Sampled
{
    std::uint64_t spread = 0;
    // The least the spread can be through any tone tables: the rows' costs of the rows not moved.
    std::uint64_t tonedFloor = 0;
    // The moves (bits of their kinds) the sampled rows showed.
    unsigned moves = 0;
    // Whether the changed rows take less as their differences from the base alone.
    bool differences = false;
};
Sampled SampledSpread(const Proc::IDataVideo& frame, const Proc::IDataVideo* base, const Tone& tone,
                      const PixFmtDescription& d)
{
    Sampled sampled;
    std::uint64_t& spread = sampled.spread;
    std::vector<std::uint8_t> residuals, scratch;
    const Tone none;
    // The changed rows' spreads as residuals and as differences.
    std::uint64_t vertical = 0, alone = 0;
    for (int p = 0; p < d.GetPlaneCount(); ++p) {
        const Rows rows(frame, d, p);
        const Rows bases(base ? *base : frame, d, p);
        Predicted predicted(bases, p == 0 ? tone : none);
        residuals.resize(rows.bytes);
        scratch.resize(rows.bytes);
        for (int y = 1; y < rows.count; y += SAMPLE_STEP) {
            spread += rows.bytes / ROW_COST_PART;
            if (!base) {
                Residuals(rows.Row(y), rows.Row(y - 1), rows.bytes, residuals.data());
            } else {
                const std::uint8_t moved =
                    Moved(rows.Row(y), bases, y, std::size_t(d.GetBytesPerPixel(p)), scratch.data());
                if (moved != ROW_CHANGED) {
                    spread -= rows.bytes / ROW_COST_PART;
                    sampled.moves |= Bit(moved) & ANY_MOVE;
                    continue;
                }
                sampled.tonedFloor += rows.bytes / ROW_COST_PART + (p == 0 ? rows.bytes / TonedCostPart() : 0);
                if (p == 0 && tone.pixel != 0) {
                    spread += rows.bytes / TonedCostPart();
                    if (tone.Predicts(bases.Row(y), rows.bytes, rows.Row(y)))
                        continue;
                }
                Residuals(rows.Row(y), nullptr, predicted.Row(y), nullptr, rows.bytes, residuals.data());
                alone += Spread(residuals.data(), rows.bytes);
                Residuals(rows.Row(y), rows.Row(y - 1), predicted.Row(y), predicted.Row(y - 1), rows.bytes,
                          residuals.data());
                vertical += Spread(residuals.data(), rows.bytes);
                continue;
            }
            spread += Spread(residuals.data(), rows.bytes);
        }
    }
    sampled.differences = alone < vertical;
    spread += std::min(alone, vertical);
    return sampled;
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
    if (header.width > std::uint32_t(std::numeric_limits<int>::max()) ||
        header.height > std::uint32_t(std::numeric_limits<int>::max()))
        Fail(file.fileName(), "damaged");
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
    // What the sampled rows cost written out, residuals aside: the least a file on its own takes.
    std::uint64_t rowCosts = 0;
    for (int p = 0; p < d->GetPlaneCount(); ++p) {
        const Rows rows(frame, *d, p);
        rowCosts += rows.bytes / ROW_COST_PART * std::uint64_t(std::max(0, (rows.count - 2) / SAMPLE_STEP + 1));
    }
    // The first of the smallest wins: callers list the bases cheapest to read back first.
    const Tone none;
    std::vector<std::pair<const Base*, Sampled>> candidates;
    std::uint64_t least = UINT64_MAX;
    for (const Base& base : bases) {
        if (base.id != 0 && base.frame && SameShape(frame, *base.frame)) {
            candidates.emplace_back(&base, SampledSpread(frame, base.frame.get(), none, *d));
            least = std::min(least, candidates.back().second.spread);
        }
    }
    const Base* against = nullptr;
    Tone tone;
    unsigned moves = 0;
    bool differences = false;
    const std::uint64_t plainLeast = least;
    least = UINT64_MAX;
    for (const auto& [base, plain] : candidates) {
        std::uint64_t spread = plain.spread;
        bool alone = plain.differences;
        Tone fitted;
        // Tables cost a lookup a byte both ways: they are tried only where the residuals outweigh
        // the rows' cost, as a tone change leaves them, and where they could take less than
        // another base takes without them.
        if (spread > 2 * rowCosts && plain.tonedFloor <= plainLeast) {
            fitted = FitTone(frame, *base->frame, *d);
            const Sampled toned = fitted.pixel != 0 ? SampledSpread(frame, base->frame.get(), fitted, *d) : plain;
            if (toned.spread < spread) {
                spread = toned.spread;
                alone = toned.differences;
            } else {
                fitted = none;
            }
        }
        if (spread < least) {
            least = spread;
            against = base;
            tone = fitted;
            moves = plain.moves;
            differences = alone;
        }
    }
    // On its own it wins a tie; it takes at least the rows' cost, so it is sampled only when no
    // base came below that.
    if (least >= rowCosts && SampledSpread(frame, nullptr, none, *d).spread <= least) {
        against = nullptr;
        tone = none;
    }
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    Header header{};
    std::memcpy(header.magic, MAGIC, sizeof(MAGIC));
    header.format = frame.GetPixFmt();
    header.width = info.width;
    header.height = info.height;
    header.planes = std::uint32_t(d->GetPlaneCount());
    header.base = against ? against->id : 0;
    header.tone = std::uint32_t(tone.pixel);
    // Rows of the base moved from the other half (a flip, a half turn) are looked for only where
    // the samples showed them; the reader learns from the file which of the base's rows to keep.
    moves = against ? moves : 0;
    if ((moves & FLIPS) != 0)
        header.flags |= FLAG_FLIPPED_ROWS;
    differences = against && differences;
    if (differences)
        header.flags |= FLAG_DIFFERENCES;
    std::vector<std::vector<std::uint8_t>> kept;
    for (int p = 0; (moves & FLIPS) != 0 && p < d->GetPlaneCount(); ++p)
        kept.emplace_back(KeptBytes(Rows(frame, *d, p).count));

    // No sync and no temporary name: the file matters only to this process, and a short one is
    // refused on reading, its pixels still in memory.
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(reinterpret_cast<const char*>(&header), sizeof(header)) == qint64(sizeof(header));
    for (std::size_t c = 0; written && c < tone.pixel; ++c)
        written = file.write(reinterpret_cast<const char*>(tone.table[c]), Tone::LEVELS) == qint64(Tone::LEVELS);
    // Filled once the rows are written.
    const qint64 keptAt = file.pos();
    for (std::size_t p = 0; written && p < kept.size(); ++p)
        written =
            file.write(reinterpret_cast<const char*>(kept[p].data()), qint64(kept[p].size())) == qint64(kept[p].size());
    const std::unique_ptr<ZSTD_CCtx, FreeCompressor> context(ZSTD_createCCtx());
    // Each frame carries its content's checksum, which the reader's zstd checks: a changed byte
    // fails as damaged rather than coming back as other pixels.
    written = written && context &&
              !ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, LEVEL)) &&
              !ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1));
    // The rows' bytes gather into a chunk, written as a zstd frame of its own once it holds
    // CHUNK_BYTES: whole rows, each compressed and read back in one call.
    std::vector<std::uint8_t> chunk;
    std::vector<char> out;
    const auto flush = [&] {
        if (chunk.empty())
            return true;
        out.resize(sizeof(std::uint32_t) + ZSTD_compressBound(chunk.size()));
        const std::size_t packed = ZSTD_compress2(context.get(), out.data() + sizeof(std::uint32_t),
                                                  out.size() - sizeof(std::uint32_t), chunk.data(), chunk.size());
        if (ZSTD_isError(packed))
            return false;
        const std::uint32_t size = std::uint32_t(packed);
        std::memcpy(out.data(), &size, sizeof(size));
        chunk.clear();
        const qint64 bytes = qint64(sizeof(size) + packed);
        return file.write(out.data(), bytes) == bytes;
    };
    // Adds a row's bytes (its kind first, when it has one).
    const auto feed = [&](const void* data, std::size_t bytes) {
        chunk.insert(chunk.end(), static_cast<const std::uint8_t*>(data),
                     static_cast<const std::uint8_t*>(data) + bytes);
        return chunk.size() < CHUNK_BYTES || flush();
    };
    Written result{header.base, 0};
    std::vector<std::uint8_t> residuals, scratch, sparse, map;
    for (int p = 0; written && p < d->GetPlaneCount(); ++p) {
        const Rows rows(frame, *d, p);
        residuals.resize(rows.bytes + 1);
        scratch.resize(rows.bytes);
        sparse.resize(1 + SparseMapBytes(rows.bytes) + rows.bytes);
        map.resize(SparseMapBytes(rows.bytes));
        if (!against) {
            result.work += std::uint64_t(rows.bytes) * std::uint64_t(rows.count);
            for (int y = 0; written && y < rows.count; ++y) {
                Residuals(rows.Row(y), rows.Row(y - 1), rows.bytes, residuals.data());
                written = feed(residuals.data(), rows.bytes);
            }
            continue;
        }
        const Rows bases(*against->frame, *d, p);
        const std::size_t pixel = std::size_t(d->GetBytesPerPixel(p));
        Predicted predicted(bases, p == 0 ? tone : none);
        for (int y = 0; written && y < rows.count; ++y) {
            const std::uint8_t moved = Moved(rows.Row(y), bases, y, pixel, scratch.data(), moves);
            if (moved != ROW_CHANGED) {
                result.work += moved == ROW_SAME ? 0 : rows.bytes;
                // A row from the half above is rebuilt by then: the reader keeps it aside.
                const int from = rows.count - 1 - y;
                if ((moved == ROW_FLIPPED || moved == ROW_TURNED) && from < y)
                    kept[std::size_t(p)][std::size_t(from) / 8] |= std::uint8_t(1u << (from % 8));
                written = feed(&moved, 1);
                continue;
            }
            result.work += rows.bytes;
            if (p == 0 && tone.pixel != 0 && tone.Predicts(bases.Row(y), rows.bytes, rows.Row(y))) {
                written = feed(&ROW_TONED, 1);
                continue;
            }
            residuals[0] = ROW_CHANGED;
            ChangedBlocks(rows.Row(y), differences ? nullptr : rows.Row(y - 1), predicted.Row(y),
                          differences ? nullptr : predicted.Row(y - 1), rows.bytes, residuals.data() + 1, map.data());
            sparse[0] = ROW_SPARSE;
            const std::size_t packed = Sparse(residuals.data() + 1, rows.bytes, map.data(), sparse.data() + 1);
            written = packed != 0 ? feed(sparse.data(), packed + 1) : feed(residuals.data(), rows.bytes + 1);
        }
    }
    written = written && flush();
    written = written && (kept.empty() || file.seek(keptAt));
    for (std::size_t p = 0; written && p < kept.size(); ++p)
        written =
            file.write(reinterpret_cast<const char*>(kept[p].data()), qint64(kept[p].size())) == qint64(kept[p].size());
    if (written && file.flush()) {
        file.close();
        return result;
    }
    const QString error = file.errorString();
    file.close();
    file.remove();
    Fail(path, error.isEmpty() ? "the compression failed" : error.toStdString());
}

struct Reader::Impl
{
    explicit Impl(const QString& path) : file(path), header(ReadHeader(file)) {}

    QFile file;
    const Header header;
    Tone tone;
    // Per plane, the bits of the base's rows kept aside while reading (FLAG_FLIPPED_ROWS).
    std::vector<std::vector<std::uint8_t>> kept;
};

Reader::Reader(const QString& path) : impl_(std::make_unique<Impl>(path))
{
    const Header& header = impl_->header;
    const PixFmtDescription* d = Describe(header.format);
    Tone& tone = impl_->tone;
    if ((header.flags & ~(FLAG_FLIPPED_ROWS | FLAG_DIFFERENCES)) != 0 || (header.flags != 0 && header.base == 0))
        Fail(path, "damaged");
    if (header.tone != 0) {
        tone.pixel = header.tone;
        if (header.base == 0 || d->GetPlaneCount() != 1 || tone.pixel != std::size_t(d->GetBytesPerPixel(0)) ||
            (tone.pixel != 1 && tone.pixel != 3 && tone.pixel != 4))
            Fail(path, "damaged");
        tone.uniform = true;
        for (std::size_t c = 0; c < tone.pixel; ++c) {
            if (impl_->file.read(reinterpret_cast<char*>(tone.table[c]), Tone::LEVELS) != qint64(Tone::LEVELS))
                Fail(path, "cut short");
            tone.uniform = tone.uniform && std::memcmp(tone.table[c], tone.table[0], Tone::LEVELS) == 0;
        }
    }
    for (int p = 0; (header.flags & FLAG_FLIPPED_ROWS) != 0 && p < d->GetPlaneCount(); ++p) {
        const int count = d->GetPlanHeight(int(header.height), p);
        if (KeptBytes(count) > std::size_t(std::max<qint64>(0, impl_->file.bytesAvailable())))
            Fail(path, "cut short");
        std::vector<std::uint8_t>& bits = impl_->kept.emplace_back(KeptBytes(count));
        if (impl_->file.read(reinterpret_cast<char*>(bits.data()), qint64(bits.size())) != qint64(bits.size()))
            Fail(path, "cut short");
        // Only a row of the upper half is taken by one rebuilt after it.
        for (int r = 0; r < int(bits.size()) * 8; ++r) {
            if ((bits[std::size_t(r) / 8] >> (r % 8) & 1) != 0 && 2 * r >= count - 1)
                Fail(path, "damaged");
        }
    }
}

Reader::~Reader() = default;
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;

Info Reader::GetInfo() const
{
    const Header& header = impl_->header;
    return {PixFmt(header.format), Conf::FrameInfo(header.width, header.height), header.base};
}

void Reader::ReadOnto(Proc::IDataVideo& frame)
{
    QFile& file = impl_->file;
    const Header& header = impl_->header;
    const Tone& tone = impl_->tone;
    const QString path = file.fileName();
    const PixFmtDescription* d = Describe(header.format);
    if (header.format != frame.GetPixFmt() || header.width != frame.GetFrameInfo().width ||
        header.height != frame.GetFrameInfo().height)
        Fail(path, "another pixel format or size than its state's");
    const std::unique_ptr<ZSTD_DCtx, FreeDecompressor> context(ZSTD_createDCtx());
    if (!context)
        Fail(path, "not enough memory");
    // A chunk holds whole rows: at most CHUNK_BYTES and the largest row's bytes.
    std::size_t most = 0;
    for (int p = 0; p < d->GetPlaneCount(); ++p) {
        const std::size_t bytes = Rows(frame, *d, p).bytes;
        most = std::max(most, 1 + SparseMapBytes(bytes) + bytes);
    }
    most += CHUNK_BYTES;
    std::vector<std::uint8_t> chunk;
    std::vector<char> packedChunk;
    std::size_t at = 0;
    // The next `bytes` of the rows, in the chunk at hand or in the next one.
    const auto take = [&](std::size_t bytes) -> const std::uint8_t* {
        // A sparse row with no block takes nothing, also at a chunk's end.
        if (at == chunk.size() && bytes != 0) {
            std::uint32_t size = 0;
            if (file.read(reinterpret_cast<char*>(&size), sizeof(size)) != qint64(sizeof(size)))
                Fail(path, "cut short");
            if (size > ZSTD_compressBound(most))
                Fail(path, "damaged");
            packedChunk.resize(size);
            if (file.read(packedChunk.data(), qint64(size)) != qint64(size))
                Fail(path, "cut short");
            const unsigned long long content = ZSTD_getFrameContentSize(packedChunk.data(), size);
            if (content == ZSTD_CONTENTSIZE_UNKNOWN || content == ZSTD_CONTENTSIZE_ERROR || content == 0 ||
                content > most)
                Fail(path, "damaged");
            chunk.resize(std::size_t(content));
            const std::size_t made =
                ZSTD_decompressDCtx(context.get(), chunk.data(), chunk.size(), packedChunk.data(), size);
            if (ZSTD_isError(made))
                Fail(path, ZSTD_getErrorName(made));
            if (made != chunk.size())
                Fail(path, "damaged");
            at = 0;
        }
        // The writer ends a chunk between rows.
        if (bytes > chunk.size() - at)
            Fail(path, "damaged");
        at += bytes;
        return chunk.data() + at - bytes;
    };
    std::vector<std::uint8_t> residuals, baseRow, baseUp, predicted, predictedUp;
    for (int p = 0; p < d->GetPlaneCount(); ++p) {
        const Proc::PlaneWritable plane = frame.GetPlane(p);
        const Rows rows(frame, *d, p);
        const auto row = [&](int y) {
            return plane.GetData() + std::ptrdiff_t(plane.GetPitch()) * y;
        };
        if (header.base == 0) {
            for (int y = 0; y < rows.count; ++y)
                Restore(row(y), take(rows.bytes), y > 0 ? row(y - 1) : nullptr, rows.bytes);
            continue;
        }
        // The frame holds the base's rows until each is rebuilt; the base's row above a rebuilt
        // one is kept aside, and a row the base holds unchanged costs nothing. A row of the lower
        // half taken from the upper one finds it in `aside`, kept there before it was rebuilt.
        residuals.resize(rows.bytes);
        baseRow.resize(rows.bytes);
        baseUp.resize(rows.bytes);
        const std::size_t pixel = std::size_t(d->GetBytesPerPixel(p));
        const bool flipped = (header.flags & FLAG_FLIPPED_ROWS) != 0;
        const bool alone = (header.flags & FLAG_DIFFERENCES) != 0;
        const std::vector<std::uint8_t>* kept = flipped ? &impl_->kept[std::size_t(p)] : nullptr;
        const auto keeps = [kept](int y) {
            return kept && (((*kept)[std::size_t(y) / 8] >> (y % 8)) & 1) != 0;
        };
        std::vector<std::int32_t> places;
        if (kept)
            places.assign(std::size_t(rows.count), -1);
        std::int32_t keptRows = 0;
        for (int y = 0; kept && y < rows.count; ++y)
            places[std::size_t(y)] = keeps(y) ? keptRows++ : -1;
        std::vector<std::uint8_t> aside(rows.bytes * std::size_t(keptRows));
        // The base's row y from the other half through y's kind, when it is no longer in the frame.
        const auto from = [&](int y) -> const std::uint8_t* {
            const int r = rows.count - 1 - y;
            if (r > y)
                return row(r);
            if (r == y)
                return baseRow.data();
            if (places[std::size_t(r)] < 0)
                Fail(path, "damaged");
            return aside.data() + rows.bytes * std::size_t(places[std::size_t(r)]);
        };
        // The base's row above through the tables, when `predictedUp` or the frame's row above
        // holds it already.
        int predictedOf = -1;
        bool upToned = false;
        bool upSame = true;
        for (int y = 0; y < rows.count; ++y) {
            if (kept && places[std::size_t(y)] >= 0)
                std::memcpy(aside.data() + rows.bytes * std::size_t(places[std::size_t(y)]), row(y), rows.bytes);
            std::uint8_t kind = *take(1);
            if (kind == ROW_SAME) {
                upSame = true;
                upToned = false;
                continue;
            }
            const bool toned = p == 0 && tone.pixel != 0;
            const bool pixels = pixel != 0 && rows.bytes % pixel == 0;
            if (kind != ROW_CHANGED && kind != ROW_SPARSE && (kind != ROW_TONED || !toned) &&
                (kind != ROW_MIRRORED || !pixels) && (kind != ROW_FLIPPED || !flipped) &&
                (kind != ROW_TURNED || !flipped || !pixels))
                Fail(path, "damaged");
            // The row's residuals, where they are in the chunk or put together.
            const std::uint8_t* changes = kind == ROW_CHANGED ? take(rows.bytes) : nullptr;
            if (kind == ROW_SPARSE) {
                const std::size_t mapBytes = SparseMapBytes(rows.bytes);
                const std::uint8_t* map = take(mapBytes);
                std::size_t packedBytes = 0;
                const auto blocks = [map, mapBytes](const auto& each) {
                    for (std::size_t byte = 0; byte < mapBytes; ++byte) {
                        for (unsigned bits = map[byte]; bits != 0; bits &= bits - 1)
                            each((byte * 8 + std::size_t(__builtin_ctz(bits))) * SPARSE_BLOCK);
                    }
                };
                blocks([&](std::size_t from) {
                    if (from >= rows.bytes)
                        Fail(path, "damaged");
                    packedBytes += std::min(SPARSE_BLOCK, rows.bytes - from);
                });
                // The blocks come one after another, in the map's chunk (the writer ends a
                // chunk between rows): the map must not be read once the next chunk is taken.
                if (packedBytes > chunk.size() - at)
                    Fail(path, "damaged");
                const std::uint8_t* next = take(packedBytes);
                std::fill(residuals.begin(), residuals.end(), std::uint8_t(0));
                blocks([&](std::size_t to) {
                    const std::size_t size = std::min(SPARSE_BLOCK, rows.bytes - to);
                    std::memcpy(residuals.data() + to, next, size);
                    next += size;
                });
                changes = residuals.data();
                kind = ROW_CHANGED;
            }
            const std::uint8_t* up = y > 0 ? row(y - 1) : nullptr;
            const std::uint8_t* below = upSame ? up : baseUp.data();
            // A difference from the base's row alone is added where that row is: no row below
            // needs it.
            const bool inPlace = alone && kind == ROW_CHANGED && !toned;
            const std::uint8_t* base = inPlace ? row(y) : baseRow.data();
            if (!inPlace)
                std::memcpy(baseRow.data(), row(y), rows.bytes);
            bool nowToned = false;
            if (kind == ROW_MIRRORED) {
                Mirror(base, rows.bytes, pixel, row(y));
            } else if (kind == ROW_FLIPPED) {
                std::memcpy(row(y), from(y), rows.bytes);
            } else if (kind == ROW_TURNED) {
                Mirror(from(y), rows.bytes, pixel, row(y));
            } else if (kind == ROW_TONED) {
                tone.Apply(base, rows.bytes, row(y));
                nowToned = true;
            } else if (toned) {
                predicted.resize(rows.bytes);
                predictedUp.resize(rows.bytes);
                // The row above was rebuilt through the tables alone, or its prediction made.
                const std::uint8_t* predictedBelow = upToned ? up : nullptr;
                if (!predictedBelow && below && predictedOf == y - 1) {
                    std::swap(predicted, predictedUp);
                    predictedBelow = predictedUp.data();
                } else if (!predictedBelow && below) {
                    tone.Apply(below, rows.bytes, predictedUp.data());
                    predictedBelow = predictedUp.data();
                }
                tone.Apply(base, rows.bytes, predicted.data());
                predictedOf = y;
                Restore(row(y), changes, alone ? nullptr : up, predicted.data(), predictedBelow, rows.bytes);
            } else {
                Restore(row(y), changes, alone ? nullptr : up, base, below, rows.bytes);
            }
            std::swap(baseRow, baseUp);
            upSame = false;
            upToned = nowToned;
        }
    }
    // The chunks end where the pixels do, and the file with them.
    if (at != chunk.size() || !file.atEnd())
        Fail(path, "longer than its pixels");
}

boost::intrusive_ptr<Proc::IDataVideo> Read(const QString& path, const EffectRunner& frames, PixFmt format,
                                            const BaseSource& base)
{
    Reader reader(path);
    const Info info = reader.GetInfo();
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
    reader.ReadOnto(*frame);
    return frame;
}

} // namespace Zantro::PictureCore::Internal::StateSpill
