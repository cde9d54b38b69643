/*
 * Defines the shared key texts and joins key parts into one settings key.
 */
#include "SettingsNames.h"

namespace Zantro::PictureUtil {

// The separator is added only once something precedes it, so no key starts or ends with one
// through an empty part: "a", "" and "b" give "a/b", and three empty parts give an empty key.
std::string Settings::Name(const std::string& group, const std::string& entry, const std::string& owner)
{
    std::string key;
    for (const std::string* part : {&group, &entry, &owner}) {
        if (part->empty())
            continue;
        if (!key.empty())
            key += '/';
        key += *part;
    }
    return key;
}

const std::string Settings::TEMP_DIR_PATH = "TempDirPath";
const std::string Settings::SHOW_LAST_SESSION = "ShowLastSession";
const std::string Settings::KEY_DOWNLOAD_BACKGROUND_UPDATE = "DownloadBackgroundUpdate";
const std::string Settings::WRITE_EXTENDED_LOG = "WriteExtendedLog";

// A const at namespace scope is local to its file by default; the extern declaration in the
// included header makes it visible elsewhere.
const std::string FORMAT_SAVE_SETTINGS = "FormatSaveSettings";

// The texts the shipped configuration files use.
const std::string ConfigData::ITEMS = "items";
const std::string ConfigData::GROUP_ITEM_NAME = "name";
const std::string ConfigData::EDITABLE = "editable";
const std::string ConfigData::CONTROLLER = "controller";
const std::string ConfigData::INTENSITY = "intensity";

const std::string EffectInfo::KEY_NAME = "name";
const std::string EffectInfo::KEY_GROUP = "group";
const std::string EffectInfo::TAG_SETTINGS = "settings";
const std::string EffectInfo::TAG_SETTINGS_PREVIEW = "settings_preview";

} // namespace Zantro::PictureUtil
