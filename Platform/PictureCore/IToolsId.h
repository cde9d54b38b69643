#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <string>

namespace Zantro::PictureCore {

// The engine's tool ids and their names (the names tool panels, hotkeys and statistics use).
class PICTURECORE_EXPORT IToolsId
{
public:
    enum Value : int
    {
        NONE = -1,
        ADJUST = 0,
        AUTO_RESTORER = 1,
        EFFECTS = 2,
        ROTATE = 3,
        CROP = 4,
        COPY_PASTE = 5,
        RESIZE = 6,
        OBJECT_REMOVE = 7,
        BACKGROUND_REMOVE = 8,
        TEXT = 9,
        DENOISE = 10,
        RETOUCH = 22,
        BORDER = 24,
        COLLAGE = 25,
    };

    // The id of a tool name, -1 for a name the table lacks.
    static int GetToolID(const std::string& name);
    // The name of a tool id, empty for an id the table lacks.
    static std::string GetToolName(int id);
};

// A tool id as a reset hands it over: whether the current tool survives the reset.
class PICTURECORE_EXPORT ToolsId
{
public:
    explicit ToolsId(int value = IToolsId::NONE) : value_(value) {}
    int GetValue() const { return value_; }
    bool IsPreserveToolIdOnUndo() const { return preserve_; }
    void SetPreserveToolIdOnUndo(bool preserve) { preserve_ = preserve; }

private:
    int value_;
    bool preserve_ = false;
};

} // namespace Zantro::PictureCore
