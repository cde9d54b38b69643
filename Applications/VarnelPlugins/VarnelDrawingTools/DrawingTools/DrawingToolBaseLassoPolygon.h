#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <VarnelUtil/DrawingTools/DrawingTool.h>
#include <VarnelUtil/DrawingTools/IDrawingToolSelectArea.h>

#include <Paramstore/Geometry/Point.h>

#include <QPolygonF>

#include <memory>
#include <vector>

class QGraphicsItem;

namespace Zantro::Varnel::VarnelDrawingTools {

class LassoEndCircle;

// The base of the freehand lasso and the polygon: keeps the outline being drawn as a dashed
// PathItem, pulses a circle at its start, closes it on Return or Enter and reports it through
// IDrawingToolSelectArea, which derived tools implement. Points are scene coordinates.
class VARNELDRAWINGTOOLS_EXPORT DrawingToolBaseLassoPolygon : public DrawingTool, public virtual IDrawingToolSelectArea
{
    Q_OBJECT

public:
    ~DrawingToolBaseLassoPolygon() override;

    void cancelDrawing() override;
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    // The outline items go with the controller; so does the outline itself.
    void HandleResetWorkspaceController() override;

    // Back to idle: no points, the end circle still. The outline items stay.
    virtual void Cleanup();

protected:
    DrawingToolBaseLassoPolygon(QGraphicsView& view,
                                const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    void AddPoint(const QPointF& p);
    const QPolygonF& Points() const;
    // The points rounded to whole pixels.
    std::vector<Geometry::Point<int>> Contour() const;
    // Takes the outline items off the scene; with destroy also deletes them.
    void ClearPaths(bool destroy);
    // A new outline item starting at p.
    void ResetPaths(const QPointF& p);
    // Ends the outline at p: items deleted, HandlePointLast, back to idle.
    void Finish(const QPointF& p);
    // The tool's cursor by the area place: the tool cursor, the move cursor or the arrow.
    void UpdateCursorFor(const char* toolCursor);

    std::vector<QGraphicsItem*> paths;
    std::unique_ptr<LassoEndCircle> endCircle;
    bool idle = true;
    QPolygonF points;

private:
    void EndOutline();
};

} // namespace Zantro::Varnel::VarnelDrawingTools
