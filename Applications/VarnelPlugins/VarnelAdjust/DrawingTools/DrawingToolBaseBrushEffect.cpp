#include "DrawingToolBaseBrushEffect.h"

#include "LiveRunRenderer.h"

#include <VarnelDrawingTools/IObjectsConnectorID.h>

#include <VarnelUtil/Utils/BorderUtils.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <EffectParams/SettingsEffectEmpty.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QGraphicsView>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Zantro::Varnel::VarnelAdjust {

DrawingToolBaseBrushEffect::DrawingToolBaseBrushEffect(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
    const std::string& paintTool)
    : VarnelDrawingTools::DrawingToolBaseBrushEffect(view, drawer, paintTool)
{
    renderer_ = std::make_unique<LiveRunRenderer>(
        [this] {
            std::weak_ptr<IWorkspaceController> controller;
            emit getWorkspaceController(controller);
            return LiveRunRenderer::Target{GetDrawer(), controller.lock(), &GetView()};
        },
        [this] { OnEffectFinished(); });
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
    const KeepAlive keep(*this);
    // A connector slot: nothing may escape into Qt's event loop.
    try {
        renderer_->Change(MaskedPackage(settings));
    } catch (...) {
        LOG(ERROR) << "Painting the adjustment failed: " << boost::current_exception_diagnostic_information();
    }
}

void DrawingToolBaseBrushEffect::OnAdjustmentFinished()
{
    const KeepAlive keep(*this);
    try {
        renderer_->Finish();
    } catch (...) {
        LOG(ERROR) << "Painting the adjustment failed: " << boost::current_exception_diagnostic_information();
    }
}

DrawingToolBaseBrushEffect::KeepAlive::KeepAlive(const DrawingToolBaseBrushEffect& tool) : tool_(&tool) {}

DrawingToolBaseBrushEffect::KeepAlive::~KeepAlive()
{
    // Released from the event loop when ours is the last reference: the connector is still in
    // its call into the tool.
    if (tool_->GetRefCount() == 1)
        QMetaObject::invokeMethod(
            qApp, [tool = std::move(tool_)] {}, Qt::QueuedConnection);
}

} // namespace Zantro::Varnel::VarnelAdjust
