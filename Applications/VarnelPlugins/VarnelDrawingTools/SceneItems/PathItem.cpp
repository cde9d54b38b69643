/*
 * Holds the lasso's points as a path and draws it with dashes that move on a timer. Each edit
 * changes or rebuilds d->path and ends in Commit, which discards the prepared frames and hands the
 * path to the base item. A closed outline carries its first point again as its last element, and
 * SetPoint and the edits at index 0 keep the two equal. paint gives OutlineFrames the current
 * placement; Step advances the dash offset and repaints as little as those frames allow.
 */
#include "PathItem.h"

#include "OutlineFrames.h"

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>
#include <VarnelUtil/UI/PointPositionFix.h>

#include <QGraphicsView>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

const QColor LINE_COLOR("#000000");
const QColor DASH_COLOR("#FFFFFF");
// Equals the sum of the dash pattern {5, 5}, so offsets 0 to 9 run through one whole cycle and the
// wrap back to 0 shows no jump. At 50 ms a step, a cycle takes 500 ms.
constexpr int DASH_PERIOD = 10;
constexpr int ANIMATION_MS = 50;

QPointF ElementPoint(const QPainterPath& path, int i)
{
    const QPainterPath::Element& e = path.elementAt(i);
    return {e.x, e.y};
}

// Runs opening at once and closing when the scope ends, when active.
class ReopenGuard
{
public:
    ReopenGuard(bool active, const std::function<void()>& open, std::function<void()> close)
        : active_(active), close_(std::move(close))
    {
        if (active_)
            open();
    }
    ReopenGuard(const ReopenGuard&) = delete;
    ReopenGuard& operator=(const ReopenGuard&) = delete;
    ~ReopenGuard()
    {
        if (active_)
            close_();
    }

private:
    bool active_;
    std::function<void()> close_;
};

void DrawOutline(QPainter& painter, const QPolygonF& polygon, int dashOffset)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPen line(LINE_COLOR, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    line.setCosmetic(true);
    painter.setPen(line);
    painter.drawPolyline(polygon);

    // Dash lengths and offset count in pen widths: 5 units at 1.5 are 7.5 pixels. The black line
    // below shows through the gaps.
    QPen dashes(DASH_COLOR, 1.5, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    dashes.setCosmetic(true);
    dashes.setDashPattern({5, 5});
    dashes.setDashOffset(dashOffset);
    painter.setPen(dashes);
    painter.drawPolyline(polygon);
}

} // namespace

struct PathItem::Impl
{
    Impl(QGraphicsView& v, bool backwardDashes) : view(v), sceneCentre(v.sceneRect().center()), backward(backwardDashes)
    {}

    int PenOffset() const { return backward ? dashOffset : -dashOffset; }

    QGraphicsView& view;
    QPointF sceneCentre;
    bool backward;
    QPainterPath path;
    int dashOffset = 0;
    QTimer timer;
    bool closed = false;
    // The view's frames of the outline, drawn beside the window: a tick then repaints and draws
    // only the line's tiles.
    OutlineFrames frames;
};

PathItem::PathItem(QGraphicsView& view, bool backward, QObject*, QGraphicsItem* parent)
    : QGraphicsPathItem(parent), Unrenderable(this), d(std::make_unique<Impl>(view, backward))
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    d->timer.setInterval(ANIMATION_MS);
    // The view is the connection's context, and the timer dies with d, so no tick reaches a
    // destroyed item.
    QObject::connect(&d->timer, &QTimer::timeout, &view, [this] { Step(); });
    d->timer.start();
    setZValue(UIDefaultValue::ZValue::PathItem);
}

PathItem::~PathItem() = default;

void PathItem::Commit()
{
    // Place compares only transform and area, so moving a vertex inside the same bounds would
    // otherwise keep showing the old outline.
    d->frames.Forget();
    setPath(d->path);
}

void PathItem::AddPoint(const QPoint& p)
{
    if (d->path.elementCount() == 0)
        d->path.moveTo(p);
    // lineTo ignores a point equal to the current one, so the first point gives one element and
    // not two.
    d->path.lineTo(p);
    Commit();
}

void PathItem::InsertPoint(int n, const QPoint& p)
{
    // A new first point makes the closing element stale. A closed A B C A opens to A B C, becomes
    // P A B C, and closes again to P A B C P when the guard ends.
    const ReopenGuard reopen(
        IsClosed() && n == 0, [this] { Open(); }, [this] { Close(); });
    const QPainterPath& old = d->path;
    QPainterPath path;
    if (n != 0) {
        path.moveTo(ElementPoint(old, 0));
        for (int i = 0; i < n; ++i)
            path.lineTo(ElementPoint(old, i));
        path.lineTo(p);
    } else {
        path.moveTo(p);
    }
    for (int i = n; i < old.elementCount(); ++i)
        path.lineTo(ElementPoint(old, i));
    d->path = path;
    Commit();
}

