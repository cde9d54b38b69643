/*
 * Ties each retouch paint mode to a painter type and a drawing tool, and makes the plug-in whose
 * panel is a RetouchToolsWidget. CreatePlugin runs Register for one mode after another; Register
 * hands the mode to the registrator and notes its name in a set private to this code.
 * IsRetouchPaintMode answers from that set, so it returns false for every name until CreatePlugin
 * has run.
 */
#include "PhotoPlugin.h"

#include "UI/RetouchToolsWidget.h"

#include "DrawingTools/DrawingToolBrush.h"
#include "DrawingTools/DrawingToolClickBrush.h"
#include "DrawingTools/DrawingToolColorBrush.h"
#include "DrawingTools/DrawingToolFaceEffects.h"
#include "DrawingTools/DrawingToolReshape.h"

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <PictureCore/SettingsPainterEffectBrush.h>
#include <PictureCore/SettingsPainterFace.h>

#include <set>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

using PictureCore::IStatisticsEventHandler;
using ToolFactory = IPaintToolsRegistrator::DrawingToolFactory;

// Each instantiation is a plain function with the factory's signature, so its address can be
// registered as it stands. A tool class used here needs a constructor taking the view and the
// drawer.
template <class Tool>
boost::intrusive_ptr<IDrawingTool> CreateTool(QGraphicsView& view,
                                              const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new Tool(view, drawer));
}

// The set is made on the first call, so it is ready whatever the order in which static objects are
// initialised.
std::set<std::string>& RegisteredModes()
{
    static std::set<std::string> modes;
    return modes;
}

// `Painter` settles what paints the strokes and `tool` what handles the input. `toolName` reaches
// only the statistics event and has no effect on how the mode works.
template <class Painter>
void Register(const std::string& mode, ToolFactory tool, const std::string& toolName = std::string())
{
    IPaintToolsRegistrator::PaintMode paintMode;
    paintMode.toolId = PictureCore::IToolsId::RETOUCH;
    paintMode.drawingToolFactory = std::move(tool);
    // The painter type is fixed at compile time, so the lambda captures nothing. Its return type
    // is spelled out because the factory must give the interface pointer, whatever Create()
    // returns.
    paintMode.painterFactory = []() -> boost::intrusive_ptr<PictureCore::ISettingsPainter> {
        return Painter::Create();
    };
    PictureCore::ParamListString settings;
    // Without a tool name the event is sent with no extra settings, not with an empty name.
    if (!toolName.empty())
        settings[IStatisticsEventHandler::KEY_TOOL_NAME] = toolName;
    paintMode.statisticSettings =
        PictureCore::StatisticSettings(IStatisticsEventHandler::NAME_RETOUCH_TOOL_SELECTED, settings);
    IPaintToolsRegistrator::RegisterPaintTool(mode, paintMode, false);
    // A set ignores duplicates, so making the plug-in a second time leaves the names as they were.
    RegisteredModes().insert(mode);
}

} // namespace

// The lambda holds a copy of the weak pointer, so the plug-in does not keep the paint tool alive.
PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool)
    : PhotoPluginBase({{PictureCore::IToolsId::RETOUCH, QStringLiteral("retouch"), [paintTool]() -> QWidget* {
                            // The caller owns every panel made.
                            return new RetouchToolsWidget(paintTool);
                        }}})
{}

PhotoPlugin::~PhotoPlugin() = default;

boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                std::weak_ptr<IPaintTool> paintTool)
{
    // Registration goes through a static method and never reads `holder`; the lock just keeps a
    // live registrator from being destroyed before this function returns.
    const std::shared_ptr<IPaintToolsRegistrator> holder = registrator.lock();
    using namespace PictureCore;
    Register<SettingsPainterEffectBrush>(PaintTools::RETOUCH_BLEMISH_REMOVE, &CreateTool<DrawingToolBlemishRemove>);
    Register<SettingsPainterEffectBrush>(PaintTools::RETOUCH_GLARE_REMOVE, &CreateTool<DrawingToolGlareRemove>);
    Register<SettingsPainterEffectBlenderWithBrush>(PaintTools::RETOUCH_REDEYE_BRUSH,
                                                    &CreateTool<DrawingToolClickBrush>);
    Register<SettingsPainterEdgeRemove>(PaintTools::RETOUCH_WRINKLES_REMOVE, &CreateTool<DrawingToolBrush>);
    Register<SettingsPainterFace>(PaintTools::RETOUCH_EYE_WIDENING, &CreateTool<DrawingToolFaceEffects>);
    Register<SettingsPainterFace>(PaintTools::RETOUCH_FACE_SHAPE, &CreateTool<DrawingToolFaceEffects>);
    // Slim and fat share a painter and a tool; here only the mode and the statistics name tell
    // them apart.
    Register<SettingsPainterEffectBrush>(PaintTools::RETOUCH_BRUSH_SLIM, &CreateTool<DrawingToolReshapeClickBrush>,
                                         "shapechange_decrease");
    Register<SettingsPainterEffectBrush>(PaintTools::RETOUCH_BRUSH_FAT, &CreateTool<DrawingToolReshapeClickBrush>,
                                         "shapechange_increase");
    Register<SettingsPainterEffectBrush>(PaintTools::RETOUCH_BRUSH_FINGER, &CreateTool<DrawingToolReshapeFinger>,
                                         "shapechange_finger");
    // The pairs hold references to the PaintTools constants, so no string is copied. Painting and
    // erasing a colour use the same drawing tool and differ in the painter alone. These 7 pairs
    // give 14 modes, which with the 9 single ones above and the 6 below make 29.
    const std::pair<const std::string&, const std::string&> colours[] = {
        {PaintTools::RETOUCH_FOUNDATION_BRUSH, PaintTools::RETOUCH_FOUNDATION_ERASE},
        {PaintTools::RETOUCH_BLUSHER_BRUSH, PaintTools::RETOUCH_BLUSHER_ERASE},
        {PaintTools::RETOUCH_EYECOLOR_BRUSH, PaintTools::RETOUCH_EYECOLOR_ERASE},
        {PaintTools::RETOUCH_EYESHADOW_BRUSH, PaintTools::RETOUCH_EYESHADOW_ERASE},
        {PaintTools::RETOUCH_EYEBROW_BRUSH, PaintTools::RETOUCH_EYEBROW_ERASE},
        {PaintTools::RETOUCH_LIPSTICK_BRUSH, PaintTools::RETOUCH_LIPSTICK_ERASE},
        {PaintTools::RETOUCH_HAIR_BRUSH, PaintTools::RETOUCH_HAIR_ERASE},
    };
    for (const auto& [brush, erase] : colours) {
        Register<SettingsPainterEffectBlenderWithBrush>(brush, &CreateTool<DrawingToolColorBrush>);
        Register<SettingsPainterEffectBlenderWithErase>(erase, &CreateTool<DrawingToolColorBrush>);
    }
    // Unlike the colours, these erase with a drawing tool of their own, so both the painter and
    // the tool change between the two modes of a pair.
    const std::pair<const std::string&, const std::string&> plain[] = {
        {PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH, PaintTools::RETOUCH_SKIN_SMOOTH_ERASE},
        {PaintTools::RETOUCH_MASCARA_BRUSH, PaintTools::RETOUCH_MASCARA_ERASE},
        {PaintTools::RETOUCH_TEETH_BRUSH, PaintTools::RETOUCH_TEETH_ERASE},
    };
    for (const auto& [brush, erase] : plain) {
        Register<SettingsPainterEffectBlenderWithBrush>(brush, &CreateTool<DrawingToolBrush>);
        Register<SettingsPainterEffectBlenderWithErase>(erase, &CreateTool<DrawingToolErase>);
    }
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

bool IsRetouchPaintMode(const std::string& mode)
{
    return RegisteredModes().count(mode) > 0;
}

} // namespace Zantro::Varnel::VarnelRetouch
