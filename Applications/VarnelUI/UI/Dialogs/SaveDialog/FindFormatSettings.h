#pragma once

#include <FormatHelper/FormatSettings.h>

#include <string>

namespace Zantro::Varnel::Internal {

// The entry of list that holds options of the class classId, or null.
inline PictureUtil::FormatSettingsPtr FindFormatSettings(const PictureUtil::FormatSettingsList& list,
                                                         const std::string& classId)
{
    for (const PictureUtil::FormatSettingsPtr& entry : list)
        if (entry && entry->GetClassId() == classId)
            return entry;
    return nullptr;
}

} // namespace Zantro::Varnel::Internal
