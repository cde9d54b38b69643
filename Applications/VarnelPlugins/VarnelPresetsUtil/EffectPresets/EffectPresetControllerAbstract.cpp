/*
 * Holds the state of one effect preset and the common steps for putting it on an image and taking
 * it off. Deserialize fills the effect lists; InitDefaultSettings and InitIntensity work on the
 * main list, so they have to run after it. The effects handed out are that list with the slider
 * values written onto it. SetApplied switches the preset on and off through ApplyInternal and
 * ResetInternal, and SaveChanges marks it as committed, which changes what the next switch-off
 * reports. Usage events go through TrackEvent to the workspace's handler, if there is one.
 */
#include "EffectPresetControllerAbstract.h"

#include "Internal/EffectListRecord.h"

#include <VarnelPresetsUtil/IntensitySettings/IntensitySettingsFactory.h>

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureUtilInt/SettingsNames.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <CoreIface/RefCountImpl.h>
#include <EffectParams/SettingsEffectEmpty.h>
#include <Paramstore/Color.h>

#include <QUuid>

namespace Zantro::Varnel::VarnelPresets {

namespace {

using PictureUtil::ConfigData;
using PictureUtil::EffectInfo;

// Marks that no reset index is set. Index 0 stays usable because the marker is the largest 32-bit
// value.
constexpr unsigned int NO_RESET_INDEX = 0xFFFFFFFFu;

} // namespace

struct EffectPresetControllerAbstract::Impl
{
    RefCountImpl refCount;
    bool applied = false;
    // Set by SaveChanges and used up by the next SetApplied call that acts and succeeds.
    bool saved = false;
    bool favourite = false;
    bool popular = false;
    bool editable = false;
    PictureCore::EffectsSettings settings;
    PictureCore::EffectsSettings previewSettings;
    std::string name;
    std::string image;
    std::string groupName;
    std::string id;
    int previewCropPolicy = 1;
    int previewFitPolicy = 0;
    Color previewBackground = Color(0, 0, 0, 255);
    std::unique_ptr<IIntensitySetting> intensity;
    SliderSetting::List sliders;
    // The values a reset returns to. SetSettingsValues pairs lists by position, so the order has
    // to match that of sliders.
    SliderSetting::List defaultSliders;
    unsigned int resetIndex = NO_RESET_INDEX;
};

EffectPresetControllerAbstract::EffectPresetControllerAbstract() : d(std::make_unique<Impl>()) {}

// The copy starts with its own reference count and is neither applied, saved nor favourite,
// whatever the source is.
EffectPresetControllerAbstract::EffectPresetControllerAbstract(const EffectPresetControllerAbstract& source)
    : d(std::make_unique<Impl>())
{
    d->settings = source.d->settings;
    d->previewSettings = source.d->previewSettings;
    d->name = source.d->name;
    if (source.d->intensity)
        d->intensity = source.d->intensity->Clone();
    d->sliders = source.d->sliders;
    // The source's current values become the copy's defaults. With a source slider at 70 and a
    // default of 50, a reset of the copy goes back to 70, and SetWorkspaceController keeps 70 too.
    d->defaultSliders = source.d->sliders;
    // A fresh id keeps the copy distinct from its source, though both carry the same name.
    d->id = QUuid::createUuid().toString().toStdString();
}

EffectPresetControllerAbstract::~EffectPresetControllerAbstract() = default;

unsigned int EffectPresetControllerAbstract::AddRef() const
{
    return d->refCount.AddRefImpl();
}

unsigned int EffectPresetControllerAbstract::GetRefCount() const
{
    return d->refCount.GetRefCountImpl();
}

// The last reference deletes the object, so it must live on the heap. The count is held in a local
// because d is gone after the delete.
unsigned int EffectPresetControllerAbstract::Release() const
{
    const unsigned int left = d->refCount.ReleaseImpl();
    if (left == 0)
        delete this;
    return left;
}

// Moving to a workspace starts the preset afresh: slider changes are dropped and the applied flag
// is cleared directly, without ResetInternal or an event.
void EffectPresetControllerAbstract::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    d->sliders = d->defaultSliders;
    d->applied = false;
    d->resetIndex = NO_RESET_INDEX;
}

