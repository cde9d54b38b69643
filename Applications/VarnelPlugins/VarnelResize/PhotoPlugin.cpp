#include "PhotoPlugin.h"

#include "UI/ResizeToolsWidget.h"

#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelResize {

namespace {

std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; each is independent of the plug-in object.
    return {{PictureCore::IToolsId::RESIZE, QStringLiteral("resize"), [paintTool]() -> QWidget* {
                 return new ResizeToolsWidget(paintTool);
             }}};
}

} // namespace

PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool) : PhotoPluginBase(Items(paintTool)) {}

PhotoPlugin::~PhotoPlugin() = default;

} // namespace Zantro::Varnel::VarnelResize
