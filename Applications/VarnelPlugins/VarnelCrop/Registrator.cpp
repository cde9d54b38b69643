// The module's one entry: registers the crop plug-in with the plug-in factory. Building the
// plug-in registers the crop paint mode first.
#include "PhotoPlugin.h"

#include "DrawingTools/DrawingToolCrop.h"

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPluginFactoryRegistrator.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PluginNames.h>

#include <CoreIface/CoreIfaceExport.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelCrop {

namespace {

boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                std::weak_ptr<IPaintTool> paintTool)
{
    // The registry is process-wide: an expired registrator does not stop the registration.
    const std::shared_ptr<IPaintToolsRegistrator> holder = registrator.lock();
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = PictureCore::IToolsId::CROP;
    mode.drawingToolFactory = &DrawingToolCrop::Create;
    mode.painterFactory = &PictureCore::SettingsPainter::Create;
    mode.statisticSettings = PictureCore::StatisticSettings(std::string(), {});
    IPaintToolsRegistrator::RegisterPaintTool(PaintTools::CROP, mode, false);
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

} // namespace

} // namespace Zantro::Varnel::VarnelCrop

extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(Zantro::Varnel::PluginNames::CROP, &Zantro::Varnel::VarnelCrop::CreatePlugin);
}
