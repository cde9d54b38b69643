/*
 * Distorts a text outline by shear, perspective and bending. The bendings go through
 * MapPathPoints, which cuts straight lines into short pieces and then moves each element by a
 * formula built from the path's bounds. Arc and wave share the circle mapping of MakeArc and
 * MapOnArc, while the fish-eye scales points about the centre. Perspective and the bendings
 * measure the path as it reaches them, so the order of the calls changes the result.
 */
#include "TextShaping.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace Zantro::Varnel::VarnelText {

namespace {

constexpr double PI = 3.141592653589793;
constexpr double HALF_PI = 1.5707963267948966;

bool NearZero(double value)
{
    return std::abs(value) <= 0.00001;
}

// One circular arc the text runs along: its baseline, which side of the circle (1 over the top,
// -1 along the bottom), centre and the angles at the left and right edge of the text.
struct Arc
{
    double base;
    double direction;
    QPointF centre;
    double angleLeft;
    double angleRight;
};

// With y pointing down, the angles centre on 3/2 pi (the circle's top) for direction 1 and on pi/2
// (its bottom) for -1. The centre lies one radius from the base on the matching side, so the
// middle of the text stays where it was.
Arc MakeArc(const QRectF& bounds, double base, double direction, double theta, double radius)
{
    return {base, direction, QPointF(bounds.center().x(), base + direction * radius),
            (HALF_PI - theta) * direction + PI, (HALF_PI + theta) * direction + PI};
}

QPointF MapOnArc(const Arc& arc, const QRectF& bounds, double radius, const QPointF& p)
{
    const double angle =
        arc.angleLeft + (arc.angleRight - arc.angleLeft) * (p.x() - bounds.left()) / (bounds.right() - bounds.left());
    // For radius 30, a point 5 above the base goes to 35 from the centre with direction 1 and to
    // 25 with -1, so letters stay upright on both sides.
    const double rho = radius - (p.y() - arc.base) * arc.direction;
    return arc.centre + QPointF(rho * std::cos(angle), rho * std::sin(angle));
}

void NoBending(QPainterPath&, const TextRendering&, const QFontMetricsF&) {}

using Bending = void (*)(QPainterPath&, const TextRendering&, const QFontMetricsF&);

const std::array<std::pair<int, Bending>, 4> WaveKindTransforms = {{
    {TextRendering::WAVE_NONE, NoBending},
    {TextRendering::WAVE_ARC, ArcTransform},
    {TextRendering::WAVE_WAVE, WaveTransform},
    {TextRendering::WAVE_FISH_EYE, FishEyeTransform},
}};

Bending BendingOf(const TextRendering& rendering)
{
    const int kind = NearZero(rendering.waveStrength) ? int(TextRendering::WAVE_NONE) : rendering.wave;
    for (const auto& [entry, bend] : WaveKindTransforms) {
        if (entry == kind)
            return bend;
    }
    return NoBending;
}

bool IsSheared(const TextRendering& rendering)
{
    return !NearZero(rendering.shearX) || !NearZero(rendering.shearY);
}

bool IsInPerspective(const TextRendering& rendering)
{
    return !NearZero(rendering.perspectiveX) || !NearZero(rendering.perspectiveY);
}

} // namespace

bool IsShaped(const TextRendering& rendering)
{
    // An unknown wave kind resolves to NoBending too, so it does not count as shaping.
    return IsSheared(rendering) || IsInPerspective(rendering) || BendingOf(rendering) != NoBending;
}

void ApplyShear(const TextRendering& rendering, QPainterPath& path)
{
    if (!IsSheared(rendering))
        return;
    path = QTransform().shear(rendering.shearX, rendering.shearY).map(path);
}

void ApplyPerspective(const TextRendering& rendering, QPainterPath& path)
{
    if (!IsInPerspective(rendering))
        return;
    // Both turns are about the origin, so the centre is moved there first; the path is not moved
    // back.
    const QPointF centre = path.boundingRect().center();
    path.translate(-centre);
    path = QTransform().rotate(rendering.perspectiveX, Qt::YAxis).map(path);
    path = QTransform().rotate(rendering.perspectiveY, Qt::XAxis).map(path);
}

void ApplyWaveKind(const TextRendering& rendering, QPainterPath& path, const QFontMetricsF& metrics)
{
    BendingOf(rendering)(path, rendering, metrics);
}

