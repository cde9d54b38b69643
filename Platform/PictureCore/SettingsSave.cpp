/*
 * Defines the copy operations of the save settings and derives the kind of output from the file
 * extension.
 */
#include "SettingsSave.h"

#include <FormatHelper/FormatHelper.h>

namespace Zantro::PictureCore {

SettingsSave::SettingsSave() = default;
SettingsSave::SettingsSave(const SettingsSave& other) = default;
SettingsSave& SettingsSave::operator=(const SettingsSave& other) = default;
SettingsSave::~SettingsSave() = default;

bool SettingsSave::IsEncodeMode() const
{
    using PictureUtil::FormatHelper;
    // An extension that maps to anything but FORMAT_PROJECT counts as an image.
    return FormatHelper::GetFormatDescriptionForExtension(fileExt_, false).first != FormatHelper::FORMAT_PROJECT;
}

} // namespace Zantro::PictureCore
