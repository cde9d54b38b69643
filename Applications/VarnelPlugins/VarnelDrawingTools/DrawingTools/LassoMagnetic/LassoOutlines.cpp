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

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <tuple>

namespace Zantro::Varnel::VarnelDrawingTools::LassoOutlines {

namespace {

std::int64_t SquaredDistance(const QPoint& a, const QPoint& b)
{
    const std::int64_t x = std::int64_t(a.x()) - b.x(), y = std::int64_t(a.y()) - b.y();
    return x * x + y * y;
}

// Touching boxes count: a shared end point is a crossing.
bool BoxesMeet(const QPoint& a0, const QPoint& a1, const QPoint& b0, const QPoint& b1)
{
    return std::max(a0.x(), a1.x()) >= std::min(b0.x(), b1.x()) &&
           std::max(b0.x(), b1.x()) >= std::min(a0.x(), a1.x()) &&
           std::max(a0.y(), a1.y()) >= std::min(b0.y(), b1.y()) && std::max(b0.y(), b1.y()) >= std::min(a0.y(), a1.y());
}

LassoSegment::Crossing Cross(const QPoint& a0, const QPoint& a1, const QPoint& b0, const QPoint& b1)
{
    if (!BoxesMeet(a0, a1, b0, b1))
        return {};
    return LassoSegment(a0, a1).Intersection(LassoSegment(b0, b1));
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

} // namespace

void InsertCrossings(QPolygon& polygon)
{
    const int n = polygon.size();
    const auto vertex = [&](int i) {
        return polygon[i % n];
    };
    // (edge index, point); an edge ends at the vertex of its index.
    std::vector<std::pair<int, QPoint>> records;
    const auto record = [&](int edge, const QPoint& p) {
        if (std::find(records.begin(), records.end(), std::make_pair(edge, p)) == records.end())
            records.emplace_back(edge, p);
    };
    for (int i = 1; i <= n - 2; ++i)
        for (int j = i + 2; j <= n; ++j) {
            const QPoint a0 = vertex(i - 1), a1 = vertex(i), b0 = vertex(j - 1), b1 = vertex(j);
            const LassoSegment::Crossing crossing = Cross(a0, a1, b0, b1);
            if (!crossing.found)
                continue;
            if (crossing.point != a0 && crossing.point != a1)
                record(i, crossing.point);
            if (crossing.point != b0 && crossing.point != b1)
                record(j, crossing.point);
        }
    std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) {
        return std::make_tuple(a.first, SquaredDistance(a.second, vertex(a.first - 1))) <
               std::make_tuple(b.first, SquaredDistance(b.second, vertex(b.first - 1)));
    });
    for (std::size_t k = 0; k < records.size(); ++k)
        polygon.insert(int(k) + records[k].first, records[k].second);
}

Decomposition Decompose(QPolygon polygon, bool negative)
{
    InsertCrossings(polygon);
    std::map<QPoint, int, PointLess> counts;
    for (const QPoint& p : polygon)
        ++counts[p];
    Decomposition result;
    for (auto it = counts.begin(); it != counts.end();)
        if (it->second > 1) {
            result.crossings.append(it->first);
            ++it;
        } else {
            it = counts.erase(it);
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
            const int b = x.lastIndexOf(x[a]);
            --counts[x[a]];
            queue.push_back(x.mid(0, a + 1) + x.mid(b + 1));
            queue.push_back(x.mid(a + 1, b - a));
        } else if (x.size() > 2) {
            const std::int64_t area = DoubledSignedArea(x);
            if (area != 0)
                result.loops.emplace_back(x, IsNegativeOrientation(area));
        }
    }
    std::stable_sort(result.loops.begin(), result.loops.end(), [negative](const Loop& a, const Loop& b) {
        if ((a.second == negative) != (b.second == negative))
            return a.second == negative;
        const QRect ra = a.first.boundingRect(), rb = b.first.boundingRect();
        return std::int64_t(ra.width()) * ra.height() > std::int64_t(rb.width()) * rb.height();
    });
    return result;
}

PointSet CrossingsBetween(const std::vector<QPolygon>& outlines)
{
    PointSet crossings;
    for (std::size_t p = 0; p < outlines.size(); ++p)
        for (std::size_t q = p + 1; q < outlines.size(); ++q) {
            const QPolygon& a = outlines[p];
            const QPolygon& b = outlines[q];
            for (int k = 0; k < a.size(); ++k) {
                const QPoint a0 = a[k], a1 = a[k == 0 ? a.size() - 1 : k - 1];
                for (int l = 0; l < b.size(); ++l) {
                    const LassoSegment::Crossing crossing = Cross(a0, a1, b[l], b[l == 0 ? b.size() - 1 : l - 1]);
                    if (crossing.found)
                        crossings.insert(crossing.point);
                }
            }
        }
    return crossings;
}

