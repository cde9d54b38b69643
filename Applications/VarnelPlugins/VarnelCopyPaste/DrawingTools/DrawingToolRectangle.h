#pragma once

#include <VarnelCopyPaste/DrawingTools/DrawingToolBaseRectangle.h>
#include <VarnelCopyPaste/DrawingTools/DrawingToolCopy.h>

#include <QRect>

namespace Zantro::Varnel::VarnelCopyPaste {

extern template class DrawingToolCopy<DrawingToolBaseRectangle>;

// The rectangle copy selection (paint mode AREA_SELECTION_RECTANGLE): the frame does the drawing,
// moving and resizing; whenever a drag or an arrow key ends, its rectangle becomes the selection.
class VARNELCOPYPASTE_EXPORT DrawingToolRectangle final : public DrawingToolCopy<DrawingToolBaseRectangle>
{
public:
    static boost::intrusive_ptr<IDrawingTool> Create(QGraphicsView& view,
                                                     boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer);

    DrawingToolRectangle(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleKeyReleaseEvent(QKeyEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void Cleanup() override;
    const std::string& GetToolTypeName() const override;

    void HandlePointFirst(const QPoint& p) override;
    void HandlePoint(const QPoint& p) override;
    void HandlePointLast(const QPoint& p) override;

private:
    // The frame's rectangle becomes the contours (right and bottom exclusive).
    void TakeFrame();

    QRect rect;
    // 0 no frame; 1 a new frame was started and the pointer has not moved since; 2 the frame is
    // drawn, moved or resized.
    int state = 0;
};

} // namespace Zantro::Varnel::VarnelCopyPaste
