#pragma once

// Rows of 8-bit samples through one 256-entry table per byte of a pixel: byte i of a row goes
// through tables[i % pixel], pixel being 1, 3 or 4 (1: one table for every byte). `out` may be
// `row` itself. The functions of Proc take the fastest path the processor has; those of
// Proc::Scalar and Proc::Wide are the two paths themselves, which give the same bytes.

#include <cstddef>
#include <cstdint>

namespace Zantro::Proc {

using ByteTable = std::uint8_t[256];

// `row` through the tables into `out`.
void ApplyByteTables(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     std::uint8_t* out);
// Whether `row` through the tables is `expected`, in one pass and without writing.
bool ByteTablesMatch(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     const std::uint8_t* expected);

// `rows` rows of `bytes` bytes, `in` and `out` each a stride apart (`out` may be `in`), through
// the tables as ApplyByteTables takes them, stripes of rows shared among threads.
void ApplyByteTablesToRows(const ByteTable* tables, std::size_t pixel, const std::uint8_t* in, std::ptrdiff_t inStride,
                           std::uint8_t* out, std::ptrdiff_t outStride, int rows, std::size_t bytes);

namespace Scalar {

void ApplyByteTables(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     std::uint8_t* out);
bool ByteTablesMatch(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     const std::uint8_t* expected);

} // namespace Scalar

// Sixty-four bytes at a time through tables held in registers (AVX-512 VBMI): only where
// Available().
namespace Wide {

bool Available();
void ApplyByteTables(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     std::uint8_t* out);
bool ByteTablesMatch(const ByteTable* tables, std::size_t pixel, const std::uint8_t* row, std::size_t bytes,
                     const std::uint8_t* expected);

} // namespace Wide

} // namespace Zantro::Proc
