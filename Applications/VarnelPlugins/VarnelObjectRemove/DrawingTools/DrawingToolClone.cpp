/*
 * Paints with content taken from a chosen source at a fixed offset. A click with the modifier key
 * held records the source point; the next left press turns the distance from it into the offset,
 * hands that to the drawer's painter and starts the stroke. During the stroke a marker follows the
 * place being copied, and it hides when the button goes up. The handlers share CloneState, in
 * which a waiting source point and a defined offset exclude each other; cancelDrawing clears both.
 */
#include "DrawingToolClone.h"

#include <VarnelObjectRemove/CloneSourceModifier.h>

#include <VarnelUtil/Utils/QtDialogs.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsPainterClone.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/SystemUtils.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsView>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>
#include <utility>

namespace Zantro::Varnel::VarnelObjectRemove {

namespace {

// The source marker: a ring with a cross, white over black so that it shows on any photo; its
// middle pixel marks the source.
QPixmap SourceMarkerPixmap()
{
    // An odd side has a single middle pixel: number 10, with ten on either side.
    constexpr int side = 21;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The integer division gives 10, and adding 0.5 lands on the centre of that pixel, at 10.5.
    const QPointF middle(side / 2 + 0.5, side / 2 + 0.5);
    // The order matters: the thin white strokes go over the wide black ones and leave a black rim
    // of one pixel on both sides.
    for (const auto& [colour, width] : {std::pair(QColor(Qt::black), 3.0), std::pair(QColor(Qt::white), 1.0)}) {
        painter.setPen(QPen(colour, width));
        painter.drawEllipse(middle, 7.0, 7.0);
        painter.drawLine(middle - QPointF(4, 0), middle + QPointF(4, 0));
        painter.drawLine(middle - QPointF(0, 4), middle + QPointF(0, 4));
    }
    return pixmap;
}

} // namespace

struct DrawingToolClone::CloneState
{
    // The marker has no parent and is a window of its own, so it is placed in global coordinates.
    CloneState() : sourceMarker(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
    {
        const QPixmap marker = SourceMarkerPixmap();
        sourceMarker.setPixmap(marker);
        sourceMarker.setAttribute(Qt::WA_TranslucentBackground);
        sourceMarker.resize(marker.size());
        // winId creates the native window, so the translucency is set before this call.
        Util::setHasShadow(sourceMarker.winId(), false);
        markerHotSpot = QPoint(marker.width() / 2, marker.height() / 2);
    }

    // True once the painter carries the offset; later strokes then reuse it until a new source is
    // picked.
    bool offsetDefined = false;
    // Set by presses that start a stroke, not by those that pick a source or bring up the hint.
    bool buttonDown = false;
    // In scene coordinates; filled from the modifier click until the next left press uses it up.
    std::optional<QPointF> sourcePoint;
    QLabel sourceMarker;
    // Painted point minus source point, in scene units.
    QPoint offset;
    QPoint markerHotSpot;
};

boost::intrusive_ptr<IDrawingTool>
DrawingToolClone::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolClone(view, drawer));
}

DrawingToolClone::DrawingToolClone(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseBrush(view, drawer), d(std::make_unique<CloneState>())
{}

DrawingToolClone::~DrawingToolClone() = default;

const QWidget& DrawingToolClone::GetSourceMarker() const
{
    return d->sourceMarker;
}

bool DrawingToolClone::HandleMousePressEvent(QMouseEvent* event)
{
    DrawingToolEventer::HandleMousePressEvent(GetView(), *GetDrawer(), event);
    if (event->button() != Qt::LeftButton)
        return DrawingToolBaseBrush::HandleMousePressEvent(event);
    const QPointF p = GetView().mapToScene(event->pos());
    const CloneSourceModifier key = CloneSourceModifier::Current();
    // With a source already waiting, a press counts as the first stroke even if the key is still
    // held. After that stroke has begun the point is empty again, so another modifier click picks
    // a new source.
    if (event->modifiers().testFlag(key.modifier) && !d->sourcePoint) {
        d->offsetDefined = false;
        d->sourcePoint = p;
        // Moves must arrive with no button held, so that the guide can follow the cursor.
        SetMouseTracking(true);
        return true;
    }
    if (d->sourcePoint)
        SetOffset(int(std::lround(p.x() - d->sourcePoint->x())), int(std::lround(p.y() - d->sourcePoint->y())));
    // Reached with neither an offset nor a source: the user gets the instructions, and the press
    // is used up without painting.
    if (!d->offsetDefined) {
        const QString text =
            QCoreApplication::translate("DrawingToolClone",
                                        "<b>Please define a source point for cloning!</b><br>Hold down the %1 key and "
                                        "left-click on the area you want to clone. Then, release the %1 key and paint "
                                        "over the area you want to erase.")
                .arg(key.name);
        Util::AlertBox box(Util::AlertBox::Information, QString(), text, QMessageBox::Ok, &GetView(),
                           Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        StyleAlertBox(box, {}, QMessageBox::NoButton);
        box.Exec();
        return true;
    }
    d->buttonDown = true;
    MoveSourceMarker(p);
    return DrawingToolBaseBrush::HandleMousePressEvent(event);
}

bool DrawingToolClone::HandleMouseMoveEvent(QMouseEvent* event)
{
    if (d->offsetDefined && d->buttonDown) {
        MoveSourceMarker(GetView().mapToScene(event->pos()));
        return DrawingToolBaseBrush::HandleMouseMoveEvent(event);
    }
    // Outside a stroke a move just asks for a repaint, in which HandlePaintEvent draws the guide
    // at the new cursor position.
    GetView().viewport()->update();
    return true;
}

bool DrawingToolClone::HandleMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        d->buttonDown = false;
        d->sourceMarker.hide();
    }
    return DrawingToolBaseBrush::HandleMouseReleaseEvent(event);
}

