/*
 * Gives the adjust tool's area tools their cursor colour and their way of clearing a selection.
 * The colour is computed from the brush index in the settings each time it is asked for, and a
 * subclass can use the same formula with another index. Clearing sends the drawer a settings
 * package that holds one empty effect.
 */
#include "DrawingToolBaseBrushEffect.h"

#include <VarnelUtil/Utils/BorderUtils.h>

#include <EffectParams/SettingsEffectEmpty.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IDataVideo.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Zantro::Varnel::VarnelAdjust {

DrawingToolBaseBrushEffect::DrawingToolBaseBrushEffect(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
    const std::string& paintTool)
    : VarnelDrawingTools::DrawingToolBaseBrushEffect(view, drawer, paintTool)
{}

DrawingToolBaseBrushEffect::~DrawingToolBaseBrushEffect() = default;

QColor DrawingToolBaseBrushEffect::FillColor(unsigned int index)
{
    // Multiplying first keeps the integer division useful: index 128 gives 128 * 64 / 255 = 32,
    // while 128 / 255 would already be 0.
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
        // The name is read before the apply, so it is that of the entry current before the
        // clearing.
        settings.SetPackageName(
            GetDrawer()->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT).GetPackageName());
        GetDrawer()->ApplyEffectsSettings(settings, {});
    } catch (...) {
        // The diagnostic text can only be had inside the handler, while the exception is current.
        LOG(ERROR) << "Clearing the selection failed: " << boost::current_exception_diagnostic_information();
    }
}

} // namespace Zantro::Varnel::VarnelAdjust
