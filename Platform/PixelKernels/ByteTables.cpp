#include "ByteTables.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BYTE_TABLES_VBMI
#endif

namespace Zantro::Proc {

namespace {

// From byte `from` on (the start of a pixel), each byte through its table: into `out`, or
// (CHECK) eight bytes at a time, whether `expected` holds what would be written.
template <std::size_t PIXEL, bool CHECK>
bool RunScalar(const ByteTable* tables, const std::uint8_t* row, std::size_t from, std::size_t bytes, std::uint8_t* out,
               const std::uint8_t* expected)
{
    std::size_t i = from;
    if constexpr (!CHECK) {
        // A pixel at a time: about the library's own lookup speed, where packing eight bytes
        // into a word costs half as much again.
        for (; i + PIXEL <= bytes; i += PIXEL)
            for (std::size_t c = 0; c < PIXEL; ++c)
                out[i + c] = tables[c][row[i + c]];
    } else {
        // Eight bytes compared at once.
        for (; i + 8 <= bytes; i += 8) {
            std::uint64_t in = 0, result = 0;
            std::memcpy(&in, row + i, sizeof(in));
            for (std::size_t k = 0; k < 8; ++k)
                result |= std::uint64_t(tables[(i + k) % PIXEL][(in >> (8 * k)) & 0xFF]) << (8 * k);
            if (std::memcmp(expected + i, &result, sizeof(result)) != 0)
                return false;
        }
    }
    for (; i < bytes; ++i) {
        const std::uint8_t result = tables[i % PIXEL][row[i]];
        if (CHECK && expected[i] != result)
            return false;
        if (!CHECK)
            out[i] = result;
    }
    return true;
}

template <bool CHECK>
bool ScalarRow(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t from, std::size_t bytes,
               std::uint8_t* out, const std::uint8_t* expected)
{
    return pixel == 1   ? RunScalar<1, CHECK>(tables, row, from, bytes, out, expected)
           : pixel == 3 ? RunScalar<3, CHECK>(tables, row, from, bytes, out, expected)
                        : RunScalar<4, CHECK>(tables, row, from, bytes, out, expected);
}

#ifdef BYTE_TABLES_VBMI
// 64 levels through a table in four registers: the low half of its levels, the high half,
// then the one the levels' top bits pick.
inline __attribute__((always_inline, target("avx512f,avx512bw,avx512vbmi"))) __m512i Lookup(const __m512i* quarters,
                                                                                            __m512i levels)
{
    const __m512i low = _mm512_permutex2var_epi8(quarters[0], levels, quarters[1]);
    const __m512i high = _mm512_permutex2var_epi8(quarters[2], levels, quarters[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(levels), low, high);
}

// A row in about the time it takes to read it. Runs of PIXEL vectors for 3-byte pixels, so
// that each run starts on a pixel; the bytes done, or `same` false once CHECK finds a byte
// that differs.
template <std::size_t PIXEL, bool CHECK>
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) std::size_t
RunWide(const ByteTable* tables, const std::uint8_t* row, std::size_t bytes, std::uint8_t* out,
        const std::uint8_t* expected, bool& same)
{
    constexpr std::size_t RUN = PIXEL == 3 ? 3 : 1;
    __m512i quarters[PIXEL][4];
    for (std::size_t c = 0; c < PIXEL; ++c) {
        for (std::size_t q = 0; q < 4; ++q)
            quarters[c][q] = _mm512_loadu_si512(tables[c] + 64 * q);
    }
    // The lanes of vector v of a run that take table c.
    __mmask64 lanes[RUN][PIXEL];
    for (std::size_t v = 0; v < RUN; ++v) {
        for (std::size_t c = 0; c < PIXEL; ++c) {
            lanes[v][c] = 0;
            for (std::size_t j = 0; j < 64; ++j)
                lanes[v][c] |= __mmask64((v * 64 + j) % PIXEL == c) << j;
        }
    }
    std::size_t i = 0;
    for (; i + 64 * RUN <= bytes; i += 64 * RUN) {
        for (std::size_t v = 0; v < RUN; ++v) {
            const __m512i levels = _mm512_loadu_si512(row + i + 64 * v);
            __m512i result = Lookup(quarters[0], levels);
            for (std::size_t c = 1; c < PIXEL; ++c)
                result = _mm512_mask_blend_epi8(lanes[v][c], result, Lookup(quarters[c], levels));
            if (CHECK) {
                if (_mm512_cmpneq_epi8_mask(result, _mm512_loadu_si512(expected + i + 64 * v)) != 0) {
                    same = false;
                    return i;
                }
            } else {
                _mm512_storeu_si512(out + i + 64 * v, result);
            }
        }
    }
    return i;
}
#endif

template <bool CHECK>
bool WideRow(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes, std::uint8_t* out,
             const std::uint8_t* expected)
{
    std::size_t done = 0;
#ifdef BYTE_TABLES_VBMI
    bool same = true;
    done = pixel == 1   ? RunWide<1, CHECK>(tables, row, bytes, out, expected, same)
           : pixel == 3 ? RunWide<3, CHECK>(tables, row, bytes, out, expected, same)
                        : RunWide<4, CHECK>(tables, row, bytes, out, expected, same);
    if (!same)
        return false;
#endif
    return ScalarRow<CHECK>(tables, pixel, row, done, bytes, out, expected);
}

} // namespace

void ApplyByteTables(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     std::uint8_t* out)
{
    if (Wide::Available())
        Wide::ApplyByteTables(tables, pixel, row, bytes, out);
    else
        Scalar::ApplyByteTables(tables, pixel, row, bytes, out);
}

bool ByteTablesMatch(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     const std::uint8_t* expected)
{
    return Wide::Available() ? Wide::ByteTablesMatch(tables, pixel, row, bytes, expected)
                             : Scalar::ByteTablesMatch(tables, pixel, row, bytes, expected);
}

void ApplyByteTablesToRows(const ByteTable* tables, std::size_t pixel, const std::uint8_t* in, std::ptrdiff_t inStride,
                           std::uint8_t* out, std::ptrdiff_t outStride, int rows, std::size_t bytes)
{
    // Stripes of about 64 K pixels, as OpenCV's own lookup takes them.
    cv::parallel_for_(
        cv::Range(0, rows),
        [&](const cv::Range& range) {
            for (int y = range.start; y < range.end; ++y)
                ApplyByteTables(tables, pixel, in + inStride * y, bytes, out + outStride * y);
        },
        std::max(1.0, double(std::size_t(rows) * bytes / std::max<std::size_t>(pixel, 1) >> 16)));
}

namespace Scalar {

void ApplyByteTables(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     std::uint8_t* out)
{
    ScalarRow<false>(tables, pixel, row, 0, bytes, out, nullptr);
}

bool ByteTablesMatch(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     const std::uint8_t* expected)
{
    return ScalarRow<true>(tables, pixel, row, 0, bytes, nullptr, expected);
}

} // namespace Scalar

namespace Wide {

bool Available()
{
#ifdef BYTE_TABLES_VBMI
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
#else
    return false;
#endif
}

void ApplyByteTables(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     std::uint8_t* out)
{
    WideRow<false>(tables, pixel, row, bytes, out, nullptr);
}

bool ByteTablesMatch(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     const std::uint8_t* expected)
{
    return WideRow<true>(tables, pixel, row, bytes, nullptr, expected);
}

} // namespace Wide

} // namespace Zantro::Proc
