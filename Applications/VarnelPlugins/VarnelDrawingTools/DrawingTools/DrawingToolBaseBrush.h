#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/DrawingTools/DrawingTool.h>

#include <PictureCore/IPictureCoreDrawerPainter.h>

#include <QPoint>

#include <memory>

namespace Zantro::Varnel::VarnelDrawingTools {

// The base of brushes: a left press begins a painting run of the drawer's painter, every move
// continues it and the release ends it. Each step's patch is laid over the canvas at once and
// stays until the engine publishes its next frame. Derived tools set their cursor.
class VARNELDRAWINGTOOLS_EXPORT DrawingToolBaseBrush : public DrawingTool, public virtual DrawerEventHandlerUI
{
    Q_OBJECT

public:
    ~DrawingToolBaseBrush() override;

    void cancelDrawing() override;
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;

    // The engine's full frame replaces the overlay.
    void HandleFrameInternal(const DrawerEventFrame& event) override;

signals:
    // The canvas is to reload the whole frame (the overlay was dropped for its area cap).
    void resetFrame();

protected:
    DrawingToolBaseBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    // Shows a patch a derived tool got from the painter itself.
    void ApplyPatch(const PictureCore::IPictureCoreDrawerPainter::PaintPatch& patch);
    // A stroke runs: from an accepted press to the next release.
    bool IsPaintMode() const;
    // Ends the stroke's run at the release's image point.
    virtual void EndStroke(const QPoint& point);
    // A mouse event's image point: the scene point, each coordinate truncated toward zero.
    static QPoint ImagePoint(const QGraphicsView& view, const QMouseEvent* event);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
