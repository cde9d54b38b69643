/*
 * Turns a preset's effects into changes of the open image through the workspace's drawer and undo
 * engine. Applying builds one package from the current sliders and intensity and remembers the
 * history index a later reset goes back to; resetting looks that index up. An intensity drag is a
 * paint session: the first SetIntensity that changes the value opens it, further ones update it
 * and IntensityChangeEnd closes it, with painting_ telling whether it is open. The lock signal
 * keeps drawerLocked_ current, and applying checks it first.
 */
#include "EffectPresetControllerBase.h"

#include <VarnelPresetsUtil/IntensitySettings/BlendingSetting.h>

#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>
#include <PictureUtilInt/SettingsNames.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

namespace Zantro::Varnel::VarnelPresets {

namespace {

using PictureCore::IPictureCoreDrawer;
using PictureCore::IPictureCoreDrawerPainter;

constexpr unsigned int NO_RESET_INDEX = 0xFFFFFFFFu;

} // namespace

EffectPresetControllerBase::EffectPresetControllerBase(const std::string& packageName) : packageName_(packageName)
{
    RegisterDrawerLock();
}

// Only waitForApply and the package name are taken over here. The reference count, painting_ and
// drawerLocked_ start fresh, and the copy registers its own lock receiver because a registration
// serves one object.
EffectPresetControllerBase::EffectPresetControllerBase(const EffectPresetControllerBase& source)
    : QObject(), EffectPresetControllerAbstract(source), waitForApply(source.waitForApply),
      packageName_(source.packageName_)
{
    RegisterDrawerLock();
}

EffectPresetControllerBase::~EffectPresetControllerBase() = default;

void EffectPresetControllerBase::RegisterDrawerLock()
{
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::CORE_DRAWER_LOCK, this,
                                             &EffectPresetControllerBase::OnCoreDrawerLock);
}

unsigned int EffectPresetControllerBase::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int EffectPresetControllerBase::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int EffectPresetControllerBase::Release() const
{
    // The remaining count is held in a local because refCount_ no longer exists once the object
    // has deleted itself.
    const unsigned int left = refCount_.ReleaseImpl();
    if (left == 0)
        delete this;
    return left;
}

bool EffectPresetControllerBase::ApplySettingsOnProgress() const
{
    return false;
}

const std::string& EffectPresetControllerBase::GetPackageName() const
{
    return packageName_;
}

void EffectPresetControllerBase::OnCoreDrawerLock(bool value)
{
    drawerLocked_ = value;
}

void EffectPresetControllerBase::ApplyInternal()
{
    if (drawerLocked_)
        return;
    const auto controller = GetWorkspaceController(true);
    const auto drawer = controller->GetVarnelDrawer();

    PictureCore::EffectsSettings package;
    package.SetEffectsConst(GetEffectInfo(false));
    package.SetWaitApply(waitForApply);

    const PictureCore::EffectsSettings latest = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    // Consecutive packages of this tool replace each other's look: they keep the index where the
    // first began. Anything else on top starts from the current state.
    const unsigned int base =
        latest.GetPackageName() == packageName_ ? latest.GetResetIndex() : unsigned(drawer->GetHistoryPosition());
    const bool resetOnTop = latest.GetPackageName() == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET;
    // A stored index survives only if it is not later than base and the top package is this tool's
    // or a reset. With stored 3 and base 5, a reset on top keeps 3, while another tool's package
    // gives 5. With stored 5 and base 3, the result is 3. An unset index is the largest unsigned
    // value, so it falls under base < stored as well.
    unsigned int stored = GetResetIndex();
    if (base < stored)
        stored = NO_RESET_INDEX;
    else if (!resetOnTop && latest.GetPackageName() != packageName_)
        stored = NO_RESET_INDEX;

    package.SetPackageName(packageName_);
    package.SetPresetName(GetID());
    const unsigned int index = stored != NO_RESET_INDEX ? stored : base;
    if (index != NO_RESET_INDEX)
        package.SetResetIndex(index);
    if (IIntensitySetting* intensity = GetIntensitySetting())
        intensity->SaveValue(package);
    // A preset can take a minute on a large photo: the window goes on painting and shows progress.
    RunLongOperation(*controller, [&] { drawer->ApplyEffectsSettings(package, {}); });
    painting_ = false;
    // Stored after the drawer call, so an apply that throws leaves the previous index in place.
    SetResetIndex(index);
}

