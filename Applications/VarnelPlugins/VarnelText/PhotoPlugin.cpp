/*
 * Registers the text paint mode and then builds the plug-in that offers its panel. The mode ties
 * the text tool id to the factory of the canvas tool and to the settings painter, while the panel
 * is made later, when its factory is called.
 */
#include "PhotoPlugin.h"

#include "DrawingTools/DrawingToolText.h"
#include "UI/TextToolsWidget.h"

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelText {

namespace {

// The lambda copies the weak pointer, so it can run long after this function has returned.
std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; the factory keeps the paint tool only weakly.
    return {{PictureCore::IToolsId::TEXT, QStringLiteral("text"), [paintTool]() -> QWidget* {
                 return new TextToolsWidget(paintTool);
             }}};
}

} // namespace

boost::intrusive_ptr<IPhotoPlugin> CreateTextPlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                    std::weak_ptr<IPaintTool> paintTool)
{
    // The registry is process-wide: an expired registrator does not stop the registration.
    const std::shared_ptr<IPaintToolsRegistrator> holder = registrator.lock();
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = PictureCore::IToolsId::TEXT;
    mode.drawingToolFactory = &CreateDrawingToolText;
    mode.painterFactory = &PictureCore::SettingsPainter::Create;
    mode.statisticSettings = PictureCore::StatisticSettings(std::string(), {});
    // The mode is complete before this call and is registered before the plug-in is constructed.
    IPaintToolsRegistrator::RegisterPaintTool(PaintTools::TEXT, mode, true);
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool) : PhotoPluginBase(Items(paintTool)) {}

PhotoPlugin::~PhotoPlugin() = default;

} // namespace Zantro::Varnel::VarnelText
