#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/IEffectSettings.h>

#include <QObject>

#include <memory>
#include <string>

namespace Zantro::Varnel::VarnelPresets {
class IIntensitySetting;
}

namespace Zantro::Varnel::VarnelEffects {

// Turns the effects tool's preset actions into calls on the drawer of the open image: a
// preview is one pending entry of the tool's package (a second preview replaces it), a commit
// keeps it, a reset takes it out, and an intensity drag repaints through the drawer's painter
// until it ends. Remembers the id of the preset shown as a preview. While the drawer is locked
// (CORE_DRAWER_LOCK) previews are skipped. The operations that reach the drawer throw
// std::logic_error without a workspace controller.
class VARNELEFFECTS_EXPORT EffectApplier : public QObject, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit EffectApplier(QObject* parent = nullptr);
    ~EffectApplier() override;

    // Shows the preset as a preview; false, the photo as it was, when the user cancelled it or
    // the drawer is locked.
    bool Apply(const PictureCore::EffectSettingsConstList& effects, VarnelPresets::IIntensitySetting& intensity,
               const std::string& presetId);
    void Commit();
    void Reset();
    // One step of a drag; effects share their settings objects with the preset, which keeps the
    // slider's values.
    void SetIntensity(const PictureCore::EffectSettingsList& effects, VarnelPresets::IIntensitySetting& intensity,
                      const std::string& presetId);
    void IntensityChangeEnd();

    const std::string& GetAppliedPresetId() const;
    void SetAppliedPresetId(const std::string& presetId);
    // The frame index previews apply to; -1 lets the applier choose.
    void SetPackagePosition(int position);

private slots:
    void OnCoreDrawerLock(bool locked);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Zantro::Varnel::VarnelEffects

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelEffects::EffectApplier*)
