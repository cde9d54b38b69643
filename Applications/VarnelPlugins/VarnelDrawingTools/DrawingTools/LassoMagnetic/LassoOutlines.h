#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <QPoint>
#include <QPolygon>
#include <QSize>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace Zantro::Proc {
class IDataVideo;
}

// The geometry behind the magnetic lasso's outline set: splitting self-crossing outlines into
// simple loops, and merging overlapping ones, exactly with Boost.Geometry where they are simple
// rings, else by drawing them into a mask and tracing it back. Kept apart from the tool so that
// each step can be checked on its own data.
namespace Zantro::Varnel::VarnelDrawingTools::LassoOutlines {

struct PointLess
{
    bool operator()(const QPoint& a, const QPoint& b) const { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); }
};
// Points ordered by x, then y.
using PointSet = std::set<QPoint, PointLess>;

// A loop and its orientation flag (IsNegativeOrientation).
using Loop = std::pair<QPolygon, bool>;

struct Decomposition
{
    // The points where the outline crosses itself, by x then y.
    QPolygon crossings;
    // Loops of the given orientation first, then the larger bounding rectangles.
    std::vector<Loop> loops;
};

// Makes every point where two edges of the closed outline cross a vertex of it, in path order.
VARNELDRAWINGTOOLS_EXPORT void InsertCrossings(QPolygon& polygon);
// Splits the closed outline at its crossings into simple loops; zero-area loops are dropped.
VARNELDRAWINGTOOLS_EXPORT Decomposition Decompose(QPolygon polygon, bool negative);
// The points where edges of different closed outlines cross.
VARNELDRAWINGTOOLS_EXPORT PointSet CrossingsBetween(const std::vector<QPolygon>& outlines);

struct Outline
{
    QPolygon vertices;
    QPolygon anchors;
    bool minus = false;
};

// An 8-bit frame over the part of the image at `origin`; outside it the mask is black.
struct Mask
{
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    QPoint origin;
};

// Draws the outlines filled, in order, into an 8-bit mask of an image of `size`: white where the
// minus flag equals firstMinus, black otherwise. The frame covers only the outlines' bounds (and a
// black pixel around them). Appends their anchors to `anchors` and their vertices to `points`.
// With a transparency mask, an outline set lying only over fully transparent pixels gives none.
VARNELDRAWINGTOOLS_EXPORT Mask RasterizeOutlines(bool firstMinus, const std::vector<Outline>& outlines,
                                                 const QSize& size, QPolygon& anchors, PointSet& points,
                                                 const boost::intrusive_ptr<const Proc::IDataVideo>& transparencyMask);

// One contour-tree item: next, previous, first child and parent, -1 for none.
struct Hierarchy
{
    std::int32_t next = -1;
    std::int32_t previous = -1;
    std::int32_t firstChild = -1;
    std::int32_t parent = -1;
};

struct Contours
{
    std::vector<QPolygon> contours;
    std::vector<Hierarchy> hierarchy;
};

// Traces the non-zero regions of a mask with the engine's contour finder: every boundary pixel,
// in image coordinates, with the tree of outer contours, holes and islands.
VARNELDRAWINGTOOLS_EXPORT Contours FindContours(const Mask& mask);

// The contours level by level, outer ones with `minus` and holes with the opposite flag.
VARNELDRAWINGTOOLS_EXPORT std::vector<std::pair<int, bool>> WalkHierarchy(const std::vector<Hierarchy>& hierarchy,
                                                                          bool minus);

// Turns a traced pixel contour back into an outline: vertices near the points of `points` move
// onto them, sharp corners stay (and join `anchors`), everything else is dropped; the points of
// `anchors` that lie on its edges become vertices. Empty for a result under 3 pixels wide or high.
VARNELDRAWINGTOOLS_EXPORT QPolygon SnapContour(const QPolygon& contour, const PointSet& points, QPolygon& anchors);

struct Merged
{
    // Each loop with its minus flag: outer regions have firstMinus, holes the opposite.
    std::vector<Loop> loops;
    // The points whose loop vertices carry point buttons: loop i's are the first anchorCounts[i].
    QPolygon anchors;
    std::vector<int> anchorCounts;
};

// Overlapping outlines as one set of simple ones, clipped to the image: united and cut in order
// by Boost.Geometry, their vertices the outlines' own and their crossings. When one outline is not
// a simple ring (it crosses or touches itself, or has no area) they are drawn into one mask
// instead, traced and snapped back onto those points. No loops when the result is empty or lies
// only over fully transparent pixels.
VARNELDRAWINGTOOLS_EXPORT Merged MergeOutlines(bool firstMinus, const std::vector<Outline>& outlines, const QSize& size,
                                               const boost::intrusive_ptr<const Proc::IDataVideo>& transparencyMask);

} // namespace Zantro::Varnel::VarnelDrawingTools::LassoOutlines
