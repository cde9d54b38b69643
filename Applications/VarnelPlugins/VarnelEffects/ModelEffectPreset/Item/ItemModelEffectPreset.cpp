/*
 * Builds a preset from a catalogue entry in the constructor and serves it from a private Data
 * object afterwards. The constructor reads the name and marks, then the effect lists, and last the
 * intensity, which works on the finished settings. From then on the intensity object and the
 * effects are separate state: SetIntensity changes the first alone, and the LoadIntensity methods
 * set it again from effect settings.
 */
#include "ItemModelEffectPreset.h"

#include "CatalogueNode.h"

#include <VarnelPresetsUtil/EffectPresets/EffectListReader.h>
#include <VarnelPresetsUtil/IntensitySettings/IIntensitySetting.h>
#include <VarnelPresetsUtil/IntensitySettings/IntensitySettingsFactory.h>

#include <PictureCore/EffectsSettings.h>
#include <PictureUtilInt/SettingsNames.h>

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Zantro::Varnel::VarnelEffects {

IDownloadable::~IDownloadable() = default;

namespace {

using PictureUtil::ConstSerializerPtr;
using PictureUtil::EffectInfo;

// The thumbnails' background.
const Color PREVIEW_BACKGROUND(18, 33, 52, 255);

} // namespace

// The favourite and applied marks are not read from the catalogue; they start false and change
// through their setters.
struct ItemModelEffectPreset::Data
{
    std::string name;
    std::string id;
    PictureCore::EffectsSettings settings;
    PictureCore::EffectsSettings previewSettings;
    PictureCore::PreviewParams previewParams;
    std::unique_ptr<VarnelPresets::IIntensitySetting> intensity;
    bool popular = false;
    bool favourite = false;
    bool applied = false;
};

ItemModelEffectPreset::ItemModelEffectPreset(const ConstSerializerPtr& catalogueEntry,
                                             const ConstSerializerPtr& catalogueIntensity)
    : d(std::make_unique<Data>())
{
    // Wrapped before anything is read, so that the effect reader below meets the engine's keys and
    // class ids.
    const ConstSerializerPtr entry = CatalogueNode::Wrap(catalogueEntry);
    d->name = entry->GetString(EffectInfo::KEY_NAME, {});
    // The name doubles as the id when the entry has none, so it must be read first: an entry named
    // "Glow" without an "id" answers "Glow" to both.
    d->id = entry->GetString("id", d->name);
    d->popular = entry->GetBool("popular", false);

    d->previewParams.cropPolicy = int(entry->GetInt64("previewCropPolicy", 1));
    d->previewParams.fitPolicy = int(entry->GetInt64("previewFitPolicy", 0));
    d->previewParams.background = PREVIEW_BACKGROUND;

    if (const ConstSerializerPtr node = entry->GetChild(EffectInfo::TAG_SETTINGS))
        d->settings.Effects() = VarnelPresets::ReadEffectList(node);
    // Without preview settings of its own the preview list refers to the same effect objects, so a
    // change made to an effect in place shows in both.
    if (const ConstSerializerPtr node = entry->GetChild(EffectInfo::TAG_SETTINGS_PREVIEW))
        d->previewSettings.Effects() = VarnelPresets::ReadEffectList(node);
    else
        d->previewSettings.Effects() = d->settings.Effects();

    d->intensity = VarnelPresets::IntensitySettingsFactory().Create(CatalogueNode::Wrap(catalogueIntensity));
    // The two types work in opposite directions: a slider takes its starting value from the
    // preset's effects, while blending puts its own value into them.
    switch (d->intensity->GetType()) {
    case VarnelPresets::IntensitySettingType::Slider:
        d->intensity->LoadValue(d->settings);
        break;
    case VarnelPresets::IntensitySettingType::Blending:
        d->intensity->SaveValue(d->settings);
        break;
    default:
        break;
    }
}

// Defaulted here, where Data is complete, as std::unique_ptr needs for deleting it.
ItemModelEffectPreset::~ItemModelEffectPreset() = default;

// This answer, IsDownloadable and SetDownloadedResource belong together: a derived preset that
// needs a resource overrides all three.
bool ItemModelEffectPreset::IsResourceReady() const
{
    return true;
}

bool ItemModelEffectPreset::IsDownloadable() const
{
    return false;
}

void ItemModelEffectPreset::SetDownloadedResource(const std::string&)
{
    // Recorded with the function and place it was raised at.
    BOOST_THROW_EXCEPTION(std::runtime_error("Not implemented"));
}

const std::string& ItemModelEffectPreset::GetName() const
{
    return d->name;
}

const std::string& ItemModelEffectPreset::GetId() const
{
    return d->id;
}

bool ItemModelEffectPreset::IsApplied() const
{
    return d->applied;
}

bool ItemModelEffectPreset::IsFavourite() const
{
    return d->favourite;
}

bool ItemModelEffectPreset::IsPopular() const
{
    return d->popular;
}

void ItemModelEffectPreset::SetApplied(bool applied)
{
    d->applied = applied;
}

void ItemModelEffectPreset::SetFavourite(bool favourite)
{
    d->favourite = favourite;
}

// The effects are not touched here; the caller passes them on to the applier together with the
// changed intensity.
void ItemModelEffectPreset::SetIntensity(int value)
{
    d->intensity->SetValue(value);
}

PictureCore::EffectSettingsConstList ItemModelEffectPreset::GetEffectsConst() const
{
    return PictureCore::IEffectSettings::ToConstList(GetEffects());
}

// The list is a copy but its effects are shared: adding to it leaves the preset alone, while
// changing an effect changes the preset.
PictureCore::EffectSettingsList ItemModelEffectPreset::GetEffects() const
{
    return d->settings.Effects();
}

PictureCore::EffectsSettings& ItemModelEffectPreset::GetPreviewSettings()
{
    return d->previewSettings;
}

PictureCore::PreviewParams& ItemModelEffectPreset::GetPreviewParams()
{
    return d->previewParams;
}

VarnelPresets::IIntensitySetting* ItemModelEffectPreset::GetIntensitySetting() const
{
    return d->intensity.get();
}

void ItemModelEffectPreset::LoadIntensity()
{
    d->intensity->LoadValue(d->settings);
}

// Takes the value from settings other than the preset's own, whose effects stay as they are.
void ItemModelEffectPreset::LoadIntensityFrom(const PictureCore::EffectsSettings& entry)
{
    d->intensity->LoadValue(entry);
}

PictureCore::EffectsSettings& ItemModelEffectPreset::Settings()
{
    return d->settings;
}

} // namespace Zantro::Varnel::VarnelEffects
