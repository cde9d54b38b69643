/*
 * Splits a self-crossing outline into loops and merges several plus and minus outlines into one
 * set of signed loops. Decompose first makes the crossings vertices through InsertCrossings, then
 * cuts the outline at repeated points. MergeOutlines works on exact polygons when the outlines are
 * simple rings; otherwise they are drawn into a mask, traced, given signs by nesting depth and
 * snapped back to known points. Both routes find crossings with the same sweep over edges and fill
 * one anchor list shared by the loops of a result.
 */
#include "LassoOutlines.h"

#include "LassoGeometry.h"
#include "LassoSegment.h"

#include <EffectParams/SettingsEffectDrawContours.h>
#include <EffectParams/SettingsEffectFindContours.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>
#include <Paramstore/Color.h>

#include <QRect>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/sort/pdqsort/pdqsort.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>

namespace Zantro::Varnel::VarnelDrawingTools::LassoOutlines {

namespace {

// Squares in 64 bits, since the square of a large pixel distance does not fit an int. Comparing
// squares orders points as the distances would, without rounding.
std::int64_t SquaredDistance(const QPoint& a, const QPoint& b)
{
    const std::int64_t x = std::int64_t(a.x()) - b.x(), y = std::int64_t(a.y()) - b.y();
    return x * x + y * y;
}

struct Edge
{
    // The outline it belongs to and its index there.
    int owner;
    // Numbering is up to the function that builds the edges: in InsertCrossings edge i ends at
    // vertex i, in CrossingsBetween and IsSimple edge i starts at vertex i. Neighbour tests depend
    // on it.
    int index;
    QPoint a;
    QPoint b;
    int minX;
    int maxX;
};

Edge MakeEdge(int owner, int index, const QPoint& a, const QPoint& b)
{
    return {owner, index, a, b, std::min(a.x(), b.x()), std::max(a.x(), b.x())};
}

// Calls meet(first, second) for every two edges whose bounding boxes touch (a shared end point
// is a crossing), by a sweep over x: outlines of many thousand vertices stay fast. A traced
// outline comes nearly sorted, which pattern-defeating quicksort takes in about linear time.
template <class Meet>
void ForEachTouchingPair(std::vector<Edge>& edges, const Meet& meet)
{
    // Reorders the caller's vector, so afterwards an edge is identified by its owner and index,
    // not its position. Callers that care which edge comes first must sort out the pair
    // themselves.
    boost::sort::pdqsort(edges.begin(), edges.end(), [](const Edge& e, const Edge& f) { return e.minX < f.minX; });
    for (std::size_t p = 0; p < edges.size(); ++p) {
        const Edge& e = edges[p];
        const int minY = std::min(e.a.y(), e.b.y()), maxY = std::max(e.a.y(), e.b.y());
        // Sorted by minX, the first edge starting right of e ends the scan for e. If e spans x 0
        // to 10, an edge starting at 10 is still paired and one starting at 11 stops the loop.
        for (std::size_t q = p + 1; q < edges.size() && edges[q].minX <= e.maxX; ++q) {
            const Edge& f = edges[q];
            if (std::max(f.a.y(), f.b.y()) < minY || std::min(f.a.y(), f.b.y()) > maxY)
                continue;
            meet(e, f);
        }
    }
}

std::vector<Geometry::Point<int>> ToPoints(const QPolygon& polygon)
{
    std::vector<Geometry::Point<int>> points;
    points.reserve(std::size_t(polygon.size()));
    for (const QPoint& p : polygon)
        points.push_back({p.x(), p.y()});
    return points;
}

void AppendUnlessLast(QPolygon& polygon, const QPoint& p)
{
    if (polygon.isEmpty() || polygon.last() != p)
        polygon.append(p);
}

// Inserts each anchor that lies inside an edge of the closed polygon into the first such edge,
// in anchor order. Pieces of a split edge lie on it, so the first edge of the result that holds
// an anchor is a piece of the first original edge that holds it: the anchors are looked up among
// the original edges (through a grid) and each edge's anchors sorted along it.
QPolygon InsertAnchorsOnEdges(const QPolygon& polygon, const QPolygon& anchors)
{
    const int count = polygon.size();
    if (count == 0 || anchors.isEmpty())
        return polygon;
    constexpr int CELL = 16;
    const auto cellOf = [](int v) {
        // Rounds down for negative values too: -1 and -16 give cell -1, -17 gives -2. Plain
        // division would put -1 into cell 0 together with 0 to 15.
        return v >= 0 ? v / CELL : -((-v + CELL - 1) / CELL);
    };
    const auto key = [](int cx, int cy) {
        // The unsigned cast keeps a negative cy in the low 32 bits; sign extension would otherwise
        // flip the bits that hold cx.
        return (std::int64_t(cx) << 32) ^ std::uint32_t(cy);
    };
    std::unordered_map<std::int64_t, std::vector<int>> grid;
    for (int j = 0; j < count; ++j) {
        const QPoint a = polygon[j], b = polygon[(j + 1) % count];
        // An edge is listed in each cell its bounding box covers. An anchor on the edge lies
        // inside that box, so looking up the anchor's own cell is enough to find the edge.
        for (int cx = cellOf(std::min(a.x(), b.x())); cx <= cellOf(std::max(a.x(), b.x())); ++cx)
            for (int cy = cellOf(std::min(a.y(), b.y())); cy <= cellOf(std::max(a.y(), b.y())); ++cy)
                grid[key(cx, cy)].push_back(j);
    }
    // Per edge: the split points so far, nearest its start first.
    std::vector<std::vector<QPoint>> inserted(static_cast<std::size_t>(count));
    for (const QPoint& c : anchors) {
        const auto cell = grid.find(key(cellOf(c.x()), cellOf(c.y())));
        if (cell == grid.end())
            continue;
        int first = -1;
        for (int j : cell->second)
            if ((first < 0 || j < first) && LassoSegment(polygon[j], polygon[(j + 1) % count]).Contains(c))
                first = j;
        if (first < 0)
            continue;
        const QPoint start = polygon[first], end = polygon[(first + 1) % count];
        auto& points = inserted[std::size_t(first)];
        // Points already present as an end or an earlier insertion are skipped, so the edge gains
        // no zero-length pieces.
        if (c == start || c == end || std::find(points.begin(), points.end(), c) != points.end())
            continue;
        // Keeps the list ordered from the edge's start. On an edge from (0,0) to (10,0), anchor
        // (7,0) followed by (3,0) gives 3 before 7, whatever the anchor order.
        const auto farther = std::find_if(points.begin(), points.end(), [&](const QPoint& p) {
            return SquaredDistance(p, start) > SquaredDistance(c, start);
        });
        points.insert(farther, c);
    }
    QPolygon result;
    result.reserve(count);
    for (int j = 0; j < count; ++j) {
        result.append(polygon[j]);
        for (const QPoint& p : inserted[std::size_t(j)])
            result.append(p);
    }
    return result;
}

} // namespace

// Makes the outline's crossings with itself real vertices, on both edges that meet, so that
// Decompose can recognise them as repeated points. An empty polygon yields no edges and stays as
// it is.
void InsertCrossings(QPolygon& polygon)
{
    const int n = polygon.size();
    const auto vertex = [&](int i) {
        return polygon[i % n];
    };
    // Edge i runs from vertex i - 1 to vertex i; edge n closes the outline.
    std::vector<Edge> edges;
    edges.reserve(std::size_t(n));
    for (int i = 1; i <= n; ++i)
        edges.push_back(MakeEdge(0, i, vertex(i - 1), vertex(i)));
    // (edge index, point): a point on the edge that is not one of its ends.
    std::vector<std::pair<int, QPoint>> records;
    ForEachTouchingPair(edges, [&](const Edge& e, const Edge& f) {
        // Always from the earlier edge, so that rounding does not depend on the sweep order.
        const Edge& first = e.index < f.index ? e : f;
        const Edge& second = e.index < f.index ? f : e;
        // Consecutive edges meet at their common vertex, which is no crossing. Edge 1 and the
        // closing edge n pass this test, but their shared vertex is an end of both and is rejected
        // by the end checks below.
        if (second.index - first.index < 2)
            return;
        const LassoSegment::Crossing crossing =
            LassoSegment(first.a, first.b).Intersection(LassoSegment(second.a, second.b));
        if (!crossing.found)
            return;
        // The two edges are checked separately: where a vertex of one edge touches the inside of
        // the other, just the other edge gets a new point.
        if (crossing.point != first.a && crossing.point != first.b)
            records.emplace_back(first.index, crossing.point);
        if (crossing.point != second.a && crossing.point != second.b)
            records.emplace_back(second.index, crossing.point);
    });
    const auto key = [&](const std::pair<int, QPoint>& r) {
        // Orders by edge, then by distance from the edge's start, which is the order the outline
        // passes the points. The coordinates break ties so that equal records become adjacent and
        // unique can remove them.
        return std::make_tuple(r.first, SquaredDistance(r.second, vertex(r.first - 1)), r.second.x(), r.second.y());
    };
    std::sort(records.begin(), records.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    records.erase(std::unique(records.begin(), records.end()), records.end());
    // A point of edge i belongs in front of vertex i, and the k points inserted before have
    // shifted that place by k. Two records on edge 1 and one on edge 3 go in at 1, 2 and 5.
    for (std::size_t k = 0; k < records.size(); ++k)
        polygon.insert(int(k) + records[k].first, records[k].second);
}

// An outline without repeated points comes back whole with the caller's sign. Once it is split,
// each loop's sign comes from its own orientation, and the caller's sign serves just to order the
// loops.
Decomposition Decompose(QPolygon polygon, bool negative)
{
    InsertCrossings(polygon);
    // The points the outline passes more than once, with their counts.
    std::vector<QPoint> sorted(polygon.begin(), polygon.end());
    boost::sort::pdqsort(sorted.begin(), sorted.end(), PointLess());
    std::map<QPoint, int, PointLess> counts;
    Decomposition result;
    for (auto it = sorted.begin(); it != sorted.end();) {
        const auto end = std::find_if(it, sorted.end(), [&](const QPoint& p) { return p != *it; });
        if (end - it > 1) {
            result.crossings.append(*it);
            // The points are visited in the map's own order, so each new key belongs at the end
            // and the hint saves the search.
            counts.emplace_hint(counts.end(), *it, int(end - it));
        }
        it = end;
    }
    if (result.crossings.isEmpty()) {
        result.loops.emplace_back(polygon, negative);
        return result;
    }
    std::deque<QPolygon> queue{polygon};
    while (!queue.empty()) {
        const QPolygon x = std::move(queue.front());
        queue.pop_front();
        int a = -1;
        for (int i = 0; i < x.size() && a < 0; ++i) {
            const auto found = counts.find(x[i]);
            if (found != counts.end() && found->second > 1)
                a = i;
        }
        if (a >= 0) {
            // Cuts out what lies between the first and last pass of the point. For A P B C P D, a
            // is 1 and b is 4, giving A P D and B C P. Both pieces keep P once, and the count, now
            // 1, prevents another cut there.
            const int b = x.lastIndexOf(x[a]);
            --counts[x[a]];
            queue.push_back(x.mid(0, a + 1) + x.mid(b + 1));
            queue.push_back(x.mid(a + 1, b - a));
        } else if (x.size() > 2) {
            // A zero sum means the piece encloses nothing on balance, such as a line run there and
            // back, and it has no orientation to take a sign from; it is dropped.
            const std::int64_t area = DoubledSignedArea(x);
            if (area != 0)
                result.loops.emplace_back(x, IsNegativeOrientation(area));
        }
    }
    // Loops with the caller's sign come first, and within one sign the larger bounding box leads.
    // Equal ones keep the order in which they were cut.
    std::stable_sort(result.loops.begin(), result.loops.end(), [negative](const Loop& a, const Loop& b) {
        if ((a.second == negative) != (b.second == negative))
            return a.second == negative;
        const QRect ra = a.first.boundingRect(), rb = b.first.boundingRect();
        return std::int64_t(ra.width()) * ra.height() > std::int64_t(rb.width()) * rb.height();
    });
    return result;
}

// Collects points where edges of different outlines meet; an outline's crossings with itself are
// ignored. Being a set, the result holds a shared point once, however many edges pass through it.
PointSet CrossingsBetween(const std::vector<QPolygon>& outlines)
{
    PointSet crossings;
    if (outlines.size() < 2)
        return crossings;
    // Edge k of an outline runs from vertex k to vertex k - 1; edge 0 closes it.
    std::vector<Edge> edges;
    for (int o = 0; o < int(outlines.size()); ++o) {
        const QPolygon& outline = outlines[std::size_t(o)];
        for (int k = 0; k < outline.size(); ++k)
            edges.push_back(MakeEdge(o, k, outline[k], outline[k == 0 ? outline.size() - 1 : k - 1]));
    }
    ForEachTouchingPair(edges, [&](const Edge& e, const Edge& f) {
        if (e.owner == f.owner)
            return;
        // Starting from the outline earlier in the list makes the rounded point independent of how
        // the sweep happened to order the pair.
        const Edge& first = e.owner < f.owner ? e : f;
        const Edge& second = e.owner < f.owner ? f : e;
        const LassoSegment::Crossing crossing =
            LassoSegment(first.a, first.b).Intersection(LassoSegment(second.a, second.b));
        if (crossing.found)
            crossings.insert(crossing.point);
    });
    return crossings;
}

// Besides drawing, this appends the outlines' anchors to anchors and their vertices to points,
// even when it returns a mask without a frame. MergeByMask needs both lists for snapping.
Mask RasterizeOutlines(bool firstMinus, const std::vector<Outline>& outlines, const QSize& size, QPolygon& anchors,
                       PointSet& points, const boost::intrusive_ptr<const Proc::IDataVideo>& transparencyMask)
{
    QRect bounds;
    for (const Outline& outline : outlines) {
        anchors += outline.anchors;
        points.insert(outline.vertices.begin(), outline.vertices.end());
        if (!outline.vertices.isEmpty())
            bounds |= outline.vertices.boundingRect();
    }
    // Only the outlines' bounds are drawn and traced: the rest of the image stays black anyway.
    bounds = bounds.adjusted(-1, -1, 1, 1) & QRect(QPoint(), size);
    // Outlines lying wholly outside the image, beyond the one-pixel margin, leave nothing to draw;
    // callers read a missing frame as an empty result.
    if (bounds.isEmpty())
        return {};
    Core::ServiceHub& hub = Core::ServiceHub::Instance();
    Conf::FrameInfo info;
    info.width = std::uint32_t(bounds.width());
    info.height = std::uint32_t(bounds.height());
    // The origin ties mask pixels to image pixels. If the outlines start at (100, 50), the margin
    // puts the origin at (99, 49) and that corner at (1, 1) in the mask; FindContours adds the
    // origin back.
    Mask mask{hub.GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8, info), bounds.topLeft()};
    mask.frame->Fill(Color::Black());
    const auto drawer =
        hub.GetEffectFactory()->CreateEffect(Proc::SettingsEffectDrawContours::CLASS_ID, ImplNames::DEFAULT);
    const Proc::PlaneWritable plane = mask.frame->GetPlane(0);
    // The list order matters: a later outline paints over earlier ones, so an outline of the first
    // sign can restore what an opposite one has cut.
    for (const Outline& outline : outlines) {
        if (outline.vertices.isEmpty())
            continue;
        // Each outline is drawn on a copy of its own bounds only, then copied in: the drawing
        // effect copies the frame it is given.
        const QRect part = outline.vertices.boundingRect() & bounds;
        if (part.isEmpty())
            continue;
        const QPoint at = part.topLeft() - mask.origin;
        boost::intrusive_ptr<Proc::IDataVideo> piece = mask.frame->Clone(Proc::IDataVideo::CLONE_VIEW);
        piece->SetRegion(std::uint32_t(at.x()), std::uint32_t(at.y()), std::uint32_t(part.width()),
                         std::uint32_t(part.height()));
        // White stands for the sign given by firstMinus, whether that is plus or minus; outlines
        // of the other sign erase to black.
        Proc::SettingsEffectDrawContours settings(ToPoints(outline.vertices),
                                                  outline.minus == firstMinus ? Color::White() : Color::Black());
        settings.SetOffsetX(-part.x());
        settings.SetOffsetY(-part.y());
        drawer->SetSettings(settings);
        drawer->Process(piece);
        const Proc::PlaneReadOnly drawn = piece->GetConstPlane(0);
        for (int y = 0; y < part.height(); ++y)
            std::copy_n(drawn.GetOffsetPtr(0, std::size_t(y)), part.width(),
                        plane.GetOffsetPtr(std::size_t(at.x()), std::size_t(at.y() + y)));
    }
    if (!transparencyMask)
        return mask;
    const Proc::PlaneReadOnly drawn = mask.frame->GetConstPlane(0);
    const Proc::PlaneReadOnly alpha = transparencyMask->GetConstPlane(0);
    // The transparency mask may be smaller than the image, so the comparison covers just the part
    // where both have pixels. A negative width or height simply runs no loop.
    const int width = std::min(bounds.width(), int(alpha.GetWidth()) - bounds.x());
    const int height = std::min(bounds.height(), int(alpha.GetHeight()) - bounds.y());
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* d = drawn.GetOffsetPtr(0, std::size_t(y));
        const std::uint8_t* a = alpha.GetOffsetPtr(std::size_t(bounds.x()), std::size_t(bounds.y() + y));
        // One drawn pixel over a non-zero mask value is enough to keep the whole drawing; it is
        // not trimmed to the mask.
        for (int x = 0; x < width; ++x)
            if (d[x] != 0 && a[x] != 0)
                return mask;
    }
    return {};
}

