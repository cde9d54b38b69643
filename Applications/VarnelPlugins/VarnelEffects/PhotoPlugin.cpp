#include "PhotoPlugin.h"

#include "UI/EffectsToolsWidget.h"

#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelEffects {

namespace {

std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; each is independent of the plug-in object.
    return {{PictureCore::IToolsId::EFFECTS, QStringLiteral("effects"), [paintTool]() -> QWidget* {
                 return new EffectsToolsWidget(paintTool);
             }}};
}

} // namespace

PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool) : PhotoPluginBase(Items(paintTool)) {}

PhotoPlugin::~PhotoPlugin() = default;

} // namespace Zantro::Varnel::VarnelEffects
