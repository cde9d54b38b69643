#include "PhotoPlugin.h"

#include "UI/CropToolsWidget.h"

#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelCrop {

namespace {

std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; each is independent of the plug-in object.
    return {{PictureCore::IToolsId::CROP, QStringLiteral("crop"), [paintTool]() -> QWidget* {
                 return new CropToolsWidget(paintTool);
             }}};
}

} // namespace

PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool) : PhotoPluginBase(Items(paintTool)) {}

PhotoPlugin::~PhotoPlugin() = default;

} // namespace Zantro::Varnel::VarnelCrop
