// The module's one entry: registers the collage plug-in with the plug-in factory. Building the
// plug-in registers the collage paint mode first, as a cached mode: its canvas tool keeps the
// collage's items while another tool is current.
#include "PhotoPlugin.h"

#include "DrawingTools/DrawingToolCollage.h"

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPluginFactoryRegistrator.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PluginNames.h>

#include <CoreIface/CoreIfaceExport.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelCollage {

namespace {

boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator>,
                                                std::weak_ptr<IPaintTool> paintTool)
{
    // The registry is process-wide: the registrator itself is not needed.
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = PictureCore::IToolsId::COLLAGE;
    mode.drawingToolFactory = &DrawingToolCollage::Create;
    mode.painterFactory = &PictureCore::SettingsPainter::Create;
    mode.statisticSettings = PictureCore::StatisticSettings(std::string(), {});
    IPaintToolsRegistrator::RegisterPaintTool(PaintTools::COLLAGE, mode, true);
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

} // namespace

} // namespace Zantro::Varnel::VarnelCollage

extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(Zantro::Varnel::PluginNames::COLLAGE,
                                     &Zantro::Varnel::VarnelCollage::CreatePlugin);
}
