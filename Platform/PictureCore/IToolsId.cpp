#include "IToolsId.h"

#include <array>
#include <utility>

namespace Zantro::PictureCore {

namespace {

// The names are those the tool panels carry.
constexpr std::array<std::pair<int, const char*>, 14> TOOLS = {{
    {IToolsId::ADJUST, "adjust"},
    {IToolsId::AUTO_RESTORER, "autoRestorer"},
    {IToolsId::EFFECTS, "effects"},
    {IToolsId::ROTATE, "rotate"},
    {IToolsId::CROP, "crop"},
    {IToolsId::COPY_PASTE, "copyPaste"},
    {IToolsId::RESIZE, "resize"},
    {IToolsId::OBJECT_REMOVE, "objectRemove"},
    {IToolsId::BACKGROUND_REMOVE, "backgroundErase"},
    {IToolsId::TEXT, "text"},
    {IToolsId::DENOISE, "denoise"},
    {IToolsId::RETOUCH, "retouch"},
    {IToolsId::BORDER, "border"},
    {IToolsId::COLLAGE, "collage"},
}};

} // namespace

int IToolsId::GetToolID(const std::string& name)
{
    for (const auto& tool : TOOLS) {
        if (name == tool.second)
            return tool.first;
    }
    return NONE;
}

std::string IToolsId::GetToolName(int id)
{
    for (const auto& tool : TOOLS) {
        if (id == tool.first)
            return tool.second;
    }
    return {};
}

} // namespace Zantro::PictureCore
