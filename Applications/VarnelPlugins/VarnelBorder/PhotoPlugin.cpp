#include "PhotoPlugin.h"

#include "DrawingTool/DrawingToolBorder.h"
#include "UI/BorderWidget.h"

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelBorder {

namespace {

std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; each is independent of the plug-in object.
    return {{PictureCore::IToolsId::BORDER, QStringLiteral("border"), [paintTool]() -> QWidget* {
                 return new BorderWidget(paintTool);
             }}};
}

} // namespace

boost::intrusive_ptr<IPhotoPlugin> CreatePhotoPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                     std::weak_ptr<IPaintTool> paintTool)
{
    // The registry is process-wide: an expired registrator does not stop the registration.
    const std::shared_ptr<IPaintToolsRegistrator> holder = registrator.lock();
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = PictureCore::IToolsId::BORDER;
    mode.drawingToolFactory = &DrawingToolBorder::Create;
    mode.painterFactory = &PictureCore::SettingsPainter::Create;
    mode.statisticSettings = PictureCore::StatisticSettings(std::string(), {});
    // Cached: the tool follows the image's border even while another mode is active.
    IPaintToolsRegistrator::RegisterPaintTool(PaintTools::BORDER, mode, true);
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool) : PhotoPluginBase(Items(paintTool)) {}

PhotoPlugin::~PhotoPlugin() = default;

} // namespace Zantro::Varnel::VarnelBorder
