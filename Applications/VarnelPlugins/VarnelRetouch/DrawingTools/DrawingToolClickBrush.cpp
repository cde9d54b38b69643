/*
 * Turns a left press inside the scene into one complete paint run on the shared drawer, opened and
 * closed within the press handler. The base class owns that sequence and asks the virtual
 * GetClickEffects for what to apply between begin and end. The derived tools here supply just that
 * list, built from fixed values or from the brush size and click position.
 */
#include "DrawingToolClickBrush.h"

#include <Interfaces/IObjectsConnectorID.h>

#include <EffectParams/SettingsEffectInpaint.h>
#include <EffectParams/SettingsEffectReduceLocalLuma.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsBrush.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsView>
#include <QMouseEvent>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelRetouch {

using PictureCore::EffectSettingsList;

DrawingToolClickBrush::DrawingToolClickBrush(QGraphicsView& view,
                                             const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolEmpty(view, drawer)
{}

DrawingToolClickBrush::~DrawingToolClickBrush() = default;

bool DrawingToolClickBrush::HandleMousePressEvent(QMouseEvent* event)
{
    const QPointF point = GetView().mapToScene(event->pos());
    if (event->button() != Qt::LeftButton || !GetView().sceneRect().contains(point))
        return false;
    QWidget* viewport = GetView().viewport();
    // Kept to be put back at the end; a std::exception from the run is caught below, so a failed
    // click restores the cursor too.
    const QCursor cursor = viewport->cursor();
    viewport->setCursor(Qt::BusyCursor);
    const int x = int(point.x());
    const int y = int(point.y());
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& painter = GetDrawer();
    // Tells a failed BeginPaint, which leaves nothing to cancel, from a failure later in the run.
    bool begun = false;
    try {
        painter->BeginPaint(x, y);
        begun = true;
        const EffectSettingsList effects = GetClickEffects(point);
        if (!effects.empty()) {
            PictureCore::EffectsSettings settings;
            settings.Effects() = effects;
            painter->UpdateSettings(settings, true);
        }
        painter->EndPaint(x, y, 0);
    } catch (const std::exception& error) {
        // An open run would swallow the next click's effects.
        LOG(ERROR) << "The retouch click at " << x << ", " << y << " failed: " << error.what();
        // IsPainting is asked as well because the run may already be closed when the exception
        // arrives.
        if (begun && painter->IsPainting()) {
            try {
                painter->CancelPaint(0);
            } catch (const std::exception& cancelError) {
                LOG(ERROR) << "Cancelling the retouch click failed: " << cancelError.what();
            }
        }
    }
    viewport->setCursor(cursor);
    // A failed click counts as handled too; the failure shows up in the log alone.
    return true;
}

void DrawingToolClickBrush::updateCursor()
{
    setTypedCursor(CursorPlain);
}

EffectSettingsList DrawingToolClickBrush::GetClickEffects(const QPointF&)
{
    return {};
}

DrawingToolBlemishRemove::DrawingToolBlemishRemove(QGraphicsView& view,
                                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolClickBrush(view, drawer)
{
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::SET_PROGRESS_BAR_WIDGET, this,
                                            &DrawingToolBlemishRemove::setProgressBarWidget);
}

DrawingToolBlemishRemove::~DrawingToolBlemishRemove() = default;

// The dialog type is restored on deactivation, so each activation needs its matching
// setActive(false).
void DrawingToolBlemishRemove::setActive(bool active)
{
    emit setProgressBarWidget(active ? ProgressBarWidgetType::None : ProgressBarWidgetType::Dialog);
}

// The point goes unused: the click's position has already reached the drawer through BeginPaint.
EffectSettingsList DrawingToolBlemishRemove::GetClickEffects(const QPointF&)
{
    Proc::SettingsEffectInpaint inpaint;
    inpaint.SetLookupSize(15.0);
    return {PictureCore::IEffectSettings::CreateEffectSettings(inpaint)};
}

DrawingToolGlareRemove::~DrawingToolGlareRemove() = default;

EffectSettingsList DrawingToolGlareRemove::GetClickEffects(const QPointF& point)
{
    const int size = int(GetSettings()->GetSize());
    // Centres the square on the click: with size 41 and a click at (100.7, 50.2), half is 20 and
    // the corner is (80, 30), so columns 80 to 120 lie evenly around 100. An even size of 40 gives
    // columns 80 to 119, one more before the click than after it.
    const int half = size / 2;
    const Proc::SettingsEffectReduceLocalLuma reduce(int(point.x()) - half, int(point.y()) - half, size, size, 1.0);
    return {PictureCore::IEffectSettings::CreateEffectSettings(reduce)};
}

} // namespace Zantro::Varnel::VarnelRetouch
