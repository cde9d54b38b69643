#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <PictureCore/LassoInfo.h>

#include <QObject>
#include <QPolygon>
#include <QSharedPointer>
#include <QVector>

#include <memory>
#include <vector>

class QGraphicsView;

namespace Zantro::Varnel::VarnelDrawingTools {

class ICallBackHelper;
class PathItem;
class PointButtonItem;

// One outline of the magnetic lasso: vertices in scene pixels, shown as a marching-dash path.
// Vertices with a point button are anchors: the user moves and deletes them, and they survive a
// rebuild from the engine's record; the plain vertices between them are respaced when one moves.
// Indices passed in must lie within the outline.
class VARNELDRAWINGTOOLS_EXPORT LassoPolygon : public QObject
{
    Q_OBJECT

public:
    struct Vertex
    {
        QPoint point;
        // Empty for a plain vertex; the button leaves the scene with its last reference.
        std::shared_ptr<PointButtonItem> button;
    };

    // Adds the points (those equal to one of `anchors` get buttons) and closes the outline.
    LassoPolygon(QGraphicsView& view, ICallBackHelper* helper, bool minus, const QVector<QPoint>& points,
                 const QVector<QPoint>& anchors);
    ~LassoPolygon() override;

    // A point equal to the last vertex is not added again. Every seventh plain vertex gets a
    // button, so that long traced stretches stay editable.
    void AddPoint(const QPoint& p, bool anchor);
    // Fixes the orientation once, closes the path and emits changed() unless it is empty.
    void Close();
    // No vertices, a fresh open path; the orientation and the minus flag stay.
    void Clear();
    void DeletePoint(int index, bool notify);
    // Removes first .. last - 1. A closed outline then starts at its first anchor again; the only
    // anchor of an outline is not deleted from the front.
    void DeletePoints(int first, int last, bool notify);
    // Drops the trailing plain vertices the cursor has moved back over; the last vertex's point.
    QPoint TrimTo(const QPoint& cursor);
    // Moves the vertex (kept inside the scene rectangle) and respaces the plain vertices up to
    // the neighbouring anchors.
    void MoveAnchorBy(int index, const QPointF& delta);
    // Inserts p before vertex index when it differs from it; vertex index becomes an anchor.
    void InsertAnchor(int index, const QPoint& p);
    void EnsureButton(int index);

    int IndexOfButtonUnderMouse() const;
    int IndexOfButton(const PointButtonItem* button) const;
    int Count() const { return int(vertices_.size()); }
    // The outline must not be empty.
    const Vertex& FirstVertex() const { return vertices_.front(); }
    const Vertex& LastVertex() const { return vertices_.back(); }
    // The points, or only the anchors; a last point equal to the first is left out.
    QPolygon Polygon(bool anchorsOnly) const;

    // The engine's record of the outline: points with their anchor flags and the minus flag.
    PictureCore::LassoInfoDetails::Lasso GetLasso() const;
    // Rebuilds the outline from a record (nothing happens for the record held).
    void SetLasso(const PictureCore::LassoInfoDetails::Lasso& lasso);
    bool IsMinus() const { return lasso_.minus; }
    void SetMinus(bool minus) { lasso_.minus = minus; }
    bool IsNegative() const { return orientation_ == Orientation::Negative; }
    void SetNegative(bool negative) { orientation_ = negative ? Orientation::Negative : Orientation::Positive; }

    void ResetButtonStyles();
    void SelectButton(int index);
    // Places the buttons on their vertices again (after a zoom).
    void UpdateButtonsPosition();

signals:
    void changed();

private:
    enum class Orientation : int
    {
        Unset = 0,
        Negative = 1,
        Positive = 2,
    };

    void CreateButton(Vertex& vertex);
    void RemoveButton(Vertex& vertex);
    void NewPath();
    // The anchor at or before the last vertex; the first vertex when none has a button.
    int LastAnchor() const;
    int NeighbourAnchor(int index, int step) const;
    void Respace(int from, int to);

    QGraphicsView* view_;
    ICallBackHelper* helper_;
    mutable PictureCore::LassoInfoDetails::Lasso lasso_;
    std::vector<Vertex> vertices_;
    std::shared_ptr<PathItem> path_;
    int pointsSinceButton_ = 6;
    Orientation orientation_ = Orientation::Unset;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
