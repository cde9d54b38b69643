// The module's one entry: registers the copy-and-paste plug-in with the plug-in factory. Building
// the plug-in registers its selection paint modes first.
#include "PhotoPlugin.h"

#include "DrawingTools/DrawingToolLasso.h"
#include "DrawingTools/DrawingToolPaste.h"
#include "DrawingTools/DrawingToolPolygon.h"
#include "DrawingTools/DrawingToolRectangle.h"

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPluginFactoryRegistrator.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PluginNames.h>

#include <CoreIface/CoreIfaceExport.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelCopyPaste {

boost::intrusive_ptr<IPhotoPlugin> CreatePhotoPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                     std::weak_ptr<IPaintTool> paintTool)
{
    // The registry is process-wide: an expired registrator does not stop the registration.
    const std::shared_ptr<IPaintToolsRegistrator> holder = registrator.lock();
    using Factory = std::function<boost::intrusive_ptr<IDrawingTool>(
        QGraphicsView&, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>&)>;
    const struct
    {
        const std::string* id;
        Factory factory;
        // The paste tool keeps its pending item while another mode is active.
        bool cached;
    } modes[] = {
        {&PaintTools::AREA_SELECTION_RECTANGLE, &DrawingToolRectangle::Create, false},
        {&PaintTools::AREA_SELECTION_LASSO, &DrawingToolLasso::Create, false},
        {&PaintTools::AREA_SELECTION_POLYGON, &DrawingToolPolygon::Create, false},
        {&PaintTools::PASTE_IMAGE, &DrawingToolPaste::Create, true},
    };
    for (const auto& m : modes) {
        IPaintToolsRegistrator::PaintMode mode;
        mode.toolId = PictureCore::IToolsId::COPY_PASTE;
        mode.drawingToolFactory = m.factory;
        mode.painterFactory = &PictureCore::SettingsPainter::Create;
        mode.statisticSettings = PictureCore::StatisticSettings(std::string(), {});
        IPaintToolsRegistrator::RegisterPaintTool(*m.id, mode, m.cached);
    }
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

} // namespace Zantro::Varnel::VarnelCopyPaste

extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(Zantro::Varnel::PluginNames::COPYPASTE,
                                     &Zantro::Varnel::VarnelCopyPaste::CreatePhotoPlugin);
}
