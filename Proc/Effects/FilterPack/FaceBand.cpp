/*
 * Cuts the band around a face outline into quadrilaterals and finds, for a pixel of one, the
 * position it is sampled from so that outer content moves inwards. BuildFaceBand makes the
 * quadrilaterals in frame coordinates; PrepareQuad must then run on each before a lookup, since
 * the inverse map reads the coefficients it fills in. A lookup tests the pixel by areas, inverts
 * the bilinear map to (u, v), bends v by a power and maps forward again. FaceBandSource does this
 * for one pixel and FaceBandRow for a row, both through SourceInside, so their results agree.
 */
#include "FaceBand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Zantro::Proc {

namespace {

using Point = Geometry::Point<int>;

constexpr double kOutwardScale = 0.15;
constexpr double kInwardScale = -0.2;
constexpr double kBandExponent = 0.35;
constexpr double kTolerance = 1e-5;
// Corrections of a displaced point before it is clamped into the frame.
constexpr int kCorrections = 4;

// The arguments are widened to 64 bits before the products; a difference written in the call is
// still taken in int.
std::int64_t Cross(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by)
{
    return ax * by - bx * ay;
}

// The far edges count as inside, x == width and y == height included, which matches the clamp in
// DisplaceRun.
bool Inside(const Point& p, int width, int height)
{
    return p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height;
}

// The run's points moved along their rays from the centre by scale, weighted most at the
// middle of the run; a point that would leave the frame lands on the edge it crossed.
std::vector<Point> DisplaceRun(const std::vector<Point>& run, const Point& c, double scale, int width, int height)
{
    const std::size_t m = run.size();
    const double a = double(m / 2 + 1);
    std::vector<Point> out;
    out.reserve(m);
    for (std::size_t i = 0; i < m; ++i) {
        // b rises from 1/a at the first point to 1 at the middle, and a point whose b equals 1/a
        // has its weight halved. With m = 5, a is 3 and the weights w are 1/6, 2/3, 1, 2/3, 1/6;
        // with m = 4 the last point keeps 2/3. b never reaches 0, so the division by it further
        // down is defined.
        const double b = 1 - std::abs(a - double(i + 1)) / a;
        const double w = std::abs(b - 1 / a) < kTolerance ? b / 2 : b;
        const Point& q = run[i];
        const auto displaced = [&](double f) {
            const double h = 1 + f * w;
            return Point(c.x + int(std::trunc(double(q.x - c.x) * h)), c.y + int(std::trunc(double(q.y - c.y) * h)));
        };
        double f = scale;
        Point p = displaced(f);
        for (int round = 0; round < kCorrections && !Inside(p, width, height); ++round) {
            double target, cc, pc;
            // x is corrected first; a point that is also beyond the top or bottom edge gets its y
            // corrected in the next round.
            if (p.x < 0 || p.x > width) {
                target = p.x < 0 ? 0 : width;
                cc = c.x;
                pc = q.x;
            } else {
                target = p.y < 0 ? 0 : height;
                cc = c.y;
                pc = q.y;
            }
            // On the centre's own column or row no scale can bring the point to the edge, and the
            // division would be by zero; the clamp below settles it.
            if (pc == cc)
                break;
            // Solves cc + (pc - cc)(1 + f b) = target for f. With cc = 100, pc = 190, width 200
            // and w = b = 1, the scale 0.15 gives x = 203; f then becomes 1/9 and x comes back to
            // about 200.
            f = ((target - cc) / (pc - cc) - 1) / b;
            p = displaced(f);
        }
        // Truncation can leave the point a pixel beyond its edge, and a centre outside the
        // frame can make the two corrections undo each other.
        p.x = std::clamp(p.x, 0, width);
        p.y = std::clamp(p.y, 0, height);
        out.push_back(p);
    }
    return out;
}

void SetBox(QuadRegion& quad)
{
    quad.minX = quad.maxX = quad.p[0].x;
    quad.minY = quad.maxY = quad.p[0].y;
    for (const Point& p : quad.p) {
        quad.minX = std::min(quad.minX, p.x);
        quad.maxX = std::max(quad.maxX, p.x);
        quad.minY = std::min(quad.minY, p.y);
        quad.maxY = std::max(quad.maxY, p.y);
    }
}

void AddRun(const std::vector<Point>& run, const Point& c, int width, int height, std::vector<QuadRegion>& regions)
{
    const std::size_t m = run.size();
    if (m < 3)
        return;
    const std::vector<Point> outer = DisplaceRun(run, c, kOutwardScale, width, height);
    const std::vector<Point> inner = DisplaceRun(run, c, kInwardScale, width, height);
    // Earlier runs have already left quadrilaterals in the vector. An index stays valid when
    // push_back reallocates, which a reference would not.
    const std::size_t first = regions.size();
    for (std::size_t e = 0; e + 1 < m; ++e) {
        QuadRegion quad;
        quad.p[0] = inner[e];
        quad.p[1] = inner[e + 1];
        quad.p[2] = outer[e];
        quad.p[3] = outer[e + 1];
        quad.area = QuadArea(quad);
        SetBox(quad);
        regions.push_back(quad);
    }
    // The band closes onto the outline at both ends of the run; the boxes stay as they were.
    regions[first].p[2] = run.front();
    // IsInsideQuad compares against the stored area, so the area has to follow a moved corner.
    regions[first].area = QuadArea(regions[first]);
    regions.back().p[3] = run.back();
    regions.back().area = QuadArea(regions.back());
}

void AddRuns(const std::vector<Point>& outline, std::size_t from, std::size_t to, const Point& c, int width, int height,
             std::vector<QuadRegion>& regions)
{
    std::vector<Point> run;
    for (std::size_t i = from; i <= to; ++i) {
        if (Inside(outline[i], width, height)) {
            run.push_back(outline[i]);
            continue;
        }
        // A point outside the frame ends the run and belongs to none; AddRun drops the empty or
        // short runs this leaves.
        AddRun(run, c, width, height, regions);
        run.clear();
    }
    AddRun(run, c, width, height, regions);
}

bool InRange(double t)
{
    return (std::abs(t) < kTolerance || t > 0) && (std::abs(t - 1) < kTolerance || t < 1);
}

// Squared distance of t beyond [0, 1], 0 within the tolerance. Inverse uses it to pick the nearer
// of two roots when neither is in range.
double Penalty(double t)
{
    if (t + kTolerance < 0)
        return t * t;
    if (t - kTolerance > 1)
        return (t - 1) * (t - 1);
    return 0;
}

// 2.5 becomes 3 and -2.5 becomes -3.
double RoundHalfAway(double value)
{
    return std::trunc(value >= 0 ? value + 0.5 : value - 0.5);
}

// InverseBilinear, inlined into the row loop.
inline bool Inverse(const QuadRegion& q, double x, double y, double& u, double& v)
{
    const double k0 = double(q.k[0]), k1 = double(q.k[1]), k2 = double(q.k[2]), k3 = double(q.k[3]);
    const double k4 = double(q.k[4]), k5 = double(q.k[5]), k6 = double(q.k[6]), k7 = double(q.k[7]);
    const double X = x - q.p[0].x;
    const double Y = y - q.p[0].y;
    // With X = k3 u + k2 v + k6 uv and Y = k5 u + k4 v + k7 uv, this combination cancels uv and
    // leaves f = k0 u - k1 v. A zero k0 therefore gives v at once and a zero k1 gives u; otherwise
    // u = (f + k1 v) / k0.
    const double f = k7 * X - k6 * Y;
    if (q.k[0] == 0 && q.k[1] == 0) {
        const double d = k3 * k4 - k2 * k5;
        u = (X * k4 - Y * k2) / d;
        v = (k3 * Y - X * k5) / d;
    } else if (q.k[0] == 0) {
        u = (X * k1 + k2 * f) / (k3 * k1 - k6 * f);
        v = -f / k1;
    } else if (q.k[1] == 0) {
        u = f / k0;
        v = (Y * k0 - k5 * f) / (k7 * f + k4 * k0);
    } else {
        // Products of coordinates reach 10^11 on large faces and their squares 10^22: doubles.
        const double A = k6 * f + k0 * k2 + k3 * k1;
        const double B = k1 * k6;
        const double C = k3 * f - k0 * X;
        // A negative discriminant gives NaN, which fails the range tests and the penalty
        // comparison, ends in the last branch and is reported as false.
        const double D = std::sqrt(A * A - 4 * B * C);
        const double vA = (D - A) / (2 * B);
        const double vB = (-A - D) / (2 * B);
        const double uA = (k1 / k0) * vA + f / k0;
        const double uB = (k1 / k0) * vB + f / k0;
        if (InRange(uA) && InRange(vA)) {
            u = uA;
            v = vA;
        } else if (InRange(uB) && InRange(vB)) {
            u = uB;
            v = vB;
        } else if (Penalty(uA) + Penalty(vA) < Penalty(uB) + Penalty(vB)) {
            u = uA;
            v = vA;
        } else {
            u = uB;
            v = vB;
        }
    }
    // A zero divisor in the branches above shows up here as infinity or NaN.
    return std::isfinite(u) && std::isfinite(v);
}

// FaceBandSource of a pixel in the quadrilateral, v raised to `exponent`.
std::pair<float, float> SourceInside(const QuadRegion& q, double exponent, int x, int y)
{
    const std::pair<float, float> own{float(x), float(y)};
    double u, v;
    if (!Inverse(q, x, y, u, v))
        return own;
    const double k2 = double(q.k[2]), k3 = double(q.k[3]), k4 = double(q.k[4]), k5 = double(q.k[5]);
    const double k6 = double(q.k[6]), k7 = double(q.k[7]);
    // v a little below 0 or above 1 within the tolerance: the power needs it in range.
    const double w = std::clamp(v, 0.0, 1.0);
    // 0 and 1 stay fixed, so the band's inner and outer edges do not move. At strength 1 the
    // exponent is 0.65 and v = 0.5 becomes about 0.64, a source further out.
    const double vp = std::pow(w, exponent);
    const double sx = q.p[0].x + k3 * u + k2 * vp + k6 * u * vp;
    const double sy = q.p[0].y + k5 * u + k4 * vp + k7 * u * vp;
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return own;
    return {float(RoundHalfAway(sx)), float(RoundHalfAway(sy))};
}

} // namespace