void EffectPresetControllerAbstract::InitDefaultSettings(const SliderSetting::List& settings)
{
    for (const SliderSetting& setting : settings) {
        SliderSetting copy = setting;
        // A slider that can't load its value from the effect list is left out, so later positions
        // count only those kept: if the second of three fails, the third gets index 1.
        if (copy.LoadValue(d->settings.Effects()))
            d->defaultSliders.push_back(std::move(copy));
    }
    d->sliders = d->defaultSliders;
}

// The direction depends on the type: Slider takes its starting value from the effect list, while
// Blending writes its own value into it. A later Deserialize would replace the list and lose what
// Blending wrote.
void EffectPresetControllerAbstract::InitIntensity(const PictureUtil::ConstSerializerPtr& node)
{
    d->intensity = IntensitySettingsFactory().Create(node);
    switch (d->intensity->GetType()) {
    case IntensitySettingType::Slider:
        d->intensity->LoadValue(d->settings);
        break;
    case IntensitySettingType::Blending:
        d->intensity->SaveValue(d->settings);
        break;
    case IntensitySettingType::None:
        break;
    }
}

// Adopts effects that are already in place: the flag is set and the sliders follow the given
// values, but nothing is rendered and no event is sent.
void EffectPresetControllerAbstract::Load(const PictureCore::EffectSettingsConstList& effects)
{
    d->applied = true;
    for (SliderSetting& slider : d->sliders)
        slider.LoadValue(effects);
}

PictureCore::EffectSettingsConstList EffectPresetControllerAbstract::GetEffectInfo(bool defaults) const
{
    return PictureCore::IEffectSettings::ToConstList(GetEffectInfoInternal(defaults));
}

PictureCore::EffectSettingsList EffectPresetControllerAbstract::GetEffectInfoInternal(bool defaults) const
{
    PictureCore::EffectSettingsList effects = d->settings.Effects();
    for (const SliderSetting& slider : defaults ? d->defaultSliders : d->sliders)
        slider.SaveValue(effects);
    return effects;
}

void EffectPresetControllerAbstract::SetResetIndex(unsigned int index)
{
    d->resetIndex = index;
}

const std::string& EffectPresetControllerAbstract::GetName() const
{
    return d->name;
}

void EffectPresetControllerAbstract::SetName(const std::string& name)
{
    d->name = name;
}

void EffectPresetControllerAbstract::SetGroupInfo(const std::string& group, bool editable)
{
    d->groupName = group;
    d->editable = editable;
}

const std::string& EffectPresetControllerAbstract::GetID() const
{
    return d->id;
}

bool EffectPresetControllerAbstract::IsApplied() const
{
    return d->applied;
}

// With act false only the flag changes. With act true, applying an already applied preset runs
// ApplyInternal again, while switching off one that wasn't applied skips ResetInternal.
void EffectPresetControllerAbstract::SetApplied(bool applied, bool act)
{
    const bool old = d->applied;
    // Set before ApplyInternal, so IsApplied already gives the new state while that runs.
    d->applied = applied;
    if (!act)
        return;
    if (applied) {
        try {
            ApplyInternal();
        } catch (...) {
            // The engine kept the image as it was: so does the flag.
            d->applied = old;
            throw;
        }
        TrackEvent(GetStatisticEventNameClick());
    } else if (old) {
        ResetInternal();
        // A committed preset taken off is not a reset of the user's choice.
        if (!d->saved)
            TrackEvent(GetStatisticEventNameReset());
    }
    d->saved = false;
}