void PathItem::SetPoint(int i, const QPointF& p)
{
    const int count = d->path.elementCount();
    // On a closed outline the first and last elements are the same corner and must move together.
    if (IsClosed() && (i == 0 || i == count - 1))
        d->path.setElementPositionAt(i == 0 ? count - 1 : 0, p.x(), p.y());
    if (i < count)
        d->path.setElementPositionAt(i, p.x(), p.y());
    else
        d->path.lineTo(p.toPoint());
    Commit();
}

void PathItem::DeletePoint(int i)
{
    DeletePoints(i, i + 1);
}

void PathItem::DeletePoints(int first, int last)
{
    const ReopenGuard reopen(
        IsClosed() && first == 0, [this] { Open(); }, [this] { Close(); });
    const QPainterPath& old = d->path;
    const int count = old.elementCount();
    QPainterPath path;
    int next = last;
    if (first <= 0) {
        if (last < count)
            path.moveTo(ElementPoint(old, last));
        next = last + 1;
    } else {
        path.moveTo(ElementPoint(old, 0));
        for (int i = 1; i < first; ++i)
            path.lineTo(ElementPoint(old, i));
    }
    for (int i = next; i < count; ++i)
        path.lineTo(ElementPoint(old, i));
    d->path = path;
    Commit();
}

void PathItem::Close()
{
    if (IsClosed())
        return;
    d->path.closeSubpath();
    Commit();
    d->closed = true;
}

void PathItem::Open()
{
    if (!IsClosed())
        return;
    const int count = d->path.elementCount();
    // Removes the closing element. IsClosed guarantees at least two elements, so the first index
    // is not 0 here and the guard in DeletePoints does not call Open again.
    DeletePoints(count - 1, count);
    d->closed = false;
}

bool PathItem::IsClosed() const
{
    return d->closed && d->path.elementCount() > 1;
}

bool PathItem::IsEmpty() const
{
    return d->path.isEmpty();
}

void PathItem::SetBackwardDirection(bool backward)
{
    d->backward = backward;
    d->frames.Forget();
}

void PathItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    painter->save();
    const QTransform t = painter->transform();
    painter->setTransform(QTransform());
    QPolygonF polygon;
    polygon.reserve(d->path.elementCount());
    for (int i = 0; i < d->path.elementCount(); ++i)
        polygon.append(FixMapPointHack(d->sceneCentre, t, ElementPoint(d->path, i)));

    QPaintDevice* device = painter->device();
    // Tiles are plain device pixels, so they serve only this view's viewport at ratio 1; other
    // targets are drawn directly.
    if (widget == d->view.viewport() && device->devicePixelRatioF() == 1) {
        // Room for the pen's half width and its antialiasing.
        const QRect area = polygon.boundingRect().toAlignedRect().adjusted(-3, -3, 3, 3) &
                           QRect(0, 0, device->width(), device->height());
        // The polygon and the direction are copied because the job runs beside the GUI thread. The
        // sign must match PenOffset, or the dashes would jump when the tiles take over.
        d->frames.Place(t, area, DASH_PERIOD, [polygon, backward = d->backward](QPainter& p, int frame) {
            DrawOutline(p, polygon, backward ? frame : -frame);
        });
        // Until the frames are there, each is drawn as it comes.
        if (!d->frames.Paint(*painter, d->dashOffset))
            DrawOutline(*painter, polygon, d->PenOffset());
    } else {
        DrawOutline(*painter, polygon, d->PenOffset());
    }
    painter->restore();
}

void PathItem::Step()
{
    QGraphicsView& view = d->view;
    d->dashOffset = (d->dashOffset + 1) % DASH_PERIOD;
    // While the frames are still being drawn the dirty region is empty and nothing is repainted;
    // the first tick after they arrive shows them.
    if (d->frames.IsPlacedAt(deviceTransform(view.viewportTransform()))) {
        const QRegion dirty = d->frames.Dirty();
        if (!dirty.isEmpty())
            view.viewport()->repaint(dirty);
        return;
    }
    const QRect dirty = view.mapFromScene(mapToScene(d->path)).boundingRect().toRect().adjusted(-2, -2, 12, 12);
    view.viewport()->repaint(dirty);
}

} // namespace Zantro::Varnel::VarnelDrawingTools
