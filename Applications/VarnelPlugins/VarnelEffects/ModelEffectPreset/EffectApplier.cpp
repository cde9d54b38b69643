/*
 * Carries out preset actions on the drawer along two paths. A whole preset is sent as one entry
 * marked as waiting to be applied, while an intensity change opens a paint session on its first
 * step, updates it on every step and closes it in IntensityChangeEnd. Apply and Reset recognise a
 * pending preview by the same test on the newest entry: the package name matches and the waiting
 * flag is set. The private data carries the session flag, lock, position and preset id between
 * calls, and each operation fetches the drawer anew.
 */
#include "EffectApplier.h"

#include <VarnelPresetsUtil/IntensitySettings/BlendingSetting.h>
#include <VarnelPresetsUtil/IntensitySettings/SliderSetting.h>

#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <EffectParams/SettingsEffectEmpty.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

namespace Zantro::Varnel::VarnelEffects {

namespace {

using PictureCore::IPictureCoreDrawer;
using PictureCore::IPictureCoreDrawerPainter;
using VarnelPresets::IntensitySettingType;

} // namespace

struct EffectApplier::Data
{
    // True between BeginPaint and EndPaint, so that a drag opens a single session.
    bool painting = false;
    bool drawerLocked = false;
    std::string packageName = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS;
    // -1 means that no position is fixed and Apply works one out.
    int packagePosition = -1;
    std::string appliedPresetId;
};

EffectApplier::EffectApplier(QObject* parent) : QObject(parent), d(std::make_unique<Data>())
{
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::CORE_DRAWER_LOCK, this,
                                             &EffectApplier::OnCoreDrawerLock);
}

EffectApplier::~EffectApplier() = default;

bool EffectApplier::Apply(const PictureCore::EffectSettingsConstList& effects,
                          VarnelPresets::IIntensitySetting& intensity, const std::string& presetId)
{
    // The lock is tested before the controller is requested, so a locked call returns false
    // without needing one.
    if (d->drawerLocked)
        return false;
    const auto controller = GetWorkspaceController(true);
    const auto drawer = controller->GetVarnelDrawer();

    PictureCore::EffectsSettings entry;
    entry.SetEffectsConst(effects);
    // This flag is what lets a later Apply or Reset recognise the entry as a preview.
    entry.SetWaitApply(true);
    // A preview on top of the tool's own pending entry takes its place; one already applied
    // stays, below the new one.
    const PictureCore::SettingsCore newest = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    // With a pending entry of this package at frame index 4, the new preview goes to 4 as well;
    // otherwise the drawer supplies a new position. The index is cast to int because -1 stands for
    // no position.
    int position = newest.GetPackageName() == d->packageName && newest.IsWaitApply() ? int(newest.GetFrameIndex())
                                                                                     : drawer->GetNewPackagePosition();
    entry.SetPackageName(d->packageName);
    entry.SetPresetName(presetId);
    // A fixed position wins over the computed one: with 2 set and 4 computed, the entry goes to 2.
    if (d->packagePosition != -1)
        position = d->packagePosition;
    // A remaining -1 must not reach the unsigned cast, where it would wrap to the largest value;
    // the frame index is left unset instead.
    if (position != -1)
        entry.SetFrameIndex(unsigned(position));
    // The intensity has to be written into the entry before the drawer receives it.
    intensity.SaveValue(entry);
    // A preset can take seconds on a large photo: the window goes on painting meanwhile.
    try {
        RunLongOperation(*controller, [&] { drawer->ApplyEffectsSettings(entry, {}); });
    } catch (const LongOperationCancelled&) {
        // The photo is as it was; nothing needs telling.
        return false;
    }
    // Reached only on success, so after a cancellation or another exception the previous id stays.
    d->appliedPresetId = presetId;
    return true;
}

