#pragma once

// Walks over the pixels of planes: rows by each plane's own pitch, (row bytes / bytes per
// pixel) pixels a row, so the padding at the end of a row is never touched.

#include <ProcIface/Plane.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace Zantro::Proc {

// op(const std::uint8_t* source pixel, std::uint8_t* target pixel) for every pixel of source;
// target has at least source's rows and row bytes.
template <class Op>
void ForEachPixel(const PlaneReadOnly& source, const PlaneWritable& target, std::uint32_t bytesPerPixel, Op op)
{
    const std::uint32_t count = source.GetWidth() / bytesPerPixel;
    for (std::uint32_t y = 0; y < source.GetHeight(); ++y) {
        const std::uint8_t* s = source.GetOffsetPtr(0, y);
        std::uint8_t* t = target.GetOffsetPtr(0, y);
        for (std::uint32_t x = 0; x < count; ++x, s += bytesPerPixel, t += bytesPerPixel)
            op(s, t);
    }
}

// op(const std::uint8_t* pixel) for every pixel of plane.
template <class Op>
void ForEachPixel(const PlaneReadOnly& plane, std::uint32_t bytesPerPixel, Op op)
{
    const std::uint32_t count = plane.GetWidth() / bytesPerPixel;
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
        const std::uint8_t* p = plane.GetOffsetPtr(0, y);
        for (std::uint32_t x = 0; x < count; ++x, p += bytesPerPixel)
            op(p);
    }
}

using LevelTable = std::array<std::uint8_t, 256>;

inline LevelTable IdentityTable()
{
    LevelTable table{};
    for (int i = 0; i < 256; ++i)
        table[std::size_t(i)] = std::uint8_t(i);
    return table;
}

// table[v] = outer[table[v]] for every v.
inline void Compose(LevelTable& table, const LevelTable& outer)
{
    for (std::uint8_t& v : table)
        v = outer[v];
}

inline std::uint8_t ClampByte(double value)
{
    return std::uint8_t(value < 0.0 ? 0.0 : (value > 255.0 ? 255.0 : value));
}

inline std::uint8_t ClampByte(std::int64_t value)
{
    return std::uint8_t(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// Levels low .. high stretched over 0 .. 255, rounded; the identity when nothing lies between.
inline LevelTable StretchTable(int low, int high)
{
    LevelTable table = IdentityTable();
    if (low >= high)
        return table;
    for (int x = 0; x < 256; ++x)
        table[std::size_t(x)] = std::uint8_t(std::clamp(double(x - low) * 255 / (high - low), 0.0, 255.0) + 0.5);
    return table;
}

// Every level times factor, rounded and kept within 0 .. 255.
inline LevelTable ScaleTable(double factor)
{
    LevelTable table{};
    for (int i = 0; i < 256; ++i)
        table[std::size_t(i)] = ClampByte(std::int64_t(i * factor + 0.5));
    return table;
}

} // namespace Zantro::Proc
