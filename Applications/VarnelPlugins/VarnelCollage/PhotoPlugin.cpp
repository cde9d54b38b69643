#include "PhotoPlugin.h"

#include "UI/CollageToolWidget/CollageToolWidget.h"

#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelCollage {

namespace {

std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; the closure holds the paint tool only weakly.
    return {{PictureCore::IToolsId::COLLAGE, QStringLiteral("collage"), [paintTool]() -> QWidget* {
                 return new CollageToolWidget(paintTool);
             }}};
}

} // namespace

PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool) : PhotoPluginBase(Items(paintTool)) {}

PhotoPlugin::~PhotoPlugin() = default;

} // namespace Zantro::Varnel::VarnelCollage
