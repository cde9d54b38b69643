#pragma once

#include <PictureCore/IToolsId.h>
#include <PictureCore/PictureCoreExport.h>

namespace Zantro::PictureCore {

// A return of the history to one position: the state at `position` becomes current. The later
// entries are dropped (redo included) while they all belong to the package of the first of them,
// the tool's own; when another package's entries are among them, they stay undoable and a reset
// entry (VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET, its reset index the position) shows the state
// again on top. RESET_ALL (all ones) returns to the opened image and drops every entry.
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
