#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrush.h>

#include <QPainterPath>

#include <memory>
#include <optional>

namespace Zantro::Varnel::VarnelRetouch {

// A brush whose painter renders its effect only once the stroke ends: while the stroke is drawn,
// the area it covers is marked over the canvas, in the colour of a mark that adds or, for an
// eraser's painter, of one that takes away. The marks go once the finished frame is shown. They
// go to the scene the view shows when the stroke begins.
class DrawingToolMarkedBrush : public VarnelDrawingTools::DrawingToolBaseBrush
{
    Q_OBJECT

public:
    ~DrawingToolMarkedBrush() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;

protected:
    DrawingToolMarkedBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    // The press of a stroke whose painter keeps to `area` of the scene (none: anywhere): its
    // marks keep to it too.
    bool HandleStrokePress(QMouseEvent* event, const std::optional<QPainterPath>& area);

private:
    void ClearMarks();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelRetouch
