#include "SettingsSave.h"

#include "ProjectFormat.h"

#include <algorithm>
#include <cctype>

namespace Zantro::PictureCore {

SettingsSave::SettingsSave() = default;
SettingsSave::SettingsSave(const SettingsSave& other) = default;
SettingsSave& SettingsSave::operator=(const SettingsSave& other) = default;
SettingsSave::~SettingsSave() = default;

bool SettingsSave::IsEncodeMode() const
{
    std::string ext = fileExt_;
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext != Internal::PROJECT_EXTENSION;
}

} // namespace Zantro::PictureCore