void EffectApplier::Commit()
{
    const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    // The preview is kept by applying an empty effect after it, not by editing the pending entry.
    drawer->ApplyEffect(PictureCore::EffectSettingsImpl<Proc::SettingsEffectEmpty, PictureCore::EmptySettings>::Create(
                            Proc::SettingsEffectEmpty()),
                        {});
    d->appliedPresetId.clear();
}

void EffectApplier::Reset()
{
    const auto controller = GetWorkspaceController(true);
    const auto drawer = controller->GetVarnelDrawer();
    // Only a preview still waiting to be applied goes: an applied preset is the user's.
    const PictureCore::SettingsCore newest = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    const int position = newest.GetPackageName() == d->packageName && newest.IsWaitApply()
                             ? drawer->FindPackagePosition(d->packageName)
                             : -1;
    if (position != -1)
        controller->GetUndoEngine()->Reset(PictureCore::ResetSettings(unsigned(position)));
    // The id is cleared even when there was no pending preview to take out.
    d->appliedPresetId.clear();
}

void EffectApplier::SetIntensity(const PictureCore::EffectSettingsList& effects,
                                 VarnelPresets::IIntensitySetting& intensity, const std::string& presetId)
{
    PictureCore::EffectsSettings entry;
    boost::intrusive_ptr<PictureCore::SettingsPainterEffectsPackage> package;
    // The type decides both what the entry carries and which painter package is used: blending
    // sends only an amount, a slider sends effects. Any other type returns before the drawer is
    // touched. The reference casts throw std::bad_cast if the object's class does not match its
    // reported type.
    switch (intensity.GetType()) {
    case IntensitySettingType::Blending:
        entry.SetBlendAmount(dynamic_cast<const VarnelPresets::BlendingSetting&>(intensity).ValueToCore());
        package = PictureCore::SettingsPainterEffectsPackageBlendSource::Create();
        break;
    case IntensitySettingType::Slider: {
        const auto& slider = dynamic_cast<const VarnelPresets::SliderSetting&>(intensity);
        // The slider's value goes into the effects first, so those picked out below already carry
        // it.
        slider.SaveValue(effects);
        for (const std::string& id : slider.GetEffectIDs()) {
            // Ids with no matching effect are skipped: for ids A and B with only B in the list,
            // the entry holds just B.
            if (auto effect = PictureCore::IEffectSettings::Find(effects, id))
                entry.Effects().push_back(std::move(effect));
        }
        package = PictureCore::SettingsPainterEffectsPackageOneInput::Create();
        break;
    }
    default:
        return;
    }

    const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    // Three steps of a drag give one BeginPaint and three UpdateSettings calls. The preset id is
    // passed to the painter on the first step only; later steps drop the package they built.
    if (!d->painting) {
        package->SetPackageName(d->packageName);
        package->SetPresetName(presetId);
        package->SetIsNeedRestoreAlpha(true);
        drawer->SetPainter(package);
        drawer->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
        // Set after BeginPaint, so if that throws, IntensityChangeEnd will not try to end a
        // session that never began.
        d->painting = true;
    }
    drawer->UpdateSettings(entry, false);
}

void EffectApplier::IntensityChangeEnd()
{
    // Ending without a preceding step does nothing and needs no controller.
    if (!d->painting)
        return;
    const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    drawer->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
    d->painting = false;
}

const std::string& EffectApplier::GetAppliedPresetId() const
{
    return d->appliedPresetId;
}

void EffectApplier::SetAppliedPresetId(const std::string& presetId)
{
    // Changes only the remembered id; the drawer is not called.
    d->appliedPresetId = presetId;
}

void EffectApplier::SetPackagePosition(int position)
{
    // Takes effect at the next Apply; an entry already in the drawer is not moved.
    d->packagePosition = position;
}

void EffectApplier::OnCoreDrawerLock(bool locked)
{
    // Only Apply reads this flag, at its start, so a change does not interrupt a preview already
    // running.
    d->drawerLocked = locked;
}

} // namespace Zantro::Varnel::VarnelEffects
