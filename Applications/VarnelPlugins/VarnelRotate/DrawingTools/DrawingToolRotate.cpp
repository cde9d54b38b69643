/*
 * Shows the base class's guide lines over the picture and reacts to nothing but the ROTATE_START
 * signal. That signal arrives in OnRotateStart, which picks the line pattern, and the next paint
 * event draws it. The input handlers return false, leaving mouse and key events unhandled, and
 * there is no drawing state to cancel.
 */
#include "DrawingToolRotate.h"

#include <VarnelRotate/IObjectsConnectorID.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QCursor>
#include <QGraphicsView>

namespace Zantro::Varnel::VarnelRotate {

namespace {

// Below this many view pixels on a side the lines would hide the picture.
constexpr int MIN_VISIBLE_SIDE = 33;

} // namespace

DrawingToolRotate::DrawingToolRotate(QGraphicsView& view,
                                     const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolRotateLinePainter(view, drawer)
{
    UpdateCursorImpl(QCursor(Qt::ArrowCursor));
    Util::ObjectsConnector::RegisterReceiver(IObjectsConnectorID::ROTATE_START, this, &DrawingToolRotate::OnRotateStart,
                                             false);
    // Requests a paint at once, so the lines appear without waiting for a frame or input event.
    GetView().viewport()->update();
}

DrawingToolRotate::~DrawingToolRotate() = default;

boost::intrusive_ptr<IDrawingTool>
DrawingToolRotate::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolRotate(view, drawer));
}

void DrawingToolRotate::cancelDrawing() {}

bool DrawingToolRotate::HandleKeyPressEvent(QKeyEvent*)
{
    return false;
}

bool DrawingToolRotate::HandleMousePressEvent(QMouseEvent*)
{
    return false;
}

bool DrawingToolRotate::HandleMouseMoveEvent(QMouseEvent*)
{
    return false;
}

bool DrawingToolRotate::HandleMouseReleaseEvent(QMouseEvent*)
{
    return false;
}

bool DrawingToolRotate::HandleMouseDoubleClickEvent(QMouseEvent*)
{
    return false;
}

void DrawingToolRotate::HandlePaintEvent(QPaintEvent*, QPaintDevice* device)
{
    const Conf::FrameInfo& info = GetFrameInfo();
    // Measures the frame as it appears in the view, so zoom counts: a 60-unit side at half zoom
    // covers about 30 pixels, under the limit of 33, and no lines are drawn. One short side is
    // enough to suppress them.
    const QRect shown = GetView().mapFromScene(QRectF(QRect(0, 0, int(info.width), int(info.height)))).boundingRect();
    if (shown.width() >= MIN_VISIBLE_SIDE && shown.height() >= MIN_VISIBLE_SIDE)
        PaintLines(&GetView(), device);
}

void DrawingToolRotate::updateCursor()
{
    UpdateCursorImpl(QCursor(Qt::ArrowCursor));
}

// True selects the dense grid, false goes back to the thirds; ShowGrid also requests the repaint.
void DrawingToolRotate::OnRotateStart(bool started)
{
    ShowGrid(started);
}

} // namespace Zantro::Varnel::VarnelRotate
