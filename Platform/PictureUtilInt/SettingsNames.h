#pragma once

#include <PictureUtilInt/PictureUtilIntExport.h>

#include <string>

namespace Zantro::PictureUtil {

// Keys of the settings managers shared by the framework and the engine.
class PICTUREUTILINT_EXPORT Settings
{
public:
    // One settings key from three parts, "group/entry/owner", leaving out empty parts. Equal
    // parts give equal keys; the parts keep their case.
    static std::string Name(const std::string& group, const std::string& entry, const std::string& owner);

    static const std::string TEMP_DIR_PATH;
    static const std::string SHOW_LAST_SESSION;
    static const std::string KEY_DOWNLOAD_BACKGROUND_UPDATE;
    static const std::string WRITE_EXTENDED_LOG;
    static constexpr bool DEFAULT_DOWNLOAD_BACKGROUND_UPDATE = true;
};

// Group of the remembered per-format save options (JPEG quality, TIFF compression).
PICTUREUTILINT_EXPORT extern const std::string FORMAT_SAVE_SETTINGS;

// Keys of the shipped configuration files and of the records written beside them.
class PICTUREUTILINT_EXPORT ConfigData
{
public:
    static const std::string ITEMS;
    static const std::string GROUP_ITEM_NAME;
    static const std::string EDITABLE;
    static const std::string CONTROLLER;
    static const std::string INTENSITY;
};

class PICTUREUTILINT_EXPORT EffectInfo
{
public:
    static const std::string KEY_NAME;
    static const std::string KEY_GROUP;
    static const std::string TAG_SETTINGS;
    static const std::string TAG_SETTINGS_PREVIEW;
};

} // namespace Zantro::PictureUtil
