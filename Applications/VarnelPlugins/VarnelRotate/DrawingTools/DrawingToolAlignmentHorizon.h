#pragma once

#include "DrawingToolRotateLinePainter.h"

#include <Interfaces/IToolTipProvider.h>

#include <QLineF>

#include <optional>

namespace Zantro::Varnel::VarnelRotate {

// The level tool: the user drags a guide along something that should be level or upright; on
// release its angle goes to the panel, which turns the picture by it.
class DrawingToolAlignmentHorizon : public DrawingToolRotateLinePainter, public virtual IToolTipProvider
{
    Q_OBJECT

public:
    DrawingToolAlignmentHorizon(QGraphicsView& view,
                                const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolAlignmentHorizon() override;

    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    void cancelDrawing() override;
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void updateCursor() override;

    QString GetToolTipText() override;
    std::string GetToolTipName() override;

signals:
    // Degrees counter-clockwise on screen, in [0, 360).
    void rotateRequest(double angle);

private:
    // In scene coordinates: where the drag began and where the pointer is.
    std::optional<QLineF> guideLine;
};

} // namespace Zantro::Varnel::VarnelRotate
