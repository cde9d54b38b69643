#pragma once

#include <string>

namespace Zantro::Varnel::VarnelPresets {

// A group of a preset list as its preset file names it.
struct PresetGroupInfo
{
    // The group holds the user's own presets (they can be added, renamed and removed).
    bool editable = false;
    // UTF-8, as the preset file names it.
    std::string name;
    // UTF-8, the group's optional "description" shown under its name.
    std::string description;
};

} // namespace Zantro::Varnel::VarnelPresets