Contours FindContours(const Mask& mask)
{
    Proc::SettingsEffectFindContours settings({}, Proc::SettingsEffectFindContours::Approx(1));
    settings.SetNeedHierarchy(true);
    const auto finder = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(settings.GetClassId(),
                                                                                      ImplNames::DEFAULT, &settings);
    boost::intrusive_ptr<Proc::IDataVideo> traced = mask.frame;
    finder->Process(traced);
    // The effect hands its contours back through its settings, so they can be read only after
    // Process has run.
    const auto& found = static_cast<const Proc::SettingsEffectFindContours&>(finder->GetSettingsBase());
    Contours result;
    for (const auto& contour : found.GetContours()) {
        QPolygon polygon;
        polygon.reserve(int(contour.size()));
        for (const auto& p : contour)
            polygon.append(QPoint(p.x, p.y) + mask.origin);
        result.contours.push_back(std::move(polygon));
    }
    // Hierarchy entries refer to contours by index, and MergeByMask indexes the contours with them
    // unchecked. Dropping a short contour here would shift the numbering, so filtering is left to
    // the caller.
    for (const auto& item : found.GetHierarchy())
        result.hierarchy.push_back({item.next, item.previous, item.firstChild, item.parent});
    return result;
}

// Walks the contour tree level by level, flipping the sign at each step inwards: outer edge, hole,
// island in the hole. If contour 0 has child 1 and sibling 2, and minus is false, the result is 0
// plus, 2 plus, 1 minus.
std::vector<std::pair<int, bool>> WalkHierarchy(const std::vector<Hierarchy>& hierarchy, bool minus)
{
    std::vector<std::pair<int, bool>> result;
    const int count = int(hierarchy.size());
    const auto valid = [count](int i) {
        return i >= 0 && i < count;
    };
    int first = -1;
    for (int i = 0; i < count && first < 0; ++i)
        if (hierarchy[std::size_t(i)].parent == -1 && hierarchy[std::size_t(i)].previous == -1)
            first = i;
    if (first < 0)
        return result;
    std::deque<std::pair<int, bool>> queue{{first, minus}};
    // A malformed tree must not loop: every contour is taken once.
    std::vector<bool> seen(std::size_t(count), false);
    while (!queue.empty()) {
        const auto [index, flag] = queue.front();
        queue.pop_front();
        if (seen[std::size_t(index)])
            continue;
        seen[std::size_t(index)] = true;
        result.emplace_back(index, flag);
        const Hierarchy& item = hierarchy[std::size_t(index)];
        // The first contour of a sibling chain queues the rest; the others skip this, as their
        // siblings are already queued.
        if (item.previous == -1)
            for (int next = item.next; valid(next) && !seen[std::size_t(next)];
                 next = hierarchy[std::size_t(next)].next)
                queue.emplace_back(next, flag);
        if (valid(item.firstChild))
            queue.emplace_back(item.firstChild, !flag);
    }
    return result;
}

