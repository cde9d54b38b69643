// The module's one entry: registers the object-removal plug-in with the plug-in factory. Building
// the plug-in registers its six paint modes first.
#include "PhotoPlugin.h"

#include "DrawingTools/DrawingToolBrush.h"
#include "DrawingTools/DrawingToolClone.h"
#include "DrawingTools/DrawingToolErase.h"
#include "DrawingTools/DrawingToolWand.h"

#include <VarnelDrawingTools/DrawingTools/DrawingToolLassoPolygonImplT.h>

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPluginFactoryRegistrator.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PluginNames.h>

#include <CoreIface/CoreIfaceExport.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsPainterClone.h>
#include <PictureCore/SettingsPainterSel.h>

namespace Zantro::Varnel::VarnelObjectRemove {

// Registers the modes before the plug-in is built, because the panel it makes ties its buttons to
// the same PaintTools ids.
boost::intrusive_ptr<IPhotoPlugin> CreatePhotoPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                     std::weak_ptr<IPaintTool> paintTool)
{
    // The registry is process-wide: an expired registrator does not stop the registration.
    const std::shared_ptr<IPaintToolsRegistrator> holder = registrator.lock();
    using ToolFactory = IPaintToolsRegistrator::DrawingToolFactory;
    using PainterFactory = IPaintToolsRegistrator::PainterFactory;
    using VarnelDrawingTools::DrawingToolBaseLasso;
    using VarnelDrawingTools::DrawingToolBasePolygon;
    using VarnelDrawingTools::DrawingToolLassoPolygonImplT;
    // Each row joins a mode's id to two factories that belong together: one makes the tool that
    // handles the mouse in the view, the other the painter settings that decide what its strokes
    // do. The ids are held as pointers, so the strings must outlive the loop.
    const struct
    {
        const std::string* id;
        ToolFactory tool;
        PainterFactory painter;
    } modes[] = {
        {&PaintTools::BRUSH, &DrawingToolBrush::Create, &PictureCore::SettingsPainterSelBrush::Create},
        {&PaintTools::POLYGON, &DrawingToolLassoPolygonImplT<DrawingToolBasePolygon>::Create,
         &PictureCore::SettingsPainterSelPolygon::Create},
        {&PaintTools::LASSO, &DrawingToolLassoPolygonImplT<DrawingToolBaseLasso>::Create,
         &PictureCore::SettingsPainterSelLasso::Create},
        {&PaintTools::WAND, &DrawingToolWand::Create, &PictureCore::SettingsPainterSelWand::Create},
        {&PaintTools::ERASE, &DrawingToolErase::Create, &PictureCore::SettingsPainterSelEraser::Create},
        {&PaintTools::CLONE, &DrawingToolClone::Create, &PictureCore::SettingsPainterClone::Create},
    };
    for (const auto& m : modes) {
        IPaintToolsRegistrator::PaintMode mode;
        // All six modes carry the one tool id that the panel is also built with.
        mode.toolId = PictureCore::IToolsId::OBJECT_REMOVE;
        mode.drawingToolFactory = m.tool;
        mode.painterFactory = m.painter;
        // The modes share one statistics name; the removal itself is reported by the panel under
        // NAME_OBJECT_RM.
        mode.statisticSettings =
            PictureCore::StatisticSettings(PictureCore::IStatisticsEventHandler::NAME_OBJECT_RM_TOOL_APPLIED, {});
        IPaintToolsRegistrator::RegisterPaintTool(*m.id, mode, false);
    }
    // Put into an intrusive_ptr at once: the destructor is protected, so only the last Release can
    // delete the object.
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

} // namespace Zantro::Varnel::VarnelObjectRemove

// C linkage keeps the exported name unmangled, so the entry can be looked up as plain Registrator.
// Only the creator's address is handed over: the paint modes are registered when CreatePhotoPlugin
// is called.
extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(Zantro::Varnel::PluginNames::OBJECT_ERASE,
                                     &Zantro::Varnel::VarnelObjectRemove::CreatePhotoPlugin);
}