boost::intrusive_ptr<Proc::IDataVideo>
RasterizeOutlines(bool firstMinus, const std::vector<Outline>& outlines, const QSize& size, QPolygon& anchors,
                  PointSet& points, const boost::intrusive_ptr<const Proc::IDataVideo>& transparencyMask)
{
    Core::ServiceHub& hub = Core::ServiceHub::Instance();
    Conf::FrameInfo info;
    info.width = std::uint32_t(size.width());
    info.height = std::uint32_t(size.height());
    boost::intrusive_ptr<Proc::IDataVideo> frame = hub.GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8, info);
    frame->Fill(Color::Black());
    const auto drawer =
        hub.GetEffectFactory()->CreateEffect(Proc::SettingsEffectDrawContours::CLASS_ID, ImplNames::DEFAULT);
    for (const Outline& outline : outlines) {
        anchors += outline.anchors;
        points.insert(outline.vertices.begin(), outline.vertices.end());
        if (outline.vertices.isEmpty())
            continue;
        const Proc::SettingsEffectDrawContours settings(ToPoints(outline.vertices),
                                                        outline.minus == firstMinus ? Color::White() : Color::Black());
        drawer->SetSettings(settings);
        drawer->Process(frame);
    }
    if (!transparencyMask)
        return frame;
    const Proc::PlaneReadOnly drawn = frame->GetConstPlane(0);
    const Proc::PlaneReadOnly alpha = transparencyMask->GetConstPlane(0);
    const std::uint32_t width = std::min(drawn.GetWidth(), alpha.GetWidth());
    const std::uint32_t height = std::min(drawn.GetHeight(), alpha.GetHeight());
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* d = drawn.GetOffsetPtr(0, y);
        const std::uint8_t* a = alpha.GetOffsetPtr(0, y);
        for (std::uint32_t x = 0; x < width; ++x)
            if (d[x] != 0 && a[x] != 0)
                return frame;
    }
    return {};
}

Contours FindContours(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    Proc::SettingsEffectFindContours settings({}, Proc::SettingsEffectFindContours::Approx(1));
    settings.SetNeedHierarchy(true);
    const auto finder = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(settings.GetClassId(),
                                                                                      ImplNames::DEFAULT, &settings);
    boost::intrusive_ptr<Proc::IDataVideo> traced = frame;
    finder->Process(traced);
    const auto& found = static_cast<const Proc::SettingsEffectFindContours&>(finder->GetSettingsBase());
    Contours result;
    for (const auto& contour : found.GetContours()) {
        QPolygon polygon;
        polygon.reserve(int(contour.size()));
        for (const auto& p : contour)
            polygon.append(QPoint(p.x, p.y));
        result.contours.push_back(std::move(polygon));
    }
    for (const auto& item : found.GetHierarchy())
        result.hierarchy.push_back({item.next, item.previous, item.firstChild, item.parent});
    return result;
}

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
        if (item.previous == -1)
            for (int next = item.next; valid(next) && !seen[std::size_t(next)];
                 next = hierarchy[std::size_t(next)].next)
                queue.emplace_back(next, flag);
        if (valid(item.firstChild))
            queue.emplace_back(item.firstChild, !flag);
    }
    return result;
}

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
        const auto last = points.upper_bound(QPoint(v.x() + SNAP_REACH, std::numeric_limits<int>::max()));
        for (auto it = points.lower_bound(QPoint(v.x() - SNAP_REACH, std::numeric_limits<int>::min())); it != last;
             ++it) {
            const std::int64_t d = SquaredDistance(*it, v);
            if (d < best) {
                best = d;
                nearest = *it;
                candidate = true;
            } else if (d == best) {
                candidate = false;
            }
        }
        if (candidate && best < SNAP_SQUARED) {
            AppendUnlessLast(r, nearest);
        } else if (QPoint::dotProduct(next - v, prev - v) >= 0) {
            AppendUnlessLast(r, v);
            anchors.append(v);
        }
        const LassoSegment edge(v, next);
        const auto edgeEnd = points.upper_bound(QPoint(std::max(v.x(), next.x()), std::numeric_limits<int>::max()));
        for (auto it = points.lower_bound(QPoint(std::min(v.x(), next.x()), std::numeric_limits<int>::min()));
             it != edgeEnd; ++it)
            if (edge.Contains(*it) && !edge.IsEndpoint(*it))
                AppendUnlessLast(r, *it);
    }
    while (!r.isEmpty() && r.first() == r.last())
        r.removeLast();
    // A point left and right of a single point is a spike: keep the middle one only.
    for (int a = r.size() - 1, b = a - 2, counter = r.size() - 2; counter > 0 && b >= 0;) {
        if (r[a] == r[b]) {
            r.remove(a);
            r.remove(b);
            --a;
            --b;
            --counter;
        }
        --a;
        --b;
        --counter;
    }
    if (r.size() > 3) {
        if (r.last() == r[1])
            r = QPolygon() << r[0] << r.mid(2, r.size() - 3);
        if (r.size() > 3 && r[r.size() - 2] == r[0])
            r = r.mid(1, r.size() - 3) << r.last();
    }
    r.erase(std::unique(r.begin(), r.end()), r.end());
    for (const QPoint& c : anchors) {
        const int count = r.size();
        for (int j = 0; j < count; ++j) {
            const LassoSegment edge(r[j], r[(j + 1) % count]);
            if (edge.Contains(c)) {
                if (!edge.IsEndpoint(c))
                    r.insert(j + 1, c);
                break;
            }
        }
    }
    const QRect box = r.boundingRect();
    if (box.width() < 3 || box.height() < 3)
        return {};
    return r;
}

} // namespace Zantro::Varnel::VarnelDrawingTools::LassoOutlines
