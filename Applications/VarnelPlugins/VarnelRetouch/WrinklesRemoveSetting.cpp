/*
 * Registers a single paint mode at index 0 and, when a painter is set up, adds the retouch package
 * name and this setting's own name to what the base class does.
 */
#include "WrinklesRemoveSetting.h"

#include <Interfaces/IPaintTool.h>

#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsPainterEffectBlender.h>

namespace Zantro::Varnel::VarnelRetouch {

WrinklesRemoveSetting::~WrinklesRemoveSetting() = default;

void WrinklesRemoveSetting::RegisterPaintModes(std::shared_ptr<IPaintTool> paintTool)
{
    RegisterPaintMode(*paintTool, 0, PictureCore::IPictureCoreBrush::INDEX_SELECT_FOREGROUND);
}

void WrinklesRemoveSetting::InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                                                const std::string& mode)
{
    RetouchSetting::InitPainterSettings(painter, mode);
    // A cast to a reference throws std::bad_cast for a painter of another type, so the two names
    // below are never written to a wrong one.
    auto& edgeRemove = dynamic_cast<PictureCore::SettingsPainterEdgeRemove&>(*painter);
    edgeRemove.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    edgeRemove.SetPresetName(GetName());
}

} // namespace Zantro::Varnel::VarnelRetouch
