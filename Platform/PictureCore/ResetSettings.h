#pragma once

#include <PictureCore/IToolsId.h>
#include <PictureCore/PictureCoreExport.h>

namespace Zantro::PictureCore {

// A return of the history to one position: the state at `position` becomes current and every
// later entry is dropped (redo included). RESET_ALL (all ones) returns to the opened image.
class PICTURECORE_EXPORT ResetSettings
{
public:
    static constexpr unsigned int RESET_ALL = 0xFFFFFFFFu;

    explicit ResetSettings(unsigned int position = RESET_ALL) : position_(position) {}

    unsigned int GetPosition() const { return position_; }
    // Keep the selection mask of the current state instead of the one of the target state.
    bool IsKeepCurrentMask() const { return keepCurrentMask_; }
    void SetKeepCurrentMask(bool keep) { keepCurrentMask_ = keep; }
    const ToolsId& GetToolId() const { return toolId_; }
    void SetToolId(const ToolsId& toolId) { toolId_ = toolId; }

private:
    unsigned int position_;
    bool keepCurrentMask_ = false;
    ToolsId toolId_;
};

} // namespace Zantro::PictureCore