// Tracing yields pixel positions near the outlines rather than on their vertices. Vertices are
// therefore pulled back onto known points, and corners with no known point nearby stay and are
// appended to anchors.
QPolygon SnapContour(const QPolygon& contour, const PointSet& points, QPolygon& anchors)
{
    // Only points within 3 pixels can replace a vertex (squared distance below 9).
    constexpr int SNAP_REACH = 3;
    constexpr std::int64_t SNAP_SQUARED = 9;
    const int n = contour.size();
    QPolygon r;
    for (int i = 0; i < n; ++i) {
        const QPoint v = contour[i];
        const QPoint next = contour[(i + 1) % n];
        const QPoint prev = contour[(i - 1 + n) % n];
        if (points.count(v)) {
            AppendUnlessLast(r, v);
            continue;
        }
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        bool candidate = false;
        QPoint nearest;
        // The set is ordered by x first, so the two bounds limit the scan to points within three
        // columns of v, at any y.
        const auto last = points.upper_bound(QPoint(v.x() + SNAP_REACH, std::numeric_limits<int>::max()));
        for (auto it = points.lower_bound(QPoint(v.x() - SNAP_REACH, std::numeric_limits<int>::min())); it != last;
             ++it) {
            const std::int64_t d = SquaredDistance(*it, v);
            if (d < best) {
                best = d;
                nearest = *it;
                candidate = true;
            } else if (d == best) {
                // Two points equally near leave no clear target, so neither is used unless a
                // nearer one follows.
                candidate = false;
            }
        }
        if (candidate && best < SNAP_SQUARED) {
            AppendUnlessLast(r, nearest);
        } else if (QPoint::dotProduct(next - v, prev - v) >= 0) {
            // A vertex without a match survives if its angle is 90 degrees or sharper. On a
            // straight run, (5,0) and (-5,0) give -25 and the vertex is dropped; a right angle
            // gives 0 and it becomes an anchor.
            AppendUnlessLast(r, v);
            anchors.append(v);
        }
        // Known points strictly inside the traced edge are put back, because tracing reports a
        // straight run by its ends alone.
        const LassoSegment edge(v, next);
        const auto edgeEnd = points.upper_bound(QPoint(std::max(v.x(), next.x()), std::numeric_limits<int>::max()));
        for (auto it = points.lower_bound(QPoint(std::min(v.x(), next.x()), std::numeric_limits<int>::min()));
             it != edgeEnd; ++it)
            if (edge.Contains(*it) && !edge.IsEndpoint(*it))
                AppendUnlessLast(r, *it);
    }
    while (!r.isEmpty() && r.first() == r.last())
        r.removeLast();
    // A point left and right of a single point is a spike: keep the middle one only. Walking down
    // from the end, positions below the walk keep their places, so removals are marked and the
    // survivors gathered once.
    {
        std::vector<bool> keep(std::size_t(r.size()), true);
        int at = r.size() - 1;
        // value is where the survivor now standing at position at is stored. For X Y B C B, both B
        // go, at becomes 2 and value 3, so C is next compared with X, its second neighbour in the
        // shortened list.
        int value = at;
        for (int counter = r.size() - 2; counter > 0 && at - 2 >= 0;) {
            const int below = at - 2;
            if (r[value] == r[below]) {
                keep[std::size_t(value)] = false;
                keep[std::size_t(below)] = false;
                value = at - 1;
                at -= 2;
                counter -= 2;
            } else {
                value = --at;
                --counter;
            }
        }
        QPolygon kept;
        kept.reserve(r.size());
        for (int i = 0; i < r.size(); ++i)
            if (keep[std::size_t(i)])
                kept.append(r[i]);
        r.swap(kept);
    }
    if (r.size() > 3) {
        // The walk above does not look across the ring's start, so spikes there are handled
        // separately. A B C D B has its spike at A and becomes A C D; in the next test A B C A D
        // has it at D and becomes B C D.
        if (r.last() == r[1])
            r = QPolygon() << r[0] << r.mid(2, r.size() - 3);
        if (r.size() > 3 && r[r.size() - 2] == r[0])
            r = r.mid(1, r.size() - 3) << r.last();
    }
    r.erase(std::unique(r.begin(), r.end()), r.end());
    r = InsertAnchorsOnEdges(r, anchors);
    const QRect box = r.boundingRect();
    // QPolygon's bounding rectangle counts both border pixels, so x from 0 to 1 is width 2 and
    // rejected, 0 to 2 is accepted. Anchors appended earlier in the call remain even if the loop
    // is rejected.
    if (box.width() < 3 || box.height() < 3)
        return {};
    return r;
}

