// The module's one entry: registers the background removal plug-in with the plug-in factory.
// Building the plug-in registers the tool's eight paint modes first.
#include "PhotoPlugin.h"

#include "DrawingTools/DrawingToolBackgroundBrush.h"
#include "DrawingTools/DrawingToolBackgroundErase.h"
#include "DrawingTools/DrawingToolBackgroundRefine.h"
#include "DrawingTools/DrawingToolDragImage.h"
#include "DrawingTools/DrawingToolLassoMagnetic.h"

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPluginFactoryRegistrator.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PluginNames.h>

#include <CoreIface/CoreIfaceExport.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

using namespace PictureCore;

// Bundles what one paint mode needs. `Painter` appears in no parameter, so it cannot be deduced
// and each call has to name it.
template <class Painter>
IPaintToolsRegistrator::PaintMode Mode(IPaintToolsRegistrator::DrawingToolFactory tool, std::string eventName)
{
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = IToolsId::BACKGROUND_REMOVE;
    mode.drawingToolFactory = std::move(tool);
    // Nothing is captured: the painter's type is fixed by the template argument, and
    // Painter::Create runs when the factory is called, not while the mode is being registered.
    mode.painterFactory = []() -> boost::intrusive_ptr<ISettingsPainter> {
        return Painter::Create();
    };
    mode.statisticSettings = StatisticSettings(std::move(eventName), {});
    return mode;
}

} // namespace

// Fills a table that pairs each mode's name with its drawing tool, painter and statistics event,
// registers the rows, and only then makes the plug-in. Every call registers the whole table again.
boost::intrusive_ptr<IPhotoPlugin> CreatePhotoPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                     std::weak_ptr<IPaintTool> paintTool)
{
    // The registry is process-wide: an expired registrator does not stop the registration.
    const std::shared_ptr<IPaintToolsRegistrator> holder = registrator.lock();
    // Selecting the lasso, the brushes or the eraser counts under the first step's event, the
    // refining and mask brushes under the second's. DRAG_IMAGE belongs to neither and passes an
    // empty event name.
    const std::string& step1 = IStatisticsEventHandler::NAME_BACKGROUND_RM_STEP1_TOOL_SELECTED;
    const std::string& step2 = IStatisticsEventHandler::NAME_BACKGROUND_RM_STEP2_TOOL_SELECTED;
    // The name in each pair is a reference, so it must outlive the loop below. Three modes share
    // DrawingToolBackgroundRefine and two share DrawingToolBackgroundBrush: within such a group
    // the painter type is what tells the modes apart.
    const std::pair<const std::string&, IPaintToolsRegistrator::PaintMode> modes[] = {
        {PaintTools::MAGNETIC_LASSO, Mode<SettingsPainter>(&DrawingToolLassoMagnetic::Create, step1)},
        {PaintTools::BRUSH_FOREGROUND,
         Mode<SettingsPainterSelBrushForegroundRemoveBackground>(&DrawingToolBackgroundBrush::Create, step1)},
        {PaintTools::BRUSH_BACKGROUND,
         Mode<SettingsPainterSelBrushBackgroundRemoveBackground>(&DrawingToolBackgroundBrush::Create, step1)},
        {PaintTools::ERASE_BACKGROUND,
         Mode<SettingsPainterSelEraserRemoveBackground>(&DrawingToolBackgroundErase::Create, step1)},
        {PaintTools::DRAG_IMAGE, Mode<SettingsPainter>(&DrawingToolDragImage::Create, std::string())},
        {PaintTools::BRUSH_REFINE_EDGE,
         Mode<SettingsPainterSelBrushRefineRemoveBackground>(&DrawingToolBackgroundRefine::Create, step2)},
        {PaintTools::MASK_BRUSH_FOREGROUND,
         Mode<SettingsPainterSelSmoothRemoveBackgroundSelect>(&DrawingToolBackgroundRefine::Create, step2)},
        {PaintTools::MASK_BRUSH_BACKGROUND,
         Mode<SettingsPainterSelSmoothRemoveBackgroundErase>(&DrawingToolBackgroundRefine::Create, step2)},
    };
    for (const auto& [name, mode] : modes)
        IPaintToolsRegistrator::RegisterPaintTool(name, mode, false);
    // The destructor is protected, so the object can only live on the heap and go through its
    // reference count; the pointer returned here holds a reference for the caller.
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove

// C linkage keeps the exported name unmangled, so it can be looked up as plain "Registrator". Only
// the creator's address is handed over here: no paint mode is registered until that creator is
// called. The pointer is used unchecked and must not be null.
extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(Zantro::Varnel::PluginNames::BACKGROUND_REMOVE,
                                     &Zantro::Varnel::VarnelBackgroundRemove::CreatePhotoPlugin);
}
