#pragma once

// The geometry of face thinning: the band along a face outline cut into quadrilaterals, and the
// bilinear map of one quadrilateral and its inverse.

#include <Paramstore/Geometry/Point.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace Zantro::Proc {

// One quadrilateral of the band: p0 inner start, p1 inner end, p2 outer start, p3 outer end.
// The bilinear map takes (u, v) of the unit square to p0 + u(p1 - p0) + v(p2 - p0) +
// uv(p0 + p3 - p1 - p2); u runs along the outline, v across the band from inside to outside.
struct QuadRegion
{
    using Point = Geometry::Point<int>;

    Point p[4];
    // Extent of the corners in frame coordinates, as built.
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Coefficients of the map. 64-bit: their products overflow 32 bits on large faces.
    std::int64_t k[8] = {};
    double area = 0;
};

// Half the absolute cross products of the triangles (p2, p0, p1) and (p2, p3, p1).
double QuadArea(const QuadRegion& quad);

// The quadrilaterals along the outline points inside a frame of width x height. The outline
// is split at its middle point into two halves, each cut into runs of points inside the frame;
// a run of m >= 3 points gives m - 1 quadrilaterals between its points pulled in by 20 % and
// pushed out by 15 % towards and from the outline's top centre, most at the run's middle.
std::vector<QuadRegion> BuildFaceBand(const std::vector<Geometry::Point<int>>& outline, int width, int height);

// Moves the corners by (-dx, -dy) and computes the coefficients; a quadrilateral whose
// k6 would be 0 gets p0 moved one pixel right, so that the quadratic of the inverse stays one.
void PrepareQuad(QuadRegion& quad, int dx, int dy);

// Whether the point lies in the quadrilateral: its four triangles with the corners add up to
// the area.
bool IsInsideQuad(const QuadRegion& quad, int x, int y);

// The (u, v) that the map takes to (x, y); false for a degenerate quadrilateral.
bool InverseBilinear(const QuadRegion& quad, double x, double y, double& u, double& v);

// The source position of a band pixel for the strength: v becomes v^(1 - 0.35 strength), which
// draws the outer content inwards; whole pixels. Pixels outside the quadrilateral, and those of
// a degenerate one, map onto themselves.
std::pair<float, float> FaceBandSource(const QuadRegion& quad, double strength, int x, int y);

// FaceBandSource of the pixels 0..width-1 of row y at once, bit for bit; inside[x] is 1 for a
// pixel in the quadrilateral and 0 for one outside, whose source is itself.
void FaceBandRow(const QuadRegion& quad, double strength, int y, int width, std::uint8_t* inside, float* columns,
                 float* rows);

} // namespace Zantro::Proc
