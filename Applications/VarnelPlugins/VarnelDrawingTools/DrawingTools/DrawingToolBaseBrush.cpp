/*
 * Turns left-button mouse events into BeginPaint, Paint and EndPaint calls on the drawer. The
 * paintMode flag ties the handlers together: a press sets it once the stroke has begun, and
 * without it a move or a release is passed on as not handled. Patches from the press and the moves
 * go through ApplyPatch into the PatchList on the scene, which HandleFrameInternal empties; when
 * the list refuses a patch, resetFrame is emitted instead.
 */
#include "DrawingToolBaseBrush.h"

#include <VarnelDrawingTools/SceneItems/Patch/PatchList.h>

#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IPictureCoreDrawer.h>

#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsView>
#include <QMouseEvent>
#include <QPointer>

#include <glog/logging.h>

#include <optional>

namespace Zantro::Varnel::VarnelDrawingTools {

struct DrawingToolBaseBrush::Impl
{
    // Members are initialised in declaration order, so scene and utils exist before patches takes
    // their pointers, and patches is destroyed before both.
    Impl(QGraphicsScene* canvas) : scene(canvas), patches(scene.data(), &utils) {}

    QPointer<QGraphicsScene> scene;
    Util::ImageUtils utils;
    PatchList patches;
    bool paintMode = false;
};

QPoint DrawingToolBaseBrush::ImagePoint(const QGraphicsView& view, const QMouseEvent* event)
{
    const QPointF p = view.mapToScene(event->pos());
    // The int conversion cuts the fraction, it does not round: a scene point of (10.9, -0.5)
    // becomes (10, 0).
    return {int(p.x()), int(p.y())};
}

DrawingToolBaseBrush::DrawingToolBaseBrush(QGraphicsView& view,
                                           const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingTool(view, drawer), d(std::make_unique<Impl>(view.scene()))
{
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::RESET_FRAME, this,
                                            &DrawingToolBaseBrush::resetFrame);
}

DrawingToolBaseBrush::~DrawingToolBaseBrush() = default;

void DrawingToolBaseBrush::cancelDrawing() {}

bool DrawingToolBaseBrush::HandleKeyPressEvent(QKeyEvent*)
{
    return false;
}

bool DrawingToolBaseBrush::HandleMousePressEvent(QMouseEvent* event)
{
    if (d->paintMode || event->button() != Qt::LeftButton)
        return false;
    const QPoint p = ImagePoint(GetView(), event);
    try {
        ApplyPatch(GetDrawer()->BeginPaint(p.x(), p.y()));
        // Set only after both calls above have returned, so an exception leaves no stroke running
        // and the following moves and release are ignored.
        d->paintMode = true;
    } catch (const std::exception& error) {
        // The press stays handled and no stroke starts; the cause must not vanish.
        LOG(ERROR) << "Beginning a brush stroke at (" << p.x() << ", " << p.y() << ") failed: " << error.what();
    } catch (...) {
        LOG(ERROR) << "Beginning a brush stroke at (" << p.x() << ", " << p.y() << ") failed: unknown exception";
    }
    return true;
}

bool DrawingToolBaseBrush::HandleMouseMoveEvent(QMouseEvent* event)
{
    if (!d->paintMode)
        return false;
    const QPoint p = ImagePoint(GetView(), event);
    ApplyPatch(GetDrawer()->Paint(p.x(), p.y()));
    return true;
}

bool DrawingToolBaseBrush::HandleMouseReleaseEvent(QMouseEvent* event)
{
    if (!d->paintMode)
        return false;
    // Cleared before the drawer is called, so an exception from EndStroke cannot leave the tool
    // stuck in a stroke.
    d->paintMode = false;
    // The optional lets the busy cursor appear only for a long operation and still last until the
    // method returns, past EndStroke.
    std::optional<OverrideCursorGuard> busy;
    if (GetDrawer()->IsLongOperation(PictureCore::IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE))
        busy.emplace(GetView().viewport(), QCursor(Qt::BusyCursor));
    EndStroke(ImagePoint(GetView(), event));
    return true;
}

void DrawingToolBaseBrush::EndStroke(const QPoint& point)
{
    // The window goes on taking strokes while a marked selection is recomputed.
    GetDrawer()->EndPaint(point.x(), point.y(), PictureCore::IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE);
}

bool DrawingToolBaseBrush::HandleMouseDoubleClickEvent(QMouseEvent*)
{
    return false;
}

void DrawingToolBaseBrush::HandlePaintEvent(QPaintEvent*, QPaintDevice*) {}

void DrawingToolBaseBrush::HandleFrameInternal(const DrawerEventFrame&)
{
    d->patches.Clear();
}

void DrawingToolBaseBrush::ApplyPatch(const PictureCore::IPictureCoreDrawerPainter::PaintPatch& patch)
{
    if (!d->patches.DrawPatch(patch))
        emit resetFrame();
}

bool DrawingToolBaseBrush::IsPaintMode() const
{
    return d->paintMode;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