void DrawingToolClone::SetOffset(int dx, int dy)
{
    // A copy of the mode's settings keeps what the panel set on them (the opacity).
    const auto current = GetDrawer()->GetPainter();
    // Works on a clone, so the painter now in use is not altered; any other kind of painter, or
    // none, is replaced by a new clone painter.
    boost::intrusive_ptr<PictureCore::ISettingsPainter> painter =
        current && dynamic_cast<const PictureCore::SettingsPainterClone*>(current.get())
            ? current->Clone()
            : boost::intrusive_ptr<PictureCore::ISettingsPainter>(PictureCore::SettingsPainterClone::Create());
    auto& clone = dynamic_cast<PictureCore::SettingsPainterClone&>(*painter);
    clone.SetOffsetX(dx);
    clone.SetOffsetY(dy);
    painter->SetStatisticSettings(
        PictureCore::StatisticSettings(PictureCore::IStatisticsEventHandler::NAME_OBJECT_RM_TOOL_APPLIED, {}));
    // Must happen before the base class handles the press, so that the stroke starts with the new
    // offset.
    GetDrawer()->SetPainter(painter, nullptr);
    d->offset = QPoint(dx, dy);
    d->sourcePoint.reset();
    SetMouseTracking(false);
    d->offsetDefined = true;
}

void DrawingToolClone::MoveSourceMarker(const QPointF& point)
{
    // Going back by the offset finds the source: with (30, -10), painting at (130, 40) puts the
    // marker at (100, 50).
    const QPoint v = GetView().mapFromScene(point - QPointF(d->offset));
    d->sourceMarker.move(GetView().viewport()->mapToGlobal(v - d->markerHotSpot));
    // A separate window is not clipped by the view, so it is hidden while the source lies outside
    // the viewport.
    d->sourceMarker.setVisible(GetView().viewport()->rect().contains(v));
}

void DrawingToolClone::HandlePaintEvent(QPaintEvent*, QPaintDevice* device)
{
    // The guide belongs to the time between picking the source and the first stroke.
    if (d->offsetDefined || !d->sourcePoint)
        return;
    const auto settings = GetDrawer()->GetBrushSettings();
    // Without brush settings there is no size to draw the guide with.
    if (!settings)
        return;
    const QPoint a = GetView().mapFromScene(*d->sourcePoint);
    // Half the brush size, scaled to the view: size 15 at a factor of 0.5 gives 3.75, rounded to
    // 4.
    const int r = int(std::lround(GetScaleFactor() * settings->GetSize() / 2.0));
    // A paint event carries no mouse position, so the cursor is asked directly.
    const QPoint m = GetView().viewport()->mapFromGlobal(QCursor::pos());
    QPainter painter(device);
    const auto pen = [](const QBrush& brush) {
        return QPen(brush, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    };
    painter.setPen(pen(QBrush(Qt::red)));
    painter.drawEllipse(a, r, r);
    // Runs from source to cursor, so each end of the line has the colour of the circle it meets.
    QLinearGradient gradient(a, m);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::green);
    painter.setPen(pen(QBrush(gradient)));
    painter.drawLine(a, m);
    painter.setPen(pen(QBrush(Qt::green)));
    painter.drawEllipse(m, r, r);
}

void DrawingToolClone::cancelDrawing()
{
    // With both states cleared, the next plain left press shows the instructions again. The
    // drawer's painter is left as it is.
    d->sourcePoint.reset();
    SetMouseTracking(false);
    d->offsetDefined = false;
}

void DrawingToolClone::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorPlus);
}

} // namespace Zantro::Varnel::VarnelObjectRemove
