/*
 * Runs two tools as one: a frame tool that tracks the dragged rectangle, and an area tool that
 * gets the same mouse events and feeds the rectangle painter. Press, move and release go to both,
 * leave only to the area tool. A flag in Impl is on from press to release and lets the outline be
 * painted. The radius arrives separately through a connector and is used at the next paint.
 */
#include "DrawingToolRectangle.h"

#include "DrawingToolBaseBrushEffect.h"

#include <VarnelAdjust/IObjectsConnectorID.h>

#include <Interfaces/PaintTools.h>

#include <PictureCore/IPictureCoreDrawer.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

// The area tool inside the rectangle: its strokes feed the rectangle painter.
class DrawingToolBrushEffect : public DrawingToolBaseBrushEffect
{
public:
    DrawingToolBrushEffect(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
        : DrawingToolBaseBrushEffect(view, drawer, PaintTools::ADJUST_SELECT_RECT)
    {}
    // Leaves the cursor to the frame, whose cursor the outer constructor sets.
    void updateCursor() override {}
};

} // namespace

struct DrawingToolRectangle::Impl
{
    std::unique_ptr<DrawingToolBrushEffect> area;
    int radius = -1;
    bool visible = false;
};

DrawingToolRectangle::DrawingToolRectangle(QGraphicsView& view,
                                           const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolFrame(view, drawer), d(std::make_unique<Impl>())
{
    d->area = std::make_unique<DrawingToolBrushEffect>(view, drawer);
    // Comes after d is built, as the slot writes d->radius.
    Util::ObjectsConnector::RegisterReceiver(IObjectsConnectorID::ADJUST_RECT_RADIUS_CHANGED, this,
                                             &DrawingToolRectangle::OnRectRadiusChanged);
    SetFrameCursor(QCursor(QPixmap(QStringLiteral(":/VarnelUtil/Cursors/rectangle.png")), 16, 16));
}

DrawingToolRectangle::~DrawingToolRectangle() = default;

int DrawingToolRectangle::GetRadius() const
{
    return d->radius;
}

void DrawingToolRectangle::OnRectRadiusChanged(int radius)
{
    d->radius = radius;
}

bool DrawingToolRectangle::HandleLeaveEvent(QEvent* event)
{
    return d->area->HandleLeaveEvent(event);
}

bool DrawingToolRectangle::HandleMousePressEvent(QMouseEvent* event)
{
    d->visible = true;
    SetVisible(true);
    d->area->HandleMousePressEvent(event);
    return DrawingToolFrame::HandleMousePressEvent(event);
}

bool DrawingToolRectangle::HandleMouseMoveEvent(QMouseEvent* event)
{
    DrawingToolFrame::HandleMouseMoveEvent(event);
    return d->area->HandleMouseMoveEvent(event);
}

bool DrawingToolRectangle::HandleMouseReleaseEvent(QMouseEvent* event)
{
    DrawingToolFrame::HandleMouseReleaseEvent(event);
    d->area->HandleMouseReleaseEvent(event);
    // The frame is emptied only after both tools have handled the release.
    SetFrameArea(QRectF());
    d->visible = false;
    SetVisible(false);
    return true;
}

void DrawingToolRectangle::HandlePaintEvent(QPaintEvent*, QPaintDevice* device)
{
    if (!d->visible || GetState() != Drawing)
        return;
    const QRectF scene = GetFrameAreaF();
    // normalized() puts right a rectangle whose corners map in reverse order, so the width and
    // height below are not negative.
    const QRectF rect =
        QRectF(GetView().mapFromScene(scene.topLeft()), GetView().mapFromScene(scene.bottomRight())).normalized();
    if (rect.width() == 0 || rect.height() == 0)
        return;
    // At radius 50 a 200 by 100 rectangle gets 50 * 50 / 100 = 25 pixels. The initial -1 gives a
    // negative value, which Qt draws as square corners.
    const double r = d->radius * (std::min(rect.width(), rect.height()) * 0.5) / 100;
    QPainter painter(device);
    QPen pen(QColor(0, 0, 0, 255), 4.0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    // Dash lengths count in pen widths: 2.5 * 4 and 5 * 2 are both 10 pixels, so the thinner light
    // dashes drawn next fall on the dark ones and leave a dark rim.
    pen.setDashPattern({2.5, 2.5});
    painter.setPen(pen);
    painter.drawRoundedRect(rect, r, r, Qt::AbsoluteSize);
    pen.setColor(QColor(210, 210, 210, 255));
    pen.setWidth(2);
    pen.setDashPattern({5.0, 5.0});
    painter.setPen(pen);
    painter.drawRoundedRect(rect, r, r, Qt::AbsoluteSize);
}

} // namespace Zantro::Varnel::VarnelAdjust
