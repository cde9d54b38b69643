/*
 * Keeps the ordered list of outlines and gathers their changes into one signal. Adding, removing
 * and each listed outline's changed() lead to ReportChange(), which marks a change as pending and
 * lets Flush() emit applyChanges(). Blocking holds that mark until SetBlocked(false), while
 * SetEnabled() discards it.
 */
#include "LassoPolygonsHelper.h"

#include "LassoPolygon.h"

#include <algorithm>

namespace Zantro::Varnel::VarnelDrawingTools {

LassoPolygonsHelper::LassoPolygonsHelper() = default;

LassoPolygonsHelper::~LassoPolygonsHelper() = default;

void LassoPolygonsHelper::Insert(PolygonList::iterator at, QSharedPointer<LassoPolygon> polygon)
{
    connect(polygon.data(), &LassoPolygon::changed, this, &LassoPolygonsHelper::ReportChange);
    polygons_.insert(at, std::move(polygon));
    // The outline emitted changed() in its constructor, before the connection above existed, so
    // the insertion is reported here.
    ReportChange();
}

void LassoPolygonsHelper::AddPolygon(QGraphicsView& view, ICallBackHelper* helper, bool minus,
                                     const QVector<QPoint>& points, const QVector<QPoint>& anchors)
{
    Insert(polygons_.end(), QSharedPointer<LassoPolygon>::create(view, helper, minus, points, anchors));
}

void LassoPolygonsHelper::InsertPolygon(int index, QGraphicsView& view, ICallBackHelper* helper, bool minus,
                                        const QVector<QPoint>& points, const QVector<QPoint>& anchors)
{
    Insert(polygons_.begin() + index, QSharedPointer<LassoPolygon>::create(view, helper, minus, points, anchors));
}

void LassoPolygonsHelper::RemovePolygon(int index, bool clearFirst)
{
    const auto at = polygons_.begin() + index;
    if (clearFirst)
        (*at)->Clear();
    // The outline may live on through another shared pointer; its later changes must no longer be
    // reported by this list.
    disconnect(at->data(), nullptr, this, nullptr);
    polygons_.erase(at);
    ReportChange();
}

void LassoPolygonsHelper::Clear(bool clearEach)
{
    if (polygons_.empty())
        return;
    for (const auto& polygon : polygons_) {
        if (clearEach)
            polygon->Clear();
        disconnect(polygon.data(), nullptr, this, nullptr);
    }
    polygons_.clear();
    ReportChange();
}

std::pair<QSharedPointer<LassoPolygon>, int> LassoPolygonsHelper::FindVertex(const QPoint& p) const
{
    for (const auto& polygon : polygons_) {
        const QPolygon points = polygon->Polygon(false);
        const int index = points.indexOf(p);
        if (index >= 0)
            return {polygon, index};
    }
    if (polygons_.empty())
        return {{}, -1};
    // A miss looks like a hit on the last vertex, so a caller needing an exact match has to
    // compare the point. The index is -1 if that outline is empty.
    return {polygons_.back(), polygons_.back()->Count() - 1};
}

LassoPolygonsHelper::PolygonList::const_iterator
LassoPolygonsHelper::FindIf(const std::function<bool(const LassoPolygon&)>& predicate) const
{
    return std::find_if(polygons_.begin(), polygons_.end(), [&](const auto& polygon) { return predicate(*polygon); });
}

void LassoPolygonsHelper::ForEach(const std::function<void(LassoPolygon&)>& function) const
{
    // The function must not add or remove outlines, which would invalidate this loop's iterators.
    for (const auto& polygon : polygons_)
        function(*polygon);
}

void LassoPolygonsHelper::SetEnabled(bool enabled)
{
    pending_ = false;
    enabled_ = enabled;
}

void LassoPolygonsHelper::SetBlocked(bool blocked)
{
    blocked_ = blocked;
    Flush();
}

void LassoPolygonsHelper::Flush()
{
    if (blocked_ || !pending_ || !enabled_)
        return;
    // Cleared before the signal, so that a change made by a connected slot sets it anew and is not
    // lost.
    pending_ = false;
    emit applyChanges();
}

void LassoPolygonsHelper::ReportChange()
{
    if (!enabled_)
        return;
    pending_ = true;
    Flush();
}

} // namespace Zantro::Varnel::VarnelDrawingTools
