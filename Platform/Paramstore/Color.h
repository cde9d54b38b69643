#pragma once

#include <Paramstore/ParamstoreExport.h>

#include <cstdint>

namespace Zantro {

// An 8-bit red, green, blue, alpha colour.
struct PARAMSTORE_EXPORT Color
{
    enum Opacity
    {
        OPAQUE = 0,
        TRANSPARENT = 1,
    };

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {}

    static Color White(Opacity opacity = OPAQUE);
    static Color Black(Opacity opacity = OPAQUE);

    // Decoders of a packed 32-bit pixel read as one little-endian word from memory holding the
    // named byte order (FromRGBA: red is the first byte in memory).
    static Color FromRGBA(std::uint32_t pixel);
    static Color FromBGRA(std::uint32_t pixel);
    static Color FromARGB(std::uint32_t pixel);
    static Color FromABGR(std::uint32_t pixel);

    // 0xAARRGGBB, the layout of QRgb.
    std::uint32_t rgba() const;
    // BT.601 luma, rounded.
    std::uint8_t y() const;

    friend constexpr bool operator==(const Color& x, const Color& o)
    {
        return x.r == o.r && x.g == o.g && x.b == o.b && x.a == o.a;
    }
    friend constexpr bool operator!=(const Color& x, const Color& o) { return !(x == o); }
};

} // namespace Zantro