double QuadArea(const QuadRegion& q)
{
    const Point& p0 = q.p[0];
    const Point& p1 = q.p[1];
    const Point& p2 = q.p[2];
    const Point& p3 = q.p[3];
    return double(std::llabs(Cross(p0.x - p2.x, p0.y - p2.y, p1.x - p2.x, p1.y - p2.y))) / 2 +
           double(std::llabs(Cross(p3.x - p2.x, p3.y - p2.y, p1.x - p2.x, p1.y - p2.y))) / 2;
}

std::vector<QuadRegion> BuildFaceBand(const std::vector<Point>& outline, int width, int height)
{
    std::vector<QuadRegion> regions;
    const std::size_t n = outline.size();
    if (n == 0)
        return regions;
    int minX = outline[0].x, maxX = outline[0].x, minY = outline[0].y;
    for (const Point& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
    }
    // The top of the outline, not its middle: the jaw is pulled up towards the cheekbones.
    const Point c(minX + (maxX - minX) / 2, minY);
    // Both halves include point n / 2, so they meet there: 17 points inside the frame give two
    // runs of 9 and 16 quadrilaterals.
    AddRuns(outline, 0, n / 2, c, width, height, regions);
    AddRuns(outline, n / 2, n - 1, c, width, height, regions);
    return regions;
}

