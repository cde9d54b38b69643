#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <string>

namespace Zantro::PictureCore {

// Parts of the settings keys the engine's callers build; each value is its own name.
class PICTURECORE_EXPORT Settings
{
public:
    static const std::string SESSION;
    static const std::string ID;
    static const std::string ID_LIST;
    static const std::string OPEN;
    static const std::string FILE;
    static const std::string FILES;
    static const std::string PATH;
    static const std::string STATE;
    static const std::string OPEN_MASK;
    static const std::string SAVE_MASK;
    static const std::string OPEN_COPYPASTE;
    // The folder the background removal tool last opened a background image from.
    static const std::string OPEN_BACKGROUND;
    static const std::string RECENT_PROJECTS;
    static const std::string MAXIMIZED;
    static const std::string FULLSCREEN;
    // A window's saved geometry and its normal position and size.
    static const std::string GEOMETRY;
    static const std::string OFFSET_X;
    static const std::string OFFSET_Y;
    static const std::string WIDTH;
    static const std::string HEIGHT;
    // The session folder's settings file: the ending of its name (after the session id) and the
    // key of the version of the program that wrote the session.
    static const std::string SAVE_PROPERTY_EXTENTION;
    static const std::string VERSION_NUMBER;
};

// Where an image in memory came from.
enum ImageSource : int
{
    IMAGE_SOURCE_FILE = 0,
    IMAGE_SOURCE_DROP = 1,
    IMAGE_SOURCE_PASTE = 2,
};

} // namespace Zantro::PictureCore
