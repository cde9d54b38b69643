/*
 * Works out where the next vertex of a magnetic stroke lands, and which existing vertex or edge
 * the cursor is closest to. SnapStroke samples pixels across the stroke's middle and tries its
 * targets in a fixed order: image corner, image border, strongest colour step, then the middle
 * itself. Without an edge frame it falls back to the cursor kept on the scene rectangle.
 * NearestPlace is a separate scan over finished outlines. Nothing is kept between calls.
 */
#include "LassoSnapping.h"

#include <VarnelUtil/Utils/QtUtils.h>

#include <ProcIface/IDataVideo.h>

#include <QVector2D>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>

namespace Zantro::Varnel::VarnelDrawingTools::LassoSnapping {

std::optional<QPoint> CornerOf(const QPoint& p, const QSize& frame)
{
    // The last pixel is size - 1, so in a 100 by 50 frame the point (120, -3) gives (99, 0).
    const int right = frame.width() - 1, bottom = frame.height() - 1;
    if (p.x() <= 0 && p.y() <= 0)
        return QPoint(0, 0);
    if (p.x() <= 0 && p.y() >= bottom)
        return QPoint(0, bottom);
    if (p.x() >= right && p.y() <= 0)
        return QPoint(right, 0);
    if (p.x() >= right && p.y() >= bottom)
        return QPoint(right, bottom);
    return std::nullopt;
}

namespace {

// The step across the samples: the first of the two neighbours of the largest difference, in
// plane order first; none when the samples are uniform.
std::optional<QPoint> StrongestEdge(const std::deque<QPoint>& samples, const Proc::IDataVideo& frame)
{
    int best = 0;
    std::optional<QPoint> found;
    for (std::uint8_t channel = 0; channel < 3 && channel < frame.GetPlaneCount(); ++channel) {
        const Proc::PlaneReadOnly plane = frame.GetConstPlane(channel);
        const auto value = [&](const QPoint& p) {
            return int(*plane.GetOffsetPtr(std::size_t(p.x()), std::size_t(p.y())));
        };
        // Written as j + 1 < size() because size() - 1 would wrap around for an empty deque.
        // Values 10, 12, 60, 61 differ by 2, 48 and 1, so the second sample is returned.
        for (std::size_t j = 0; j + 1 < samples.size(); ++j) {
            const int e = std::abs(value(samples[j]) - value(samples[j + 1]));
            if (e > best) {
                best = e;
                found = samples[j];
            }
        }
    }
    return found;
}

} // namespace

std::optional<QPoint> SnapStroke(const QPoint& anchor, const QPoint& cursor, double reach,
                                 const boost::intrusive_ptr<const Proc::IDataVideo>& edgeFrame, const QRect& sceneRect,
                                 const QPoint& lastVertex)
{
    const QVector2D d(cursor - anchor);
    if (reach > double(d.length()))
        return std::nullopt;
    const auto unlessLast = [&](const QPoint& p) -> std::optional<QPoint> {
        if (p == lastVertex)
            return std::nullopt;
        return p;
    };
    if (!edgeFrame) {
        QPoint p = cursor;
        return unlessLast(MoveToRectBorder(p, sceneRect));
    }
    const int w = int(edgeFrame->GetFrameInfo().width), h = int(edgeFrame->GetFrameInfo().height);
    const QVector2D m = (QVector2D(anchor) + QVector2D(cursor)) * 0.5f;
    const QPoint mi = m.toPoint();
    if (const auto corner = CornerOf(mi, QSize(w, h)))
        return unlessLast(*corner);

    // Unit normal of the stroke: a stroke to the right, d = (10, 0), gives (0, -1), which is up on
    // the screen.
    const QVector2D n = QVector2D(d.y(), -d.x()).normalized();
    const auto inside = [&](const QPoint& p) {
        return p.x() >= 0 && p.x() < w && p.y() >= 0 && p.y() < h;
    };
    std::deque<QPoint> samples;
    if (inside(mi))
        samples.push_back(mi);
    // Walks outwards in half-pixel steps, so a reach of 20 ends 9.5 pixels from the middle. Plus
    // points go to the back and minus points to the front, which keeps neighbours in the deque
    // adjacent along the normal; StrongestEdge depends on that. Steps that round to the pixel
    // already at that end are dropped.
    for (int i = 0; double(i) < reach; ++i) {
        const QPoint plus = (m + n * float(i) * 0.5f).toPoint();
        if ((samples.empty() || plus != samples.back()) && inside(plus))
            samples.push_back(plus);
        const QPoint minus = (m - n * float(i) * 0.5f).toPoint();
        if ((samples.empty() || minus != samples.front()) && inside(minus))
            samples.push_front(minus);
    }
    if (samples.empty()) {
        QPoint p = mi;
        MoveToRectBorder(p, sceneRect);
        if (reach > double(QVector2D(p - lastVertex).length()))
            return std::nullopt;
        return unlessLast(p);
    }
    const auto onBorder = [&](const QPoint& p) {
        return p.x() == 0 || p.x() == w - 1 || p.y() == 0 || p.y() == h - 1;
    };
    // Pixels off the image were dropped, so a run that reaches the border ends on it. In a frame
    // 100 wide, a vertical stroke with its middle at x = 95 and a reach of 20 samples x from 86 to
    // 99 and snaps to 99.
    if (onBorder(samples.front()))
        return unlessLast(samples.front());
    if (onBorder(samples.back()))
        return unlessLast(samples.back());
    return unlessLast(StrongestEdge(samples, *edgeFrame).value_or(mi));
}

std::optional<Place> NearestPlace(const std::vector<QPolygon>& outlines, const QPoint& cursor)
{
    const QVector2D c(cursor);
    std::optional<Place> best;
    double bestDistance = std::numeric_limits<double>::max();
    const auto take = [&](int k, int j, bool onEdge, double distance) {
        // The strict comparison keeps the earlier candidate on a tie, so a vertex wins over its
        // own edge.
        if (bestDistance > distance) {
            bestDistance = distance;
            best = Place{k, j, onEdge, distance};
        }
    };
    for (int k = 0; k < int(outlines.size()); ++k) {
        const QPolygon& outline = outlines[std::size_t(k)];
        for (int j = 0; j < outline.size(); ++j) {
            const QVector2D p(outline[j]);
            // Vertex 0 is paired with the last vertex, which closes the outline.
            const QVector2D q(outline[j == 0 ? outline.size() - 1 : j - 1]);
            take(k, j, false, double((c - p).length()));
            const QVector2D edge = p - q;
            // Repeated points, or an outline of one point, have no direction to divide by.
            if (edge.length() < 1e-5f)
                continue;
            const double length = double(edge.length());
            const double ux = double(edge.x()) / length, uy = double(edge.y()) / length;
            const double cx = double(c.x() - q.x()), cy = double(c.y() - q.y());
            const double t = (cx * ux + cy * uy) / length;
            if (t < 0.1 || t > 0.9)
                continue;
            // The doubled value is also what Place::distance reports. For an edge from (0, 0) to
            // (100, 0), the cursor (20, 5) scores 10 against 20.6 for the vertex and takes the
            // edge; (12, 8) scores 16 against 14.4 and takes the vertex.
            take(k, j, true, 2.0 * std::abs(cx * uy - cy * ux));
        }
    }
    return best;
}

} // namespace Zantro::Varnel::VarnelDrawingTools::LassoSnapping
