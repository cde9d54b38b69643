#include "PhotoPlugin.h"

#include "UI/AdjustToolsWidget.h"

#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; each is independent of the plug-in object.
    return {{PictureCore::IToolsId::ADJUST, QStringLiteral("adjust"), [paintTool]() -> QWidget* {
                 return new AdjustToolsWidget(paintTool);
             }}};
}

} // namespace

PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool) : PhotoPluginBase(Items(paintTool)) {}

PhotoPlugin::~PhotoPlugin() = default;

} // namespace Zantro::Varnel::VarnelAdjust
