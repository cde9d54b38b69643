/*
 * Holds the single definition of each file and video tag name. These strings are built during
 * static initialisation, so static initialisers in other source files must not rely on them.
 */
#include "FormatTags.h"

namespace Zantro::Conf {

const std::string FormatFileTags::TAG_FILENAME = "FileName";
const std::string FormatFileTags::TAG_FILE_EXTENSION = "FileExtension";
const std::string FormatFileTags::TAG_FILE_PATH = "FilePath";
const std::string FormatFileTags::TAG_FORMAT_FILE_SIZE = "FileSize";
const std::string FormatFileTags::TAG_FILE_CREATE_TIME = "FileCreateTime";
const std::string FormatFileTags::TAG_FILE_MODIFY_TIME = "FileModifyTime";

const std::string FormatCodecVideoTags::TAG_WIDTH = "Width";
const std::string FormatCodecVideoTags::TAG_HEIGHT = "Height";

} // namespace Zantro::Conf