namespace {

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint>;
using BgArea = bg::model::multi_polygon<BgPolygon>;

// Whether the closed outline is a simple ring: no two edges meet but neighbours at their shared
// vertex, and no edge runs back along its neighbour. Boost.Geometry's set operations take only
// such rings; the mask takes anything.
bool IsSimple(const QPolygon& polygon)
{
    const int n = polygon.size();
    if (n < 3)
        return false;
    std::vector<Edge> edges;
    edges.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        if (polygon[i] == polygon[(i + 1) % n])
            return false;
        edges.push_back(MakeEdge(0, i, polygon[i], polygon[(i + 1) % n]));
    }
    bool simple = true;
    ForEachTouchingPair(edges, [&](const Edge& e, const Edge& f) {
        const LassoSegment se(e.a, e.b), sf(f.a, f.b);
        // The sweep delivers a pair in either order, so both directions are tested. The modulo
        // makes the last edge and edge 0 neighbours.
        if ((e.index + 1) % n == f.index || (f.index + 1) % n == e.index) {
            const Edge& first = (e.index + 1) % n == f.index ? e : f;
            const Edge& second = &first == &e ? f : e;
            // Neighbours may share their vertex but not fold back: (0,0) to (10,0) to (4,0) fails,
            // because the second edge ends on the first.
            if (LassoSegment(first.a, first.b).Contains(second.b) || LassoSegment(second.a, second.b).Contains(first.a))
                simple = false;
        } else if (se.Intersection(sf).found || se.Contains(f.a) || se.Contains(f.b) || sf.Contains(e.a) ||
                   sf.Contains(e.b)) {
            simple = false;
        }
    });
    return simple;
}

