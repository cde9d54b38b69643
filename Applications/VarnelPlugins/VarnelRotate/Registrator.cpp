// The module's one entry: registers the rotate plug-in with the plug-in factory. Building the
// plug-in registers the rotate mode, then the level tool's mode.
#include "PhotoPlugin.h"

#include "DrawingTools/DrawingToolAlignmentHorizon.h"
#include "DrawingTools/DrawingToolRotate.h"

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPluginFactoryRegistrator.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PluginNames.h>

#include <CoreIface/CoreIfaceExport.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelRotate {

namespace {

void RegisterMode(const std::string& name, const IPaintToolsRegistrator::DrawingToolFactory& factory)
{
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = PictureCore::IToolsId::ROTATE;
    mode.drawingToolFactory = factory;
    mode.painterFactory = &PictureCore::SettingsPainter::Create;
    mode.statisticSettings = PictureCore::StatisticSettings(std::string(), {});
    IPaintToolsRegistrator::RegisterPaintTool(name, mode, false);
}

boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                std::weak_ptr<IPaintTool> paintTool)
{
    // The registry is process-wide: an expired registrator does not stop the registration.
    const std::shared_ptr<IPaintToolsRegistrator> holder = registrator.lock();
    RegisterMode(PaintTools::ROTATE, &DrawingToolRotate::Create);
    RegisterMode(PaintTools::ALIGNMENT_HORIZON, &DrawingToolAlignmentHorizon::Create);
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

} // namespace

} // namespace Zantro::Varnel::VarnelRotate

extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(Zantro::Varnel::PluginNames::ROTATE, &Zantro::Varnel::VarnelRotate::CreatePlugin);
}
