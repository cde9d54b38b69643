#pragma once

#include <VarnelUtil/DrawingTools/DrawingTool.h>

namespace Zantro::Varnel {

// A complete canvas tool that does nothing: it takes mouse presses, moves and releases, leaves
// keys and double-clicks to the view and shows the arrow. Also the base of tools that need only
// a few of the operations.
class VARNELUTIL_EXPORT DrawingToolEmpty : public DrawingTool
{
    Q_OBJECT

public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolEmpty() override;

    void cancelDrawing() override;
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void updateCursor() override;

protected:
    DrawingToolEmpty(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
};

} // namespace Zantro::Varnel
