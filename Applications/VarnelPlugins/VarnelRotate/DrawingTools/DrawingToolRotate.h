#pragma once

#include "DrawingToolRotateLinePainter.h"

namespace Zantro::Varnel::VarnelRotate {

// The rotate mode's canvas tool: guide lines only. The rotation is driven from the panel; the
// canvas shows the dense grid while the angle slider is dragged. Takes no mouse or key input.
class DrawingToolRotate : public DrawingToolRotateLinePainter
{
    Q_OBJECT

public:
    DrawingToolRotate(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolRotate() override;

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

public slots:
    void OnRotateStart(bool started);
};

} // namespace Zantro::Varnel::VarnelRotate
