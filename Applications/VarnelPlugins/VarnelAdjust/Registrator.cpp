// The module's one entry: registers the adjust plug-in with the plug-in factory. Building the
// plug-in registers the adjust tool's seven paint modes first.
#include "PhotoPlugin.h"

#include "DrawingTools/DrawingToolBrush.h"
#include "DrawingTools/DrawingToolDefault.h"
#include "DrawingTools/DrawingToolErase.h"
#include "DrawingTools/DrawingToolLassoT.h"
#include "DrawingTools/DrawingToolRectangle.h"
#include "DrawingTools/DrawingToolWand.h"

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPluginFactoryRegistrator.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PluginNames.h>

#include <CoreIface/CoreIfaceExport.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsPainterOneInputEffect.h>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

using PictureCore::IStatisticsEventHandler;

// Matches the drawing tool factory signature for tool classes that are built straight from their
// constructor; the default, brush and erase tools pass their own Create instead. The new object
// goes into the intrusive pointer at once, so the reference count owns it from the start.
template <class Tool>
boost::intrusive_ptr<IDrawingTool> CreateTool(QGraphicsView& view,
                                              const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new Tool(view, drawer));
}

// Builds the registry entry for one paint mode, pairing the given tool factory with a painter type
// fixed at compile time. The painter cannot be deduced from the arguments, so each call has to
// name it.
template <class Painter>
IPaintToolsRegistrator::PaintMode Mode(IPaintToolsRegistrator::DrawingToolFactory tool, std::string eventName)
{
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = PictureCore::IToolsId::ADJUST;
    mode.drawingToolFactory = std::move(tool);
    // The lambda captures nothing, so the entry can be copied and kept after this function
    // returns; each call asks Painter for a painter through Create.
    mode.painterFactory = []() -> boost::intrusive_ptr<PictureCore::ISettingsPainter> {
        return Painter::Create();
    };
    mode.statisticSettings = PictureCore::StatisticSettings(std::move(eventName), {});
    return mode;
}

// Registers the paint modes and then builds the plug-in, so the modes are in the registry before a
// caller can hold the plug-in. It runs once per plug-in requested, and each run registers the same
// names again.
boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                std::weak_ptr<IPaintTool> paintTool)
{
    // The registry is process-wide: an expired registrator does not stop the registration.
    const std::shared_ptr<IPaintToolsRegistrator> holder = registrator.lock();
    const std::string& selected = IStatisticsEventHandler::NAME_SELECTION_TOOL_SELECTED;
    // Each pair refers to its mode name rather than copying it, so the names have to outlive this
    // array. A new mode needs its row here, with a tool and a painter that belong together: the
    // lasso tool goes with the lasso painter, for example.
    const std::pair<const std::string&, IPaintToolsRegistrator::PaintMode> modes[] = {
        {PaintTools::ADJUST_DEFAULT,
         Mode<PictureCore::SettingsPainterOneInputEffectStub>(&DrawingToolDefault::Create, std::string())},
        {PaintTools::ADJUST_SELECT_BRUSH,
         Mode<PictureCore::SettingsPainterOneInputEffectBrush>(&DrawingToolBrush::Create, selected)},
        {PaintTools::ADJUST_SELECT_ERASE,
         Mode<PictureCore::SettingsPainterOneInputEffectEraser>(&DrawingToolErase::Create, selected)},
        {PaintTools::ADJUST_SELECT_LASSO,
         Mode<PictureCore::SettingsPainterOneInputEffectLasso>(&CreateTool<DrawingToolLasso>, selected)},
        {PaintTools::ADJUST_SELECT_POLYGON,
         Mode<PictureCore::SettingsPainterOneInputEffectPolygon>(&CreateTool<DrawingToolPolygon>, selected)},
        {PaintTools::ADJUST_SELECT_RECT,
         Mode<PictureCore::SettingsPainterOneInputEffectRectangle>(&CreateTool<DrawingToolRectangle>, selected)},
        {PaintTools::ADJUST_SELECT_WAND,
         Mode<PictureCore::SettingsPainterOneInputEffectWand>(&CreateTool<DrawingToolWand>, selected)},
    };
    for (const auto& [name, mode] : modes)
        IPaintToolsRegistrator::RegisterPaintTool(name, mode, false);
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

} // namespace

} // namespace Zantro::Varnel::VarnelAdjust

// C linkage keeps the exported symbol's name unmangled, so a loader can find it by its plain name.
extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator* registrator)
{
    // Only the function's address is handed over here; no mode is registered and no plug-in exists
    // until the factory calls it.
    registrator->RegisterPhotoPlugin(Zantro::Varnel::PluginNames::ADJUST, &Zantro::Varnel::VarnelAdjust::CreatePlugin);
}
