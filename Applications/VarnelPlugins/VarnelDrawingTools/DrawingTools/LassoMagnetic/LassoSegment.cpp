/*
 * Tests with 64-bit integer cross products whether two segments meet or a point lies on one,
 * rounding only the resulting crossing point to a pixel.
 */
#include "LassoSegment.h"

#include <QtGlobal>

#include <cstdint>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

using Wide = std::int64_t;

bool SameSide(Wide a, Wide b)
{
    // Zero means the end lies on the other line; it counts as neither side, so touching segments
    // pass as crossing.
    return a != 0 && b != 0 && (a < 0) == (b < 0);
}

bool Between(Wide value, Wide from, Wide extent)
{
    const Wide to = from + extent;
    return extent >= 0 ? from <= value && value <= to : to <= value && value <= from;
}

} // namespace

LassoSegment::LassoSegment(const QPoint& a, const QPoint& b) : start(a), dx(b.x() - a.x()), dy(b.y() - a.y()) {}

LassoSegment::Crossing LassoSegment::Intersection(const LassoSegment& other) const
{
    const Wide x = start.x(), y = start.y(), ox = other.start.x(), oy = other.start.y();
    const Wide sdx = dx, sdy = dy, odx = other.dx, ody = other.dy;
    // Parallel segments give no crossing, even when they overlap; past this test t0 - t1 cannot be
    // zero.
    if (sdx * ody == sdy * odx)
        return {};
    const Wide s0 = (x - ox) * sdy - (y - oy) * sdx;
    const Wide s1 = (x - ox - odx) * sdy - (y - oy - ody) * sdx;
    if (SameSide(s0, s1))
        return {};
    const Wide t0 = (ox - x) * ody - (oy - y) * odx;
    const Wide t1 = (ox - x - sdx) * ody - (oy - y - sdy) * odx;
    if (SameSide(t0, t1))
        return {};
    // For (0,0)-(4,4) against (0,4)-(4,0), t0 is -16 and t1 is 16, so u is 0.5 and the point is
    // (2,2).
    const double u = double(t0) / double(t0 - t1);
    return {true, QPoint(int(x + qRound64(double(sdx) * u)), int(y + qRound64(double(sdy) * u)))};
}

bool LassoSegment::Contains(const QPoint& p) const
{
    const Wide x = start.x(), y = start.y();
    // With zero length the products always match, and the range tests then accept only the start
    // point.
    return (x - p.x()) * Wide(dy) == (y - p.y()) * Wide(dx) && Between(p.x(), x, dx) && Between(p.y(), y, dy);
}

bool LassoSegment::IsEndpoint(const QPoint& p) const
{
    return p == start || p == start + QPoint(dx, dy);
}

} // namespace Zantro::Varnel::VarnelDrawingTools
