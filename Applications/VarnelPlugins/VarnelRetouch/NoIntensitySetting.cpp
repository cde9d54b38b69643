/*
 * Labels the entries of the effect brush with the retouch's name and the start of its edit. Both
 * are set when a painter is configured for a mode; afterwards the index alone is renewed on the
 * installed painter.
 */
#include "NoIntensitySetting.h"

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsPainterEffectBrush.h>
#include <ProcIface/IDataVideo.h>

namespace Zantro::Varnel::VarnelRetouch {

void NameEffectBrush(PictureCore::ISettingsPainter& painter, const std::string& retouchName, int startPosition)
{
    // The reference cast throws std::bad_cast for any other kind of painter, so a mode that
    // reaches this must be registered with an effect brush.
    auto& brush = dynamic_cast<PictureCore::SettingsPainterEffectBrush&>(painter);
    brush.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    brush.SetPresetName(retouchName);
    brush.SetPackageIndex(unsigned(startPosition));
}

void UpdatePackageIndex(PictureCore::IPictureCoreDrawer& drawer, int startPosition)
{
    // An absent painter is passed over too, since a dynamic_cast of null gives null.
    const boost::intrusive_ptr<PictureCore::ISettingsPainter> painter = drawer.GetPainter();
    // Another mode's painter installed meanwhile takes the index when its mode is configured.
    if (auto* brush = dynamic_cast<PictureCore::SettingsPainterEffectBrush*>(painter.get())) {
        brush->SetPackageIndex(unsigned(startPosition));
        drawer.SetPainter(painter);
    }
}

NoIntensitySetting::~NoIntensitySetting() = default;

void NoIntensitySetting::Apply()
{
    RetouchSetting::Apply();
    // The base class applies first; then the index is renewed as if the start had moved.
    OnStartPositionChanged();
}

void NoIntensitySetting::InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                                             const std::string& mode)
{
    RetouchSetting::InitPainterSettings(painter, mode);
    NameEffectBrush(*painter, GetName(), StartPosition());
}

void NoIntensitySetting::OnStartPositionChanged()
{
    UpdatePackageIndex(*GetWorkspaceController(true)->GetVarnelDrawer(), StartPosition());
}

} // namespace Zantro::Varnel::VarnelRetouch