// A second call would shift the corners again. The box stays in frame coordinates, while lookups
// afterwards take x and y relative to (dx, dy).
void PrepareQuad(QuadRegion& q, int dx, int dy)
{
    for (Point& p : q.p) {
        p.x -= dx;
        p.y -= dy;
    }
    const Point& p0 = q.p[0];
    const Point& p1 = q.p[1];
    const Point& p2 = q.p[2];
    const Point& p3 = q.p[3];
    std::int64_t k6 = std::int64_t(p3.x) + p0.x - p2.x - p1.x;
    if (k6 == 0) {
        // p0 refers to this corner, so the coefficients below are computed for the nudged shape;
        // the area must follow it too.
        q.p[0].x += 1;
        k6 = 1;
        q.area = QuadArea(q);
    }
    q.k[0] = std::int64_t(p3.y - p2.y) * (p1.x - p0.x) - std::int64_t(p3.x - p2.x) * (p1.y - p0.y);
    q.k[1] = std::int64_t(p3.x - p1.x) * (p2.y - p0.y) - std::int64_t(p3.y - p1.y) * (p2.x - p0.x);
    q.k[2] = p2.x - p0.x;
    q.k[3] = p1.x - p0.x;
    q.k[4] = p2.y - p0.y;
    q.k[5] = p1.y - p0.y;
    q.k[6] = k6;
    q.k[7] = std::int64_t(p3.y) + p0.y - p2.y - p1.y;
}