void EffectPresetControllerAbstract::SaveChanges()
{
    const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    drawer->ApplyEffect(PictureCore::EffectSettingsImpl<Proc::SettingsEffectEmpty, PictureCore::EmptySettings>::Create(
                            Proc::SettingsEffectEmpty()),
                        {});
    // Reached only if ApplyEffect didn't throw, so a failed commit still counts as unsaved and
    // sends no event.
    d->saved = true;
    TrackEvent(GetStatisticEventNameApply());
}

bool EffectPresetControllerAbstract::IsFavourite() const
{
    return d->favourite;
}

void EffectPresetControllerAbstract::SetFavourite(bool favourite)
{
    d->favourite = favourite;
    TrackEvent(favourite ? GetStatisticEventNameFavoriteAdd() : GetStatisticEventNameFavoriteRemove());
}

bool EffectPresetControllerAbstract::IsPopular() const
{
    return d->popular;
}

// Without an intensity setting the minimum, maximum and value are all 0, and SetIntensity does
// nothing.
int EffectPresetControllerAbstract::IntensityMin() const
{
    return d->intensity ? d->intensity->Min() : 0;
}

int EffectPresetControllerAbstract::IntensityMax() const
{
    return d->intensity ? d->intensity->Max() : 0;
}

int EffectPresetControllerAbstract::GetIntensity() const
{
    return d->intensity ? d->intensity->Value() : 0;
}

void EffectPresetControllerAbstract::SetIntensity(int value, bool)
{
    if (d->intensity)
        d->intensity->SetValue(value);
}

void EffectPresetControllerAbstract::SetIntensityFromEffectSettings(const PictureCore::EffectsSettings& settings)
{
    if (d->intensity)
        d->intensity->LoadValue(settings);
}

void EffectPresetControllerAbstract::IntensityChangeEnd() {}

IntensitySettingType EffectPresetControllerAbstract::GetIntensitySettingType() const
{
    return d->intensity ? d->intensity->GetType() : IntensitySettingType::None;
}

bool EffectPresetControllerAbstract::ApplySettingsOnProgress() const
{
    return true;
}

bool EffectPresetControllerAbstract::IsDownloadable() const
{
    return false;
}

void EffectPresetControllerAbstract::SetDownloadedResource(const std::string&) {}

SliderSetting::List EffectPresetControllerAbstract::GetSettings() const
{
    return d->sliders;
}

// Values are matched by position and surplus entries on either side are ignored. Sliders at 10,
// 20, 30 given 10, 25 become 10, 25, 30, and the result is true because the second differed.
bool EffectPresetControllerAbstract::SetSettingsValues(const SliderSetting::List& settings)
{
    bool changed = false;
    for (std::size_t i = 0; i < d->sliders.size() && i < settings.size(); ++i) {
        if (d->sliders[i].Value() != settings[i].Value())
            changed = true;
        d->sliders[i].SetValue(settings[i].Value());
    }
    return changed;
}

// The result speaks for the sliders only; the intensity is reloaded from the effect list without
// being compared.
bool EffectPresetControllerAbstract::ResetSettingsValues()
{
    const bool changed = SetSettingsValues(GetSettingsDefault());
    if (d->intensity)
        d->intensity->LoadValue(d->settings);
    return changed;
}

SliderSetting::List EffectPresetControllerAbstract::GetSettingsDefault() const
{
    return d->defaultSliders;
}

// TrackEvent drops an empty name, so this and the four getters below report nothing by default.
std::string EffectPresetControllerAbstract::GetStatisticEventNameClick() const
{
    return {};
}

std::string EffectPresetControllerAbstract::GetStatisticEventNameApply() const
{
    return {};
}

std::string EffectPresetControllerAbstract::GetStatisticEventNameReset() const
{
    return {};
}

std::string EffectPresetControllerAbstract::GetStatisticEventNameFavoriteAdd() const
{
    return {};
}

std::string EffectPresetControllerAbstract::GetStatisticEventNameFavoriteRemove() const
{
    return {};
}

