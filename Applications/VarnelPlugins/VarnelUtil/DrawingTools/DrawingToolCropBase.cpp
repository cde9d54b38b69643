/*
 * Connects the frame tool to the crop events and draws a grid over its frame. A frame change
 * arrives in OnAreaChangedInternal and leaves as areaChanged; an incoming area goes through
 * ChangeAreaInternal, which fits it to the image. Applying is left to DoCropInternal, reached from
 * the event and from the keyboard alike.
 */
#include "DrawingToolCropBase.h"

#include "Constants/ConnectorIds.h"

#include <PictureCore/IPictureCoreDrawer.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace Zantro::Varnel {

using CropConnectorID = VarnelCropBase::IObjectsConnectorID;

namespace {

// A frame smaller than this, in viewport pixels, gets no grid.
constexpr int MIN_GRID_SIDE = 33;

} // namespace

DrawingToolCropBase::DrawingToolCropBase(QGraphicsView& view,
                                         boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer)
    : DrawingToolFrame(view, drawer)
{
    SetShadeColor(QColor(56, 56, 56, 153));
    const QRectF image = GetImageRect();
    // Called during construction, so the OnAreaChangedInternal that runs is the one of this class,
    // not a subclass override.
    SetFrameArea(image);
    Util::ObjectsConnector::RegisterReceiver(CropConnectorID::CROP_APPLY, this, &DrawingToolCropBase::DoCrop, false);
    Util::ObjectsConnector::RegisterReceiver(CropConnectorID::CROP_AREA_CHANGED, this,
                                             &DrawingToolCropBase::OnCropAreaChanged, false);
    Util::ObjectsConnector::RegisterEmitter(CropConnectorID::CROP_AREA_CHANGED, this, &DrawingToolCropBase::areaChanged,
                                            false);
}

DrawingToolCropBase::~DrawingToolCropBase() = default;

void DrawingToolCropBase::DoCrop()
{
    DoCropInternal();
}

void DrawingToolCropBase::OnCropAreaChanged(const QRect& area)
{
    // The fitted area goes out again through areaChanged, since ChangeAreaInternal ends in
    // SetSecondPoint.
    ChangeAreaInternal(area);
}

void DrawingToolCropBase::OnAreaChangedInternal(const QRect& area)
{
    emit areaChanged(area);
}

bool DrawingToolCropBase::HandleKeyPressEvent(QKeyEvent* event)
{
    // Key_Enter is the key on the numeric keypad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        DoCropInternal();
        return true;
    }
    return DrawingToolFrame::HandleKeyPressEvent(event);
}

void DrawingToolCropBase::HandlePaintEvent(QPaintEvent* event, QPaintDevice* device)
{
    // The base paints first, so the grid lies on top of the shade and the outline.
    DrawingToolFrame::HandlePaintEvent(event, device);

    const QRect grid = GetView().mapFromScene(QRectF(GetFrameArea())).boundingRect();
    if (grid.width() < MIN_GRID_SIDE || grid.height() < MIN_GRID_SIDE)
        return;

    QPainter painter(device);
    QPen pen(QBrush(Qt::white), 1.0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({5.0, 5.0});
    painter.setPen(pen);
    for (int i = 1; i <= 2; ++i) {
        // Multiplying before dividing keeps the second line exact: a height of 101 gives 33 and
        // 67, where doubling 101 / 3 would give 66.
        const int dy = i * grid.height() / 3;
        const int dx = i * grid.width() / 3;
        const int y = std::max(0, grid.top() + dy - 1);
        const int x = std::max(0, grid.left() + dx - 1);
        painter.drawLine(grid.left(), y, std::max(0, grid.left() + grid.width() - 1), y);
        painter.drawLine(x, grid.top(), x, std::max(0, grid.top() + grid.height() - 1));
    }
}

} // namespace Zantro::Varnel
