#pragma once

namespace Zantro::Geometry {

// A plain point of the processing layer; contours and landmark lists are vectors of these.
template <class T>
struct Point
{
    T x{};
    T y{};

    constexpr Point() = default;
    constexpr Point(T px, T py) : x(px), y(py) {}

    friend constexpr bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(const Point& a, const Point& b) { return !(a == b); }
};

} // namespace Zantro::Geometry
