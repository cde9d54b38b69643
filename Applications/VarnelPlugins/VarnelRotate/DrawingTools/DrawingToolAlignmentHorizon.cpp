/*
 * Lets the user drag a guide over the picture and, on release, sends the guide's angle out through
 * rotateRequest. A press starts the guide, moves pull its far end, and painting lays it over the
 * lines that the base class draws. The three steps share guideLine, which is empty until the first
 * press and after cancelDrawing; move, release and paint each check it. Nothing here turns the
 * picture.
 */
#include "DrawingToolAlignmentHorizon.h"

#include <VarnelRotate/IObjectsConnectorID.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace Zantro::Varnel::VarnelRotate {

DrawingToolAlignmentHorizon::DrawingToolAlignmentHorizon(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolRotateLinePainter(view, drawer)
{
    updateCursor();
    Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::ROTATE_REQUEST, this,
                                            &DrawingToolAlignmentHorizon::rotateRequest, false);
}

DrawingToolAlignmentHorizon::~DrawingToolAlignmentHorizon() = default;

boost::intrusive_ptr<IDrawingTool>
DrawingToolAlignmentHorizon::Create(QGraphicsView& view,
                                    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolAlignmentHorizon(view, drawer));
}

// Drops the guide without emitting an angle; the repaint takes it off the canvas.
void DrawingToolAlignmentHorizon::cancelDrawing()
{
    guideLine.reset();
    GetView().viewport()->update();
}

bool DrawingToolAlignmentHorizon::HandleKeyPressEvent(QKeyEvent*)
{
    return false;
}

bool DrawingToolAlignmentHorizon::HandleMousePressEvent(QMouseEvent* event)
{
    // Kept in scene coordinates, so the guide stays on the same picture detail if the view scrolls
    // or zooms.
    const QPointF at = GetView().mapToScene(event->pos());
    // Starts with zero length, so a click without a move yields an angle of 0.
    guideLine = QLineF(at, at);
    GetView().viewport()->update();
    return true;
}

bool DrawingToolAlignmentHorizon::HandleMouseMoveEvent(QMouseEvent* event)
{
    if (guideLine)
        guideLine->setP2(GetView().mapToScene(event->pos()));
    GetView().viewport()->update();
    return true;
}

bool DrawingToolAlignmentHorizon::HandleMouseReleaseEvent(QMouseEvent*)
{
    if (guideLine) {
        // The panel answers by leaving this mode, which lets the paint tool drop this tool.
        const boost::intrusive_ptr<IDrawingTool> keep(this);
        // QLineF counts angles counter-clockwise although scene y grows downwards: a drag from
        // (0,0) to (100,-100) gives 45, one to (100,100) gives 315. The end point is the one from
        // the last move, as the release position is not read. The reference in keep must outlive
        // the GetView() call below.
        emit rotateRequest(guideLine->angle());
        GetView().viewport()->update();
    }
    return true;
}

bool DrawingToolAlignmentHorizon::HandleMouseDoubleClickEvent(QMouseEvent*)
{
    return false;
}

void DrawingToolAlignmentHorizon::HandlePaintEvent(QPaintEvent*, QPaintDevice* device)
{
    // PaintLines closes its own painter before returning; a device takes only one active painter
    // at a time, so this call must come before the painter below.
    PaintLines(&GetView(), device);
    if (!guideLine)
        return;
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLine line(GetView().mapFromScene(guideLine->p1()), GetView().mapFromScene(guideLine->p2()));
    // Yellow with a black outline: visible on light and dark pictures alike.
    painter.setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The 4-wide black stroke goes first; the 2-wide yellow one then covers its middle and leaves
    // a 1-pixel rim on each side.
    painter.drawLine(line);
    painter.setPen(QPen(QBrush(Qt::yellow, Qt::SolidPattern), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
}

void DrawingToolAlignmentHorizon::updateCursor()
{
    // In drag mode the current cursor is left alone.
    if (!DragModeActivated())
        UpdateCursorImpl(QCursor(QPixmap(QStringLiteral(":/VarnelRotate/Cursors/straighten.png")), 1, 1));
}

QString DrawingToolAlignmentHorizon::GetToolTipText()
{
    // The context and the source text together form the translation lookup key, so editing either
    // one loses existing translations.
    return QCoreApplication::translate(
        "DrawingToolAlignmentHorizon",
        "Use the Level Tool to easily straighten your images. Click and drag on the image to trace a line that should "
        "be horizontal or vertical. The image will then be automatically rotated and cropped to accommodate the "
        "guide.");
}

std::string DrawingToolAlignmentHorizon::GetToolTipName()
{
    return "DrawingToolAlignmentHorizonToolTip";
}

} // namespace Zantro::Varnel::VarnelRotate
