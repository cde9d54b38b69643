/*
 * Keeps one lasso outline as a vertex list and a drawn path item, and converts it to and from the
 * engine's record. Vertices enter through AddPoint(), which decides which of them get a button;
 * Close() then settles the orientation, drops a repeated end point and emits changed(). Edits must
 * change vertices_ and path_ at the same indices, since later calls address both by one index.
 * SetLasso() rebuilds everything through Clear(), AddPoint() and Close().
 */
#include "LassoPolygon.h"

#include "LassoGeometry.h"

#include <VarnelDrawingTools/SceneItems/PathItem.h>
#include <VarnelDrawingTools/SceneItems/PointButtonItem.h>

#include <VarnelUtil/Utils/QtUtils.h>

#include <QGraphicsScene>
#include <QGraphicsView>

#include <glog/logging.h>

#include <algorithm>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

// Plain vertices between two automatic buttons.
constexpr int POINTS_PER_BUTTON = 6;

std::int64_t SquaredDistance(const QPoint& a, const QPoint& b)
{
    // Differences are taken in 64 bits: an offset of 50000 squares to 2500000000, past the range
    // of a 32-bit int.
    const std::int64_t x = std::int64_t(a.x()) - b.x(), y = std::int64_t(a.y()) - b.y();
    return x * x + y * y;
}

} // namespace

LassoPolygon::LassoPolygon(QGraphicsView& view, ICallBackHelper* helper, bool minus, const QVector<QPoint>& points,
                           const QVector<QPoint>& anchors)
    : view_(&view), helper_(helper)
{
    // The flag is set first because NewPath() hands it to the new PathItem.
    lasso_.minus = minus;
    NewPath();
    for (const QPoint& p : points)
        AddPoint(p, anchors.contains(p));
    Close();
}

LassoPolygon::~LassoPolygon()
{
    for (Vertex& vertex : vertices_)
        RemoveButton(vertex);
    if (path_ && path_->scene())
        path_->scene()->removeItem(path_.get());
}

void LassoPolygon::NewPath()
{
    if (path_ && path_->scene())
        path_->scene()->removeItem(path_.get());
    path_ = std::make_shared<PathItem>(*view_, lasso_.minus);
    if (view_->scene())
        view_->scene()->addItem(path_.get());
}

void LassoPolygon::CreateButton(Vertex& vertex)
{
    if (vertex.button)
        return;
    vertex.button = std::make_shared<PointButtonItem>(helper_);
    if (view_->scene())
        view_->scene()->addItem(vertex.button.get());
    PlaceItemAt(vertex.point, vertex.button.get());
}

void LassoPolygon::RemoveButton(Vertex& vertex)
{
    if (!vertex.button)
        return;
    // Another holder of the shared pointer would keep the button on display, so it is taken off
    // the scene explicitly.
    if (vertex.button->scene())
        vertex.button->scene()->removeItem(vertex.button.get());
    vertex.button.reset();
}

void LassoPolygon::AddPoint(const QPoint& p, bool anchor)
{
    if (!vertices_.empty() && vertices_.back().point == p)
        return;
    vertices_.push_back({p, {}});
    path_->AddPoint(p);
    // The counter is at 6 for a new or cleared outline, so its first vertex gets a button. Six
    // plain vertices then raise it from 0 to 6, and the seventh gets the next button.
    if (anchor || pointsSinceButton_ == POINTS_PER_BUTTON) {
        pointsSinceButton_ = 0;
        CreateButton(vertices_.back());
    } else {
        ++pointsSinceButton_;
    }
    if (vertices_.size() == 1 && vertices_.front().button)
        vertices_.front().button->SetStyleState(PointButtonItem::CUSTOM);
}

void LassoPolygon::Close()
{
    if (orientation_ == Orientation::Unset && vertices_.size() > 1)
        SetNegative(IsNegativeOrientation(Polygon(false)));
    if (vertices_.empty())
        return;
    // The path loses its point while Count() still includes the vertex, so pop_back() comes last.
    // A lone vertex equals itself and is removed too.
    if (vertices_.back().point == vertices_.front().point) {
        RemoveButton(vertices_.back());
        path_->DeletePoint(Count() - 1);
        vertices_.pop_back();
    }
    path_->Close();
    pointsSinceButton_ = 0;
    // Measured again from the current points, because orientation_ keeps its value even if edits
    // have turned the outline round.
    path_->SetBackwardDirection(lasso_.minus == IsNegativeOrientation(Polygon(false)));
    emit changed();
    ResetButtonStyles();
}