BgPolygon ToBg(const QPolygon& polygon)
{
    BgPolygon result;
    result.outer().reserve(std::size_t(polygon.size()) + 1);
    for (const QPoint& p : polygon)
        result.outer().emplace_back(double(p.x()), double(p.y()));
    // Closes the ring and turns it the way the polygon type expects, so the direction in which the
    // outline was drawn does not affect the set operations.
    bg::correct(result);
    return result;
}

// A ring of the exact result in whole pixels: the outlines' own vertices come back as they were,
// computed crossings move onto the crossing found between the outlines when one is that near.
QPolygon FromBg(const bg::model::ring<BgPoint>& ring, const PointSet& crossings)
{
    QPolygon result;
    result.reserve(int(ring.size()));
    for (const BgPoint& p : ring) {
        const QPoint rounded(int(std::lround(p.x())), int(std::lround(p.y())));
        QPoint q = rounded;
        // Input vertices are whole pixels, so a fraction marks a computed crossing. Squared
        // distances below 3 cover the rounded pixel and its eight neighbours; moving onto a known
        // crossing makes the vertex coincide with the anchor recorded for it.
        if (rounded.x() != p.x() || rounded.y() != p.y()) {
            std::int64_t best = 3;
            const auto last = crossings.upper_bound(QPoint(rounded.x() + 1, std::numeric_limits<int>::max()));
            for (auto it = crossings.lower_bound(QPoint(rounded.x() - 1, std::numeric_limits<int>::min())); it != last;
                 ++it)
                if (const std::int64_t d = SquaredDistance(*it, rounded); d < best) {
                    best = d;
                    q = *it;
                }
        }
        AppendUnlessLast(result, q);
    }
    // Boost rings repeat the first point at the end, while the outlines here close implicitly.
    while (result.size() > 1 && result.first() == result.last())
        result.removeLast();
    return result;
}

