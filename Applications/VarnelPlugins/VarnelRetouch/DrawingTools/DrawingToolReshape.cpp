/*
 * Two mouse tools that reshape the image through the drawer, both taking their effects from the
 * ReshapeSetting announced to OnInitDrawingTool. The click brush only supplies the effect list for
 * a click. The finger runs a whole stroke itself: an accepted press begins painting, each move
 * sends one deformation from the previous point to the new one, and the release ends or cancels
 * the paint. stroke_ and dragged_ carry that state between the events, and an exception from the
 * drawer is logged instead of leaving the handlers.
 */
#include "DrawingToolReshape.h"

#include "../ReshapeSetting.h"
#include "../RetouchConstants.h"

#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsBrush.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsView>
#include <QMouseEvent>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelRetouch {

using PictureCore::IPictureCoreDrawerPainter;

DrawingToolReshapeClickBrush::DrawingToolReshapeClickBrush(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolClickBrush(view, drawer)
{
    Util::ObjectsConnector::RegisterReceiver(RetouchConstants::RETOUCH_INIT_COLOR_DRAWING_TOOL, this,
                                             &DrawingToolReshapeClickBrush::OnInitDrawingTool, true);
}

DrawingToolReshapeClickBrush::~DrawingToolReshapeClickBrush() = default;

void DrawingToolReshapeClickBrush::updateCursor()
{
    setTypedCursor(CursorPlus);
}

void DrawingToolReshapeClickBrush::OnInitDrawingTool(IRetouchSetting* retouch)
{
    // Other retouches announce themselves under the same key, the face tools among them. The cast
    // turns those into null, and GetClickEffects then gives an empty list.
    reshapeSetting_ = dynamic_cast<ReshapeSetting*>(retouch);
}

PictureCore::EffectSettingsList DrawingToolReshapeClickBrush::GetClickEffects(const QPointF&)
{
    return reshapeSetting_ ? reshapeSetting_->GetEffectsWithIntensity().Effects() : PictureCore::EffectSettingsList();
}

DrawingToolReshapeFinger::DrawingToolReshapeFinger(QGraphicsView& view,
                                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolEmpty(view, drawer)
{
    Util::ObjectsConnector::RegisterReceiver(RetouchConstants::RETOUCH_INIT_COLOR_DRAWING_TOOL, this,
                                             &DrawingToolReshapeFinger::OnInitDrawingTool, true);
}

DrawingToolReshapeFinger::~DrawingToolReshapeFinger() = default;

void DrawingToolReshapeFinger::OnInitDrawingTool(IRetouchSetting* retouch)
{
    reshapeSetting_ = dynamic_cast<ReshapeSetting*>(retouch);
}

void DrawingToolReshapeFinger::updateCursor()
{
    setTypedCursor(CursorPlus);
}

bool DrawingToolReshapeFinger::HandleMousePressEvent(QMouseEvent* event)
{
    if (!reshapeSetting_)
        return false;
    // Overwritten even by a press that is then refused, which does no harm: Push reads it only
    // within a stroke, and an accepted press sets it first.
    lastPoint_ = GetView().mapToScene(event->pos());
    if (event->button() != Qt::LeftButton || !GetView().sceneRect().contains(lastPoint_))
        return false;
    try {
        GetDrawer()->BeginPaint(int(lastPoint_.x()), int(lastPoint_.y()));
    } catch (const std::exception& error) {
        // The press counts as handled, but stroke_ stays false, so the moves and the release that
        // follow do not touch the drawer.
        LOG(ERROR) << "The finger stroke could not begin: " << error.what();
        return true;
    }
    stroke_ = true;
    dragged_ = false;
    SetMouseTracking(true);
    return true;
}

bool DrawingToolReshapeFinger::HandleMouseMoveEvent(QMouseEvent* event)
{
    if (!stroke_)
        return true;
    try {
        Push(GetView().mapToScene(event->pos()));
    } catch (const std::exception& error) {
        LOG(ERROR) << "The finger push failed: " << error.what();
        // Clearing the flag makes EndStroke take the cancel branch, so a failed push drops the
        // whole stroke, earlier pushes included.
        dragged_ = false;
        EndStroke();
    }
    return true;
}

void DrawingToolReshapeFinger::Push(const QPointF& point)
{
    if (!reshapeSetting_)
        throw std::logic_error("The finger has no reshape setting.");
    PictureCore::EffectsSettings settings = reshapeSetting_->GetEffectsWithIntensity();
    const auto effect = PictureCore::IEffectSettings::Find(settings.Effects(),
                                                           Proc::SettingsEffectDirectionalAreaDeformation::CLASS_ID);
    if (!effect)
        throw std::logic_error("The reshape setting gives the finger no deformation.");
    auto& deformation = dynamic_cast<Proc::SettingsEffectDirectionalAreaDeformation&>(effect->GetSettings());
    // Whole pixels go to the effect, while lastPoint_ keeps its fraction. A move from x 10.7 to
    // 14.2 gives 10 to 14, and the next one starts at 14 again, so the segments join.
    deformation.SetFromX(int(lastPoint_.x()));
    deformation.SetFromY(int(lastPoint_.y()));
    deformation.SetToX(int(point.x()));
    deformation.SetToY(int(point.y()));
    deformation.SetSize(int(GetSettings()->GetSize()));
    GetDrawer()->UpdateSettings(settings, false);
    // Moved on only after the drawer took the update.
    lastPoint_ = point;
    dragged_ = true;
}

bool DrawingToolReshapeFinger::HandleMouseReleaseEvent(QMouseEvent*)
{
    EndStroke();
    return true;
}

void DrawingToolReshapeFinger::EndStroke()
{
    SetMouseTracking(false);
    // Both flags are reset before the drawer is called, so a throwing EndPaint still leaves the
    // tool ready for the next press. A press without a push is cancelled, not ended.
    const bool stroke = std::exchange(stroke_, false);
    const bool dragged = std::exchange(dragged_, false);
    if (!stroke)
        return;
    try {
        if (dragged)
            GetDrawer()->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
        else
            GetDrawer()->CancelPaint(0);
    } catch (const std::exception& error) {
        LOG(ERROR) << "The finger stroke could not end: " << error.what();
    }
}

} // namespace Zantro::Varnel::VarnelRetouch