void LassoPolygon::Clear()
{
    for (Vertex& vertex : vertices_)
        RemoveButton(vertex);
    vertices_.clear();
    NewPath();
    pointsSinceButton_ = POINTS_PER_BUTTON;
}

void LassoPolygon::DeletePoint(int index, bool notify)
{
    DeletePoints(index, index + 1, notify);
}

void LassoPolygon::DeletePoints(int first, int last, bool notify)
{
    const auto anchors = std::count_if(vertices_.begin(), vertices_.end(), [](const Vertex& v) { return v.button; });
    // Deleting from the front with just one anchor left removes nothing, though changed() is still
    // emitted when notify is set.
    if (first != 0 || anchors != 1) {
        for (int i = first; i < last; ++i)
            RemoveButton(vertices_[std::size_t(i)]);
        path_->DeletePoints(first, last);
        vertices_.erase(vertices_.begin() + first, vertices_.begin() + last);
        // With anchors A and D, the outline A b c D e losing index 0 becomes b c D e and is then
        // reordered to D e b c. The moved vertices pass through AddPoint() and its counter, so a
        // long run of them can gain a button.
        if (first == 0) {
            path_->Open();
            const auto anchor =
                std::find_if(vertices_.begin(), vertices_.end(), [](const Vertex& v) { return v.button; });
            if (anchor != vertices_.end()) {
                // The outline starts at an anchor: the plain vertices before it go to the end.
                std::vector<Vertex> moved(vertices_.begin(), anchor);
                vertices_.erase(vertices_.begin(), anchor);
                path_->DeletePoints(0, int(moved.size()));
                for (const Vertex& vertex : moved)
                    AddPoint(vertex.point, false);
                path_->Close();
            }
        }
    }
    if (notify)
        emit changed();
}

int LassoPolygon::LastAnchor() const
{
    for (int i = Count() - 1; i > 0; --i)
        if (vertices_[std::size_t(i)].button)
            return i;
    return 0;
}

QPoint LassoPolygon::TrimTo(const QPoint& cursor)
{
    if (vertices_.empty())
        return cursor;
    const int anchor = LastAnchor();
    const QPoint a = vertices_[std::size_t(anchor)].point;
    const std::int64_t d = SquaredDistance(cursor, a);
    int keep = anchor;
    // Scanning back from the end, the first vertex strictly nearer to the anchor than the cursor
    // becomes the new end. With the anchor at (0,0), plain vertices at x = 3, 6 and 9 and the
    // cursor at x = 7, 81 is not below 49 but 36 is, so only the last vertex goes.
    for (int i = Count() - 1; i > anchor; --i)
        if (SquaredDistance(vertices_[std::size_t(i)].point, a) < d) {
            keep = i;
            break;
        }
    if (keep + 1 < Count()) {
        DeletePoints(keep + 1, Count(), false);
        pointsSinceButton_ = 0;
    }
    return vertices_.back().point;
}

int LassoPolygon::NeighbourAnchor(int index, int step) const
{
    const int count = Count();
    int at = index;
    // Stopping after a third of the outline, even on a plain vertex, keeps the stretches on the
    // two sides of index from overlapping: 12 vertices allow 4 steps each way. Below 3 vertices no
    // step is taken and index itself is returned.
    for (int steps = 0; steps < count / 3; ++steps) {
        at = (at + step + count) % count;
        if (vertices_[std::size_t(at)].button)
            break;
    }
    return at;
}

void LassoPolygon::Respace(int from, int to)
{
    // A vertex that is its own neighbour (tiny outlines) leaves the others where they are.
    if (from == to)
        return;
    const int count = Count();
    // Counts forward across the end of the list: from 8 to 1 among 10 vertices gives (1 - 8 - 1 +
    // 10) % 10 = 2, so vertices 9 and 0 go to one third and two thirds of the way.
    const int intermediates = (to - from - 1 + count) % count;
    const QPointF start = vertices_[std::size_t(from)].point;
    const QPointF delta = QPointF(vertices_[std::size_t(to)].point) - start;
    for (int k = 1; k <= intermediates; ++k) {
        const int i = (from + k) % count;
        const QPointF p = start + delta * k / (intermediates + 1);
        // The vertex is rounded to a pixel while the path gets the unrounded position. No button
        // needs moving here, as NeighbourAnchor() stops at the first one.
        vertices_[std::size_t(i)].point = p.toPoint();
        path_->SetPoint(i, p);
    }
}

