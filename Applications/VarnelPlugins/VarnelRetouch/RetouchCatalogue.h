#pragma once

#include "RetouchSetting.h"

#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelRetouch {

// One titled group of the retouch list.
struct RetouchGroup
{
    // Untranslated.
    std::string name;
    std::vector<RetouchSettingPtr> settings;
};

// The retouch types in their groups "Skin", "Eyes", "Lips" and "Other", in display order, each a
// new setting. GUI thread: the settings build their panes.
std::vector<RetouchGroup> CreateRetouchGroups();

} // namespace Zantro::Varnel::VarnelRetouch