bool IsInsideQuad(const QuadRegion& q, int x, int y)
{
    const auto triangle = [x, y](const Point& a, const Point& b) {
        return double(std::llabs(Cross(a.x - x, a.y - y, b.x - x, b.y - y))) / 2;
    };
    const double sum =
        triangle(q.p[0], q.p[1]) + triangle(q.p[0], q.p[2]) + triangle(q.p[2], q.p[3]) + triangle(q.p[3], q.p[1]);
    // For a 10 x 10 square the point (5, 5) gives 4 x 25 = 100, the area; (12, 5) gives 25 + 60 +
    // 25 + 10 = 120 and is outside.
    return std::abs(sum - q.area) < kTolerance;
}

bool InverseBilinear(const QuadRegion& q, double x, double y, double& u, double& v)
{
    return Inverse(q, x, y, u, v);
}

std::pair<float, float> FaceBandSource(const QuadRegion& q, double strength, int x, int y)
{
    if (!IsInsideQuad(q, x, y))
        return {float(x), float(y)};
    return SourceInside(q, 1 - kBandExponent * strength, x, y);
}

// The three output arrays need room for width entries, and the quadrilateral must have been
// through PrepareQuad.
void FaceBandRow(const QuadRegion& q, double strength, int y, int width, std::uint8_t* inside, float* columns,
                 float* rows)
{
    // The four cross products of IsInsideQuad, each linear in x along the row: c = c0 - x * slope.
    const Point* const edges[4][2] = {{&q.p[0], &q.p[1]}, {&q.p[0], &q.p[2]}, {&q.p[2], &q.p[3]}, {&q.p[3], &q.p[1]}};
    std::int64_t c0[4], slope[4];
    for (int i = 0; i < 4; ++i) {
        const Point& a = *edges[i][0];
        const Point& b = *edges[i][1];
        c0[i] = Cross(a.x, a.y - y, b.x, b.y - y);
        slope[i] = std::int64_t(b.y) - a.y;
    }
    const double exponent = 1 - kBandExponent * strength;
    for (int x = 0; x < width; ++x) {
        std::int64_t sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += std::llabs(c0[i] - slope[i] * x);
        // Each triangle's area is a whole number of halves: their sum is exact as IsInsideQuad's.
        inside[x] = std::abs(double(sum) / 2 - q.area) < kTolerance;
        const std::pair<float, float> source =
            inside[x] ? SourceInside(q, exponent, x, y) : std::pair<float, float>(float(x), float(y));
        columns[x] = source.first;
        rows[x] = source.second;
    }
}

} // namespace Zantro::Proc
