#pragma once

#include <VarnelObjectRemove/VarnelObjectRemoveExport.h>

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrush.h>
#include <VarnelDrawingTools/DrawingTools/DrawingToolEventer.h>

#include <memory>

namespace Zantro::Varnel::VarnelObjectRemove {

// The clone stamp: a click with the source key held (Alt, or the key the user settings name)
// chooses where to copy from; the next click fixes the offset from there and paints, and every
// later stroke copies from the same offset until another source is chosen. While a source waits
// for its offset a guide joins it to the cursor; while painting a marker floats over the source.
class VARNELOBJECTREMOVE_EXPORT DrawingToolClone : public VarnelDrawingTools::DrawingToolBaseBrush,
                                                   public VarnelDrawingTools::DrawingToolEventer
{
public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    DrawingToolClone(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolClone() override;

    void cancelDrawing() override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void updateCursor() override;

    // The marker window over the source while painting.
    const QWidget& GetSourceMarker() const;

private:
    void SetOffset(int dx, int dy);
    void MoveSourceMarker(const QPointF& point);

    struct CloneState;
    std::unique_ptr<CloneState> d;
};

} // namespace Zantro::Varnel::VarnelObjectRemove