Merged MergeByMask(bool firstMinus, const std::vector<Outline>& outlines, const QSize& size,
                   const boost::intrusive_ptr<const Proc::IDataVideo>& transparencyMask)
{
    std::vector<QPolygon> polygons;
    polygons.reserve(outlines.size());
    for (const Outline& outline : outlines)
        polygons.push_back(outline.vertices);
    PointSet points = CrossingsBetween(polygons);
    Merged merged;
    for (const QPoint& p : points)
        merged.anchors.append(p);
    // points holds the crossings so far and gains the outlines' vertices here, so SnapContour can
    // restore either kind.
    const Mask mask = RasterizeOutlines(firstMinus, outlines, size, merged.anchors, points, transparencyMask);
    if (!mask.frame)
        return merged;
    const Contours traced = FindContours(mask);
    for (const auto& [index, minus] : WalkHierarchy(traced.hierarchy, firstMinus)) {
        const QPolygon& contour = traced.contours[std::size_t(index)];
        if (contour.size() < 3)
            continue;
        QPolygon loop = SnapContour(contour, points, merged.anchors);
        if (loop.size() > 2) {
            merged.loops.emplace_back(std::move(loop), minus);
            // Records how long the shared anchor list is after this loop, since SnapContour may
            // have extended it. anchorCounts stays parallel to loops.
            merged.anchorCounts.push_back(merged.anchors.size());
        }
    }
    return merged;
}

} // namespace

// Simple outlines are united and cut exactly by Boost.Geometry, in order; anything else (a
// self-crossing or degenerate outline) is drawn into a mask and traced.
Merged MergeOutlines(bool firstMinus, const std::vector<Outline>& outlines, const QSize& size,
                     const boost::intrusive_ptr<const Proc::IDataVideo>& transparencyMask)
{
    for (const Outline& outline : outlines)
        if (!outline.vertices.isEmpty() && !IsSimple(outline.vertices))
            return MergeByMask(firstMinus, outlines, size, transparencyMask);
    if (transparencyMask) {
        QPolygon anchors;
        PointSet points;
        // The drawing serves here just to test whether the selection covers a non-zero mask pixel.
        // Its anchors and points are discarded, as the exact route collects its own.
        if (!RasterizeOutlines(firstMinus, outlines, size, anchors, points, transparencyMask).frame)
            return {};
    }
    std::vector<QPolygon> polygons;
    polygons.reserve(outlines.size());
    for (const Outline& outline : outlines)
        polygons.push_back(outline.vertices);
    const PointSet crossings = CrossingsBetween(polygons);
    Merged merged;
    for (const QPoint& p : crossings)
        merged.anchors.append(p);
    BgArea area;
    for (const Outline& outline : outlines) {
        merged.anchors += outline.anchors;
        if (outline.vertices.isEmpty())
            continue;
        BgArea next;
        // Outlines apply in list order to the area built so far: the sign of firstMinus adds, the
        // other cuts. A cut placed before the first addition has nothing to remove.
        if (outline.minus == firstMinus)
            bg::union_(area, ToBg(outline.vertices), next);
        else
            bg::difference(area, ToBg(outline.vertices), next);
        area.swap(next);
    }
    // The image's pixels are all there is to select.
    using Box = bg::model::box<BgPoint>;
    const Box image(BgPoint(0, 0), BgPoint(size.width() - 1, size.height() - 1));
    // An empty area has no meaningful envelope, so the image's box stands in and the clipping
    // below is skipped.
    const Box bounds = area.empty() ? image : bg::return_envelope<Box>(area);
    // Coordinates name pixels, so in an image 100 wide the last valid x is 99. The intersection
    // runs just when something sticks out.
    if (bounds.min_corner().x() < 0 || bounds.min_corner().y() < 0 ||
        bounds.max_corner().x() > image.max_corner().x() || bounds.max_corner().y() > image.max_corner().y()) {
        BgArea clipped;
        bg::intersection(area, image, clipped);
        area.swap(clipped);
    }
    // Outer rings first, then the holes; each takes the anchors lying on its edges.
    const auto add = [&](const bg::model::ring<BgPoint>& ring, bool minus) {
        QPolygon loop = FromBg(ring, crossings);
        const QRect box = loop.boundingRect();
        // The same size limit as in SnapContour, so tiny remains of a union or cut vanish on both
        // routes.
        if (loop.size() < 3 || box.width() < 3 || box.height() < 3)
            return;
        merged.loops.emplace_back(InsertAnchorsOnEdges(loop, merged.anchors), minus);
        // The anchor list no longer grows at this stage, so the loops of this route get equal
        // counts.
        merged.anchorCounts.push_back(merged.anchors.size());
    };
    for (const BgPolygon& polygon : area)
        add(polygon.outer(), firstMinus);
    for (const BgPolygon& polygon : area)
        for (const auto& inner : polygon.inners())
            add(inner, !firstMinus);
    return merged;
}

} // namespace Zantro::Varnel::VarnelDrawingTools::LassoOutlines
