/*
 * Draws dashed guide lines over the picture, either thirds or a dense grid, for the tools derived
 * from it. PaintLines sets up the painter and calls whichever routine lineDrawer points to;
 * ShowGrid switches that pointer. Frame events keep frameInfo, the size being drawn over, up to
 * date, while the grid steps come from an earlier picture state, so the cells keep their size as
 * the rotated picture changes.
 */
#include "DrawingToolRotateLinePainter.h"

#include <VarnelRotate/RotatePackage.h>

#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsCore.h>
#include <ProcIface/IDataVideo.h>

#include <QGraphicsView>
#include <QPainter>

#include <algorithm>

namespace Zantro::Varnel::VarnelRotate {

using PictureCore::IPictureCoreDrawer;

namespace {

QPen GuidePen()
{
    // Dash lengths count in pen widths, so a width of 2 would also double the dashes and gaps from
    // 5 to 10.
    QPen pen(QBrush(Qt::white, Qt::SolidPattern), 1.0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({5.0, 5.0});
    return pen;
}

} // namespace

// The drawer must not be null: it is dereferenced here, and UpdateGridStep reads it again through
// the base class, which is therefore built first.
DrawingToolRotateLinePainter::DrawingToolRotateLinePainter(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingTool(view, drawer), frameInfo(drawer->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT))
{
    UpdateGridStep();
}

DrawingToolRotateLinePainter::~DrawingToolRotateLinePainter()
{
    lineDrawer = &DrawingToolRotateLinePainter::DrawNothing;
    GetView().viewport()->update();
}

// Returns line positions within [0, length), placed so that the middle of the length falls in the
// middle of a cell. Length 100 with step 30 gives q 3 and r 10, so lines at 5, 35, 65 and 95. With
// step 40, q is 2 and r is 20; the even count adds a step before halving, giving 30 and 70. A step
// of 0 returns no lines, which also avoids dividing by zero.
std::vector<double> DrawingToolRotateLinePainter::GridLines(std::uint32_t length, std::uint32_t step)
{
    std::vector<double> lines;
    if (step == 0)
        return lines;
    const std::uint32_t q = length / step;
    const std::uint32_t r = length % step;
    const double first = double(r + (q % 2 == 0 ? step : 0)) * 0.5;
    for (double at = first; at < double(length); at += step)
        lines.push_back(at);
    return lines;
}

void DrawingToolRotateLinePainter::PaintLines(QGraphicsView* view, QPaintDevice* device)
{
    QPainter painter(device);
    painter.setPen(GuidePen());
    (this->*lineDrawer)(view, &painter);
}

void DrawingToolRotateLinePainter::ShowGrid(bool grid)
{
    lineDrawer = grid ? &DrawingToolRotateLinePainter::DrawGrid : &DrawingToolRotateLinePainter::DrawThirds;
    GetView().viewport()->update();
}

void DrawingToolRotateLinePainter::HandleFrameInternal(const DrawerEventFrame&)
{
    // The size is read back from the drawer, not from the event, and the steps are recomputed
    // because the state on top may have changed.
    frameInfo = GetDrawer()->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT);
    UpdateGridStep();
    GetView().viewport()->update();
}

// Takes over only the size of a temporary frame and leaves the grid steps alone. An event without
// a frame keeps the last size but still repaints.
void DrawingToolRotateLinePainter::HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event)
{
    if (event.frame)
        frameInfo = event.frame->GetFrameInfo();
    GetView().viewport()->update();
}

void DrawingToolRotateLinePainter::UpdateGridStep()
{
    // The grid belongs to the picture before the rotation being continued.
    const IPictureCoreDrawer& drawer = *GetDrawer();
    int source = IPictureCoreDrawer::POSITION_CURRENT;
    if (const int state = TopRotateState(drawer); state > 0) {
        // The rotation on top was made on the state before it, or, continuing an edit, on the
        // state the edit began on.
        const unsigned int reset = drawer.GetEffectsSettings(state).GetResetIndex();
        // With the rotation at state 5 and no reset index, the source is 4; with a reset index of
        // 2 it is 2. An index not below the state is ignored.
        source = reset != PictureCore::EffectsSettings::RESET_INDEX_NONE && int(reset) < state ? int(reset) : state - 1;
    }
    // An entirely empty frame keeps the previous steps.
    const Conf::FrameInfo info = drawer.GetImageFrameInfo(source);
    if (info.width == 0 && info.height == 0)
        return;
    gridStepX = info.width / GRID_CELLS;
    gridStepY = info.height / GRID_CELLS;
    // Integer division gives 0 when a side is shorter than GRID_CELLS; both drawing routines then
    // draw nothing.
    gridTooSmall = gridStepX == 0 || gridStepY == 0;
}

void DrawingToolRotateLinePainter::DrawThirds(QGraphicsView* view, QPainter* painter)
{
    if (gridTooSmall)
        return;
    const double w = frameInfo.width;
    const double h = frameInfo.height;
    // Four lines each way, the outer edges included: a width of 300 gives x at 0, 100, 200 and
    // 300. The clamp at 0 keeps the first line from slipping to -1.
    for (int i = 0; i <= 3; ++i) {
        const double y = h * i / 3;
        const double x = w * i / 3;
        const QPoint p1 = view->mapFromScene(QPointF(0, y));
        const QPoint p2 = view->mapFromScene(QPointF(w, y));
        const QPoint p3 = view->mapFromScene(QPointF(x, 0));
        const QPoint p4 = view->mapFromScene(QPointF(x, h));
        // One pixel back, so the last lines stay inside the image's right and bottom edges.
        painter->drawLine(QLineF(p1.x(), std::max(p1.y() - 1, 0), std::max(p2.x() - 1, 0), std::max(p2.y() - 1, 0)));
        painter->drawLine(QLineF(std::max(p3.x() - 1, 0), p3.y(), std::max(p4.x() - 1, 0), std::max(p4.y() - 1, 0)));
    }
}

void DrawingToolRotateLinePainter::DrawGrid(QGraphicsView* view, QPainter* painter)
{
    if (gridTooSmall)
        return;
    const double w = frameInfo.width;
    const double h = frameInfo.height;
    // The step is in picture pixels and each end point is mapped to the view, so the cells scale
    // with the zoom.
    for (const double y : GridLines(frameInfo.height, gridStepY))
        painter->drawLine(QLine(view->mapFromScene(QPointF(0, y)), view->mapFromScene(QPointF(w - 1, y))));
    for (const double x : GridLines(frameInfo.width, gridStepX))
        painter->drawLine(QLine(view->mapFromScene(QPointF(x, 0)), view->mapFromScene(QPointF(x, h - 1))));
}

// Gives lineDrawer a harmless target, since PaintLines calls it without a null check.
void DrawingToolRotateLinePainter::DrawNothing(QGraphicsView*, QPainter*) {}

} // namespace Zantro::Varnel::VarnelRotate
