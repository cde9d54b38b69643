#include "PhotoPlugin.h"

#include "UI/CopyPasteToolWidget.h"

#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelCopyPaste {

namespace {

std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; each is independent of the plug-in object.
    return {{PictureCore::IToolsId::COPY_PASTE, QStringLiteral("copyPaste"), [paintTool]() -> QWidget* {
                 return new CopyPasteToolWidget(paintTool);
             }}};
}

} // namespace

PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool) : PhotoPluginBase(Items(paintTool)) {}

PhotoPlugin::~PhotoPlugin() = default;

} // namespace Zantro::Varnel::VarnelCopyPaste