std::map<std::string, std::string> EffectPresetControllerAbstract::GetStatisticParamList() const
{
    return {{PictureCore::IStatisticsEventHandler::KEY_EFFECT_GROUP, d->groupName},
            {PictureCore::IStatisticsEventHandler::KEY_EFFECT_NAME, d->name}};
}

void EffectPresetControllerAbstract::TrackEvent(const std::string& name) const
{
    if (name.empty())
        return;
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return;
    if (PictureCore::IStatisticsEventHandler* handler = controller->GetStatisticsEventHandler())
        handler->TrackEventString(name, GetStatisticParamList());
}

// Default slider values are written, not the current ones: a slider moved from 50 to 80 is stored
// as 50.
void EffectPresetControllerAbstract::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    node->SetString(EffectInfo::KEY_NAME, d->name);
    node->SetString("id", d->id);
    node->SetBool("popular", d->popular);
    Internal::WriteEffectList(node, GetEffectInfo(true));
}

void EffectPresetControllerAbstract::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    d->name = node->GetString(EffectInfo::KEY_NAME, {});
    // Records without an id use the name instead, so the name has to be read first.
    d->id = node->GetString("id", d->name);
    d->popular = node->GetBool("popular", false);
    d->image = node->GetString("image", {});
    d->settings = PictureCore::EffectsSettings();
    d->previewSettings = PictureCore::EffectsSettings();
    d->previewCropPolicy = node->Get("previewCropPolicy", 1);
    d->previewFitPolicy = node->Get("previewFitPolicy", 0);
    d->previewBackground = Color(18, 33, 52, 255);
    const auto settings = node->GetChild(EffectInfo::TAG_SETTINGS);
    // The effects may sit in a settings child or directly in node. ReadEffectList throws on a bad
    // record, and by then the name, id and flags are already replaced and both lists emptied.
    d->settings.Effects() = ReadEffectList(settings ? settings : node);
    if (const auto preview = node->GetChild(EffectInfo::TAG_SETTINGS_PREVIEW))
        d->previewSettings.Effects() = ReadEffectList(preview);
    else
        d->previewSettings.Effects() = d->settings.Effects();
}

void EffectPresetControllerAbstract::ResetSettings()
{
    d->sliders = d->defaultSliders;
}

// Renders the preview effect list, not the current slider values. Without a workspace controller
// the result is a null image.
QImage EffectPresetControllerAbstract::GetImagePreviewInternal(QSize size, unsigned int position) const
{
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return {};
    PictureCore::PreviewParams params;
    params.cropPolicy = d->previewCropPolicy;
    params.fitPolicy = d->previewFitPolicy;
    params.background = d->previewBackground;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    // The size must not be negative: a default QSize is -1 by -1, which these casts would turn
    // into 4294967295.
    controller->GetVarnelDrawer()->RenderPreview(
        frame, d->previewSettings, Conf::FrameInfo(std::uint32_t(size.width()), std::uint32_t(size.height()), 1, 1),
        params, int(position));
    return controller->GetImageUtils().FrameToImage(frame);
}

// The controller keeps ownership. The pointer is null without an intensity setting and dangles
// once InitIntensity replaces the object.
IIntensitySetting* EffectPresetControllerAbstract::GetIntensitySetting() const
{
    return d->intensity.get();
}

unsigned int EffectPresetControllerAbstract::GetResetIndex() const
{
    return d->resetIndex;
}

const std::string& EffectPresetControllerAbstract::GetGroupName() const
{
    return d->groupName;
}

bool EffectPresetControllerAbstract::IsEditable() const
{
    return d->editable;
}

const std::string& EffectPresetControllerAbstract::GetImageName() const
{
    return d->image;
}

const PictureCore::EffectsSettings& EffectPresetControllerAbstract::GetSettingsPackage() const
{
    return d->settings;
}

} // namespace Zantro::Varnel::VarnelPresets
