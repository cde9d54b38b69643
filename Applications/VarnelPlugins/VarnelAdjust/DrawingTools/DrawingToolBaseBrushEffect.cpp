#include "DrawingToolBaseBrushEffect.h"

#include <VarnelDrawingTools/IObjectsConnectorID.h>

#include <VarnelUtil/Utils/BorderUtils.h>
#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <EffectParams/SettingsEffectEmpty.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGuiApplication>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <optional>

namespace Zantro::Varnel::VarnelAdjust {

struct DrawingToolBaseBrushEffect::Queue
{
    std::optional<PictureCore::SettingsEffectMaskBlender> change;
    bool finish = false;
    bool rendering = false;
};

DrawingToolBaseBrushEffect::DrawingToolBaseBrushEffect(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
    const std::string& paintTool)
    : VarnelDrawingTools::DrawingToolBaseBrushEffect(view, drawer, paintTool), queue_(std::make_unique<Queue>())
{
    // The library's tool paints each change where it arrives, on the window's thread: this one
    // takes the changes and the end of the run in its place.
    using Connector = Util::ObjectsConnector;
    using Ids = VarnelDrawingTools::IObjectsConnectorID;
    Connector::UnregisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGING, this,
                                  &DrawingToolBaseBrushEffect::OnEffectProcessing);
    Connector::UnregisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGE_FINISHED, this,
                                  &DrawingToolBaseBrushEffect::OnEffectFinished);
    Connector::RegisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGING, this,
                                &DrawingToolBaseBrushEffect::OnAdjustmentChanging);
    Connector::RegisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGE_FINISHED, this,
                                &DrawingToolBaseBrushEffect::OnAdjustmentFinished);
    Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                               &DrawingToolBaseBrushEffect::getWorkspaceController);
}

DrawingToolBaseBrushEffect::~DrawingToolBaseBrushEffect() = default;

QColor DrawingToolBaseBrushEffect::FillColor(unsigned int index)
{
    return Color::toQColor(Zantro::Color(255, 0, 0, static_cast<unsigned char>(index * 64 / 255)));
}

QColor DrawingToolBaseBrushEffect::GetCursorFillColor() const
{
    return FillColor(GetSettings()->GetIndex());
}

void DrawingToolBaseBrushEffect::OnClearSelection()
{
    // A connector slot: nothing may escape into Qt's event loop.
    try {
        PictureCore::EffectsSettings settings;
        settings.Effects().push_back(
            PictureCore::EffectSettingsImpl<Proc::SettingsEffectEmpty, PictureCore::EmptySettings>::Create());
        settings.SetPackageName(
            GetDrawer()->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT).GetPackageName());
        GetDrawer()->ApplyEffectsSettings(settings, {});
    } catch (...) {
        LOG(ERROR) << "Clearing the selection failed: " << boost::current_exception_diagnostic_information();
    }
}

void DrawingToolBaseBrushEffect::OnAdjustmentChanging(const PictureCore::SettingsEffectMaskBlender& settings)
{
    queue_->change = settings;
    RenderQueued();
}

void DrawingToolBaseBrushEffect::OnAdjustmentFinished()
{
    queue_->finish = true;
    RenderQueued();
}

void DrawingToolBaseBrushEffect::RenderQueued()
{
    if (queue_->rendering)
        return;
    queue_->rendering = true;
    std::weak_ptr<IWorkspaceController> weak;
    emit getWorkspaceController(weak);
    const std::shared_ptr<IWorkspaceController> controller = weak.lock();
    try {
        while (queue_->change || queue_->finish) {
            std::function<void()> work;
            if (queue_->change) {
                work = [this, change = *queue_->change] {
                    OnEffectProcessing(change);
                };
                queue_->change.reset();
            } else {
                work = [this] {
                    OnEffectFinished();
                };
                queue_->finish = false;
            }
            // The steps of a drag follow the pointer at once (the progress window would take the
            // pointer from the slider); everything else renders beside the window.
            if (controller && QGuiApplication::mouseButtons() == Qt::NoButton)
                RunLongOperation(*controller, work);
            else
                work();
        }
    } catch (const LongOperationCancelled&) {
        CancelRun();
    } catch (...) {
        LOG(ERROR) << "Painting the adjustment failed: " << boost::current_exception_diagnostic_information();
        CancelRun();
    }
    queue_->rendering = false;
}

void DrawingToolBaseBrushEffect::CancelRun()
{
    // The photo goes back to where the run began; the changes still queued belong to it.
    queue_->change.reset();
    queue_->finish = false;
    try {
        GetDrawer()->CancelPaint(0);
    } catch (...) {
        LOG(ERROR) << "Cancelling the adjustment failed: " << boost::current_exception_diagnostic_information();
    }
}

} // namespace Zantro::Varnel::VarnelAdjust