void EffectPresetControllerBase::ResetInternal()
{
    const auto controller = GetWorkspaceController(true);
    unsigned int index = GetResetIndex();
    const unsigned int position = controller->GetVarnelDrawer()->FindResetPosition(index);
    // The value that marks an unset index also means "no position" here, and the history is then
    // left as it is.
    if (position != NO_RESET_INDEX)
        controller->GetUndoEngine()->Reset(PictureCore::ResetSettings(position));
}

void EffectPresetControllerBase::SetIntensity(int value, bool apply)
{
    IIntensitySetting* intensity = GetIntensitySetting();
    const int old = GetIntensity();
    EffectPresetControllerAbstract::SetIntensity(value, apply);
    // The stored intensity is compared before and after, not with value, so a call that leaves it
    // unchanged draws nothing. With apply false the value is only stored.
    if (!intensity || old == GetIntensity() || !apply)
        return;

    PictureCore::EffectsSettings package;
    boost::intrusive_ptr<PictureCore::SettingsPainterEffectsPackage> painter;
    switch (intensity->GetType()) {
    case IntensitySettingType::Blending:
        package.SetBlendAmount(dynamic_cast<const BlendingSetting&>(*intensity).ValueToCore());
        painter = PictureCore::SettingsPainterEffectsPackageBlendSource::Create();
        break;
    case IntensitySettingType::Slider: {
        const auto& slider = dynamic_cast<const SliderSetting&>(*intensity);
        const PictureCore::EffectSettingsList effects = GetEffectInfoInternal(false);
        // These are the preset's own effect objects, so the slider's value lands in the preset
        // itself. The package then gets just the effects the slider names; an ID that Find does
        // not resolve is left out.
        slider.SaveValue(effects);
        for (const std::string& id : slider.GetEffectIDs()) {
            if (auto effect = PictureCore::IEffectSettings::Find(effects, id))
                package.Effects().push_back(effect);
        }
        painter = PictureCore::SettingsPainterEffectsPackageOneInput::Create();
        break;
    }
    case IntensitySettingType::None:
        return;
    }

    const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    // The painter made above is used only by the call that opens the session. While painting_ is
    // true, later changes just send new settings to the painter already set.
    if (!painting_) {
        painting_ = true;
        painter->SetPackageName(packageName_);
        painter->SetPresetName(GetID());
        painter->SetIsNeedRestoreAlpha(true);
        drawer->SetPainter(painter);
        drawer->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
    }
    drawer->UpdateSettings(package, false);
}

void EffectPresetControllerBase::IntensityChangeEnd()
{
    // No session is open when the drag never changed the value or when ApplyInternal has cleared
    // painting_ since.
    if (!painting_)
        return;
    const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    drawer->EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
    painting_ = false;
}

void EffectPresetControllerBase::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    EffectPresetControllerAbstract::Serialize(node);
    const PictureUtil::SerializerPtr intensity = node->CreateChild(PictureUtil::ConfigData::INTENSITY);
    const IIntensitySetting* setting = GetIntensitySetting();
    // The type is written even without an intensity control, as None; the control's own record
    // follows only when there is one.
    intensity->Set("type", setting ? setting->GetType() : IntensitySettingType::None);
    if (setting)
        intensity->WriteObject(setting->GetClassId(), *setting);
}

} // namespace Zantro::Varnel::VarnelPresets
