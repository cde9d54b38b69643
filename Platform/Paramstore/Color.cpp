/*
 * Converts between colours and packed 32-bit pixels, and derives luma. Byte counts from the lowest
 * eight bits, so each decoder only lists the byte positions of red, green, blue and alpha.
 */
#include "Color.h"

namespace Zantro {

namespace {

std::uint8_t Byte(std::uint32_t pixel, int index)
{
    return static_cast<std::uint8_t>(pixel >> (8 * index));
}

std::uint8_t Alpha(Color::Opacity opacity)
{
    return opacity == Color::OPAQUE ? 255 : 0;
}

} // namespace

Color Color::White(Opacity opacity)
{
    return Color(255, 255, 255, Alpha(opacity));
}

Color Color::Black(Opacity opacity)
{
    return Color(0, 0, 0, Alpha(opacity));
}

Color Color::FromRGBA(std::uint32_t p)
{
    return Color(Byte(p, 0), Byte(p, 1), Byte(p, 2), Byte(p, 3));
}

// The inverse of rgba(): 0xFF112233 gives red 0x11, green 0x22, blue 0x33, alpha 0xFF.
Color Color::FromBGRA(std::uint32_t p)
{
    return Color(Byte(p, 2), Byte(p, 1), Byte(p, 0), Byte(p, 3));
}

Color Color::FromARGB(std::uint32_t p)
{
    return Color(Byte(p, 1), Byte(p, 2), Byte(p, 3), Byte(p, 0));
}

Color Color::FromABGR(std::uint32_t p)
{
    return Color(Byte(p, 3), Byte(p, 2), Byte(p, 1), Byte(p, 0));
}

std::uint32_t Color::rgba() const
{
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}

std::uint8_t Color::y() const
{
    // The weights add up to 1000, so white gives 255500 / 1000 = 255 and the cast cannot overflow.
    return static_cast<std::uint8_t>((299 * r + 587 * g + 114 * b + 500) / 1000);
}

} // namespace Zantro