void LassoPolygon::MoveAnchorBy(int index, const QPointF& delta)
{
    Vertex& vertex = vertices_[std::size_t(index)];
    QPoint moved = (QPointF(vertex.point) + delta).toPoint();
    MoveToRectBorder(moved, view_->sceneRect().toRect());
    vertex.point = moved;
    if (vertex.button)
        PlaceItemAt(moved, vertex.button.get());
    path_->SetPoint(index, moved);
    // The vertex must have its new point by now, because Respace() reads both end points from
    // vertices_.
    const int next = NeighbourAnchor(index, 1);
    const int previous = NeighbourAnchor(index, -1);
    Respace(index, next);
    Respace(previous, index);
    view_->viewport()->update();
}

void LassoPolygon::InsertAnchor(int index, const QPoint& p)
{
    if (vertices_[std::size_t(index)].point != p) {
        vertices_.insert(vertices_.begin() + index, Vertex{p, {}});
        path_->InsertPoint(index, p);
    }
    CreateButton(vertices_[std::size_t(index)]);
}

void LassoPolygon::EnsureButton(int index)
{
    CreateButton(vertices_[std::size_t(index)]);
}

int LassoPolygon::IndexOfButtonUnderMouse() const
{
    const auto found = std::find_if(vertices_.begin(), vertices_.end(),
                                    [](const Vertex& v) { return v.button && v.button->IsUnderMouse(); });
    return found == vertices_.end() ? -1 : int(found - vertices_.begin());
}

int LassoPolygon::IndexOfButton(const PointButtonItem* button) const
{
    const auto found = std::find_if(vertices_.begin(), vertices_.end(),
                                    [button](const Vertex& v) { return v.button && v.button.get() == button; });
    return found == vertices_.end() ? -1 : int(found - vertices_.begin());
}

QPolygon LassoPolygon::Polygon(bool anchorsOnly) const
{
    QPolygon polygon;
    polygon.reserve(Count());
    // Without anchorsOnly, positions in the result match vertex indices, which
    // LassoPolygonsHelper::FindVertex() relies on.
    for (const Vertex& vertex : vertices_)
        if (!anchorsOnly || vertex.button)
            polygon.append(vertex.point);
    if (!polygon.isEmpty() && polygon.last() == polygon.first())
        polygon.removeLast();
    return polygon;
}

PictureCore::LassoInfoDetails::Lasso LassoPolygon::GetLasso() const
{
    // Edits do not touch lasso_.points; they are refilled here. SetLasso() therefore compares with
    // the record last read or set, not with the live vertices.
    lasso_.points.clear();
    lasso_.points.reserve(vertices_.size());
    for (const Vertex& vertex : vertices_)
        lasso_.points.push_back({vertex.point.x(), vertex.point.y(), bool(vertex.button)});
    return lasso_;
}

void LassoPolygon::SetLasso(const PictureCore::LassoInfoDetails::Lasso& lasso)
{
    if (lasso == lasso_)
        return;
    // Must come before Clear(), whose NewPath() reads the minus flag from lasso_.
    lasso_ = lasso;
    Clear();
    // A record from a session may come from another image: points off this one are dropped.
    const QRect image = view_->sceneRect().toAlignedRect();
    int dropped = 0;
    for (const auto& point : lasso_.points) {
        const QPoint p(point.x, point.y);
        if (!image.isEmpty() && !image.contains(p)) {
            ++dropped;
            continue;
        }
        AddPoint(p, point.anchor);
    }
    if (dropped > 0)
        LOG(WARNING) << "Dropped " << dropped << " lasso points outside the image.";
    Close();
}

void LassoPolygon::ResetButtonStyles()
{
    for (Vertex& vertex : vertices_)
        if (vertex.button)
            vertex.button->SetStyleState(PointButtonItem::NORMAL);
}

void LassoPolygon::SelectButton(int index)
{
    if (index >= 0 && index < Count() && vertices_[std::size_t(index)].button)
        vertices_[std::size_t(index)].button->SetStyleState(PointButtonItem::SELECTED);
}

void LassoPolygon::UpdateButtonsPosition()
{
    for (Vertex& vertex : vertices_)
        if (vertex.button)
            PlaceItemAt(vertex.point, vertex.button.get());
}

} // namespace Zantro::Varnel::VarnelDrawingTools
