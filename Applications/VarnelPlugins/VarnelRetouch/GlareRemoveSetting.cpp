/*
 * Builds one settings package from the faces in the shared detection record, applies it beside the
 * window, and puts the edit's start position back if that run does not go through.
 */
#include "GlareRemoveSetting.h"

#include "NoIntensitySetting.h"

#include <Interfaces/IWorkspaceController.h>

#include <EffectParams/SettingsEffectAutoGlareRemove.h>
#include <PictureCore/IPictureCoreDrawer.h>

namespace Zantro::Varnel::VarnelRetouch {

GlareRemoveSetting::GlareRemoveSetting(const RetouchSettingParams& params) : AutomaticallySetting(params, {}, true) {}

GlareRemoveSetting::~GlareRemoveSetting() = default;

void GlareRemoveSetting::InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                                             const std::string& mode)
{
    RetouchSetting::InitPainterSettings(painter, mode);
    NameEffectBrush(*painter, GetName(), StartPosition());
}

void GlareRemoveSetting::ProcessAutomatically()
{
    // No search is started here: with no faces in the record, the press leaves the history and the
    // start position alone.
    const std::vector<Proc::Face>& faces = GetCache().GetDetection().GetFaces();
    if (faces.empty())
        return;
    // Reset then also takes back the automatic entry, and later clicks join the same edit.
    const int forcedBefore = ForcedStartPosition();
    // -1 means no start is forced yet; a start already forced, say 4, stays at 4 through further
    // presses.
    if (forcedBefore == -1) {
        UpdateStartPosition();
        SetForcedStartPosition(StartPosition());
    }
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer =
        GetWorkspaceController(true)->GetVarnelDrawer();
    PictureCore::EffectsSettings settings;
    settings.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    settings.SetPresetName(GetName());
    settings.SetFrameIndex(unsigned(drawer->GetHistoryPosition()));
    // Three faces give three effects, all handed over in a single apply call.
    for (const Proc::Face& face : faces)
        settings.Effects().push_back(
            PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectAutoGlareRemove(face)));
    // The lambda borrows `drawer` and `settings`, so it must not outlive this call.
    if (RunBesideWindow([&] { drawer->ApplyEffectsSettings(settings, {}); }))
        return;
    // Cancelled: the photo and its history are as before the press, and so is the edit.
    SetForcedStartPosition(forcedBefore);
    // Runs after the restore, so it sees the forced start from before the press.
    UpdateStartPosition();
}

} // namespace Zantro::Varnel::VarnelRetouch