void ArcTransform(QPainterPath& path, const TextRendering& rendering, const QFontMetricsF& metrics)
{
    const QRectF b = path.boundingRect();
    // A path without width (nothing drawn) has no angle to spread over.
    if (!(b.width() > 0))
        return;
    const double strength = rendering.waveStrength;
    const double theta = std::abs(strength) * PI;
    // Makes the arc as long as the text is wide. For width 100 and strength 0.5, theta is pi/2 and
    // the radius 31.83, a half circle of length 100. The strength must not be zero here; BendingOf
    // sees to that for ApplyWaveKind.
    const double radius = b.width() / std::abs(strength) / PI * 0.5;
    const Arc arc = strength > 0 ? MakeArc(b, b.bottom() - metrics.descent(), 1.0, theta, radius)
                                 : MakeArc(b, b.top() + metrics.ascent() - metrics.xHeight(), -1.0, theta, radius);
    MapPathPoints(
        path, [&](const QPointF& p) { return MapOnArc(arc, b, radius, p); }, metrics.averageCharWidth());
}

void WaveTransform(QPainterPath& path, const TextRendering& rendering, const QFontMetricsF& metrics)
{
    const QRectF b = path.boundingRect();
    if (!(b.width() > 0))
        return;
    const double strength = rendering.waveStrength;
    const double theta = std::abs(strength) * PI;
    const double radius = b.width() / std::abs(strength) / PI * 0.5;
    const Arc rising = MakeArc(b, b.bottom() - metrics.descent(), 1.0, theta, radius);
    const Arc falling = MakeArc(b, b.top() + metrics.ascent() - metrics.xHeight(), -1.0, theta, radius);
    const double cx = b.center().x();
    // Half the text follows one arc and half the other. Both arcs leave a point at x = cx in
    // place, so the halves join without a step.
    MapPathPoints(
        path,
        [&](const QPointF& p) {
            const bool left = p.x() < cx;
            return MapOnArc(left == (strength > 0) ? rising : falling, b, radius, p);
        },
        metrics.averageCharWidth());
    // The chord from the middle to either end of an arc slopes by theta / 2; turning back by that
    // much levels the wave. Strength 0.5 turns it by 45 degrees.
    path = QTransform().rotateRadians(strength > 0 ? theta / 2 : theta / -2, Qt::ZAxis).map(path);
}

void FishEyeTransform(QPainterPath& path, const TextRendering& rendering, const QFontMetricsF& metrics)
{
    const QRectF b = path.boundingRect();
    path.translate(-b.center());
    const double h = std::sqrt(b.height() * b.height() + b.width() * b.width()) * 0.5;
    if (!(h > 0))
        return;
    const double strength = rendering.waveStrength;
    MapPathPoints(
        path,
        [&](const QPointF& p) {
            const double distance = std::sqrt(p.x() * p.x() + p.y() * p.y());
            // The factor falls from 1 + strength at the centre to 1 at the corners. With h = 100
            // and strength 0.5, a point at distance 50 is scaled by 1.25 to 62.5.
            return p * (1 + (h - distance) * strength / h);
        },
        metrics.averageCharWidth());
}

void SubdividePath(QPainterPath& path, double step)
{
    const int count = path.elementCount();
    if (count == 0)
        return;
    QPainterPath q(path.elementAt(0));
    // A new path fills odd-even, which would leave holes where outlines overlap.
    q.setFillRule(Qt::WindingFill);
    for (int i = 1; i < count; ++i) {
        const QPointF prev = path.elementAt(i - 1);
        const QPainterPath::Element cur = path.elementAt(i);
        switch (cur.type) {
        case QPainterPath::MoveToElement:
            q.moveTo(cur);
            break;
        case QPainterPath::LineToElement: {
            // A line of length 10 with step 3 gives n = 3, so three pieces of 3.33; one shorter
            // than a step stays whole.
            const double pieces = step > 0 ? QLineF(prev, cur).length() / step : 0.0;
            // A broken record must not make millions of pieces.
            const int n = std::isfinite(pieces) ? int(std::min(pieces, 1.0e5)) : 0;
            for (int j = 0; j < n; ++j)
                q.lineTo(prev + (QPointF(cur) - prev) * j / n);
            q.lineTo(cur);
            break;
        }
        case QPainterPath::CurveToElement:
            // A curve takes three elements, this one and two data elements, which are skipped
            // below; one cut short at the path's end is dropped.
            if (i + 2 < count)
                q.cubicTo(cur, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    path = q;
}

void MapPathPoints(QPainterPath& path, const std::function<QPointF(const QPointF&)>& f, double step)
{
    SubdividePath(path, step);
    // Moving an element keeps its type and the count, so curves remain curves with moved control
    // points.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF p = f(path.elementAt(i));
        path.setElementPositionAt(i, p.x(), p.y());
    }
}

} // namespace Zantro::Varnel::VarnelText
