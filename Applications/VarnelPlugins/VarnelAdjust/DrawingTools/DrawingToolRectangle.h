#pragma once

#include <VarnelUtil/DrawingTools/DrawingToolFrame.h>

#include <memory>

namespace Zantro::Varnel::VarnelAdjust {

// The rectangle selector: a drag draws a dashed, round-cornered rubber band while the rectangle
// painter selects the same rectangle; the corner radius comes from the panel through the
// connector id ADJUST_RECT_RADIUS_CHANGED.
class DrawingToolRectangle : public DrawingToolFrame
{
    Q_OBJECT

public:
    DrawingToolRectangle(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolRectangle() override;

    bool HandleLeaveEvent(QEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;

    // The corner radius the outline is drawn with, percent of half the shorter side; -1 before
    // the panel sent one.
    int GetRadius() const;

public slots:
    void OnRectRadiusChanged(int radius);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelAdjust
