#pragma once

#include <Qt>

namespace Zantro::Varnel::VarnelPresets {

// Item roles of EffectPresetModel. Views read preset rows with data and command the presets with
// setData; on a group row NameRole is the group's name, IdRole its editable flag and
// GroupDescriptionRole its description.
//
// Names used elsewhere for the same roles: PresetRole::Name, Id, Applied, SaveChanges, Preview,
// Intensity, IntensityMin, IntensityMax, IntensityType, Tune, SliderSettings (SettingsRole),
// DefaultSettings, CreatePreset (CreateUserPresetRole), GroupEditable, Favourite, Popular, Reset,
// DownloadedResource, Downloadable.
enum PresetRole : int
{
    NameRole = Qt::UserRole, // QString; setData renames
    IdRole,                  // QString
    AppliedRole,             // bool; setData applies or un-applies
    SaveChangesRole,         // setData commits the applied preset
    PreviewRole,             // QImage
    IntensityRole,           // int; setData sets (and previews) the intensity
    IntensityMinRole,        // int
    IntensityMaxRole,        // int
    IntensityTypeRole,       // IntensitySettingType
    TuneRole,                // setData with a TuneSettingType: a gesture ended
    SettingsRole,            // SliderSetting::List; setData takes new slider values
    DefaultSettingsRole,     // SliderSetting::List
    CreateUserPresetRole,    // setData with a name: a user preset copied from this one
    GroupEditableRole,       // bool: the preset's group holds user presets
    FavouriteRole,           // bool; setData marks or unmarks
    PopularRole,             // bool
    ResetRole,               // setData: sliders back to their defaults
    GroupDescriptionRole,    // QString, on group rows: the group's second text
    DownloadedResourceRole,  // setData with the path of a downloaded resource
    DownloadableRole,        // bool
};

static_assert(GroupDescriptionRole == 273 && DownloadableRole == 275, "the roles' values are fixed");

} // namespace Zantro::Varnel::VarnelPresets
