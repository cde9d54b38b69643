#include "DrawingToolMarkedBrush.h"

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPen>
#include <QPointer>
#include <QScopeGuard>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

// The marks of the brushes that mark what they add and what they take away.
QColor MarkColour(const Color& colour)
{
    return QColor(colour.r, colour.g, colour.b, 128);
}

} // namespace

struct DrawingToolMarkedBrush::Impl
{
    // The scene of the stroke's marks.
    QPointer<QGraphicsScene> scene;
    // The item added to the scene: the marks, or the clip that holds them. Owned while the scene
    // lives; a scene that goes deletes it with its other items.
    QGraphicsItem* top = nullptr;
    QGraphicsPathItem* marks = nullptr;
    QPainterPath path;
};

DrawingToolMarkedBrush::DrawingToolMarkedBrush(QGraphicsView& view,
                                               const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseBrush(view, drawer), d(std::make_unique<Impl>())
{}

DrawingToolMarkedBrush::~DrawingToolMarkedBrush()
{
    ClearMarks();
}

bool DrawingToolMarkedBrush::HandleMousePressEvent(QMouseEvent* event)
{
    return HandleStrokePress(event, std::nullopt);
}

bool DrawingToolMarkedBrush::HandleStrokePress(QMouseEvent* event, const std::optional<QPainterPath>& area)
{
    const bool handled = DrawingToolBaseBrush::HandleMousePressEvent(event);
    if (!IsPaintMode())
        return handled;
    ClearMarks();
    // The view may have had no scene when the tool was made, or another image's since.
    d->scene = GetView().scene();
    if (!d->scene)
        return handled;
    const bool erases =
        dynamic_cast<const PictureCore::SettingsPainterEffectBlenderWithErase*>(GetDrawer()->GetPainter().get());
    QPen pen(MarkColour(erases ? PictureCore::SettingsPainterSelBrushBackgroundRemoveBackground::MARK_COLOUR
                               : PictureCore::SettingsPainterSelBrushForegroundRemoveBackground::MARK_COLOUR));
    // The stroke began with the drawer's brush; a missing one would have refused it.
    const boost::intrusive_ptr<const PictureCore::SettingsBrush> brush = GetDrawer()->GetBrushSettings();
    pen.setWidthF(std::max(1.0, brush ? double(brush->GetSize()) : 1.0));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    const QPointF point = GetView().mapToScene(event->pos());
    // A press alone marks the brush's disc: the round cap of a line too short to see.
    d->path = QPainterPath(point);
    d->path.lineTo(point + QPointF(0.01, 0.0));
    d->marks = new QGraphicsPathItem(d->path);
    d->marks->setPen(pen);
    d->top = d->marks;
    if (area) {
        // Clips the marks to its shape and draws nothing itself.
        auto* clip = new QGraphicsPathItem(*area);
        clip->setPen(Qt::NoPen);
        clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        d->marks->setParentItem(clip);
        d->top = clip;
    }
    d->top->setZValue(UIDefaultValue::ZValue::PathItem);
    d->scene->addItem(d->top);
    return handled;
}

bool DrawingToolMarkedBrush::HandleMouseMoveEvent(QMouseEvent* event)
{
    const bool handled = DrawingToolBaseBrush::HandleMouseMoveEvent(event);
    if (handled && d->marks && d->scene) {
        d->path.lineTo(GetView().mapToScene(event->pos()));
        d->marks->setPath(d->path);
    }
    return handled;
}

bool DrawingToolMarkedBrush::HandleMouseReleaseEvent(QMouseEvent* event)
{
    // From the event loop, after the frame event that the stroke's end raises: the canvas shows the
    // result where the marks were.
    const auto clearLater = qScopeGuard([this, stroke = IsPaintMode()] {
        if (stroke)
            QMetaObject::invokeMethod(
                this, [this] { ClearMarks(); }, Qt::QueuedConnection);
    });
    return DrawingToolBaseBrush::HandleMouseReleaseEvent(event);
}

void DrawingToolMarkedBrush::ClearMarks()
{
    if (d->top && d->scene)
        delete d->top;
    d->top = nullptr;
    d->marks = nullptr;
    d->path = QPainterPath();
}

} // namespace Zantro::Varnel::VarnelRetouch
