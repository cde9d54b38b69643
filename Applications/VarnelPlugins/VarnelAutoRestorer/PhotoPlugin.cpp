/*
 * Registers the restore tool's paint mode and describes its single panel to the plug-in base.
 * Create does the registration first and then makes the plug-in, whose item carries a factory for
 * the panel.
 */
#include "PhotoPlugin.h"

#include "UI/AutoRestorerWidget.h"

#include <VarnelUtil/DrawingTools/DrawingToolEmpty.h>

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelAutoRestorer {

namespace {

// The factory captures the weak pointer by value, so it neither depends on the plug-in's lifetime
// nor keeps the paint tool alive.
std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; each is independent of the plug-in object.
    return {{PictureCore::IToolsId::AUTO_RESTORER, QStringLiteral("autoRestorer"), [paintTool]() -> QWidget* {
                 return new AutoRestorerWidget(paintTool);
             }}};
}

} // namespace

PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool) : PhotoPluginBase(Items(paintTool)) {}

PhotoPlugin::~PhotoPlugin() = default;

boost::intrusive_ptr<IPhotoPlugin> PhotoPlugin::Create(std::weak_ptr<IPaintToolsRegistrator>,
                                                       std::weak_ptr<IPaintTool> paintTool)
{
    // The registry is process-wide: an expired registrator does not stop the registration.
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = PictureCore::IToolsId::AUTO_RESTORER;
    mode.drawingToolFactory = &DrawingToolEmpty::Create;
    mode.painterFactory = &PictureCore::SettingsPainter::Create;
    mode.statisticSettings = PictureCore::StatisticSettings(std::string(), {});
    IPaintToolsRegistrator::RegisterPaintTool(PaintTools::AUTO_RESTORER, mode, false);
    // The destructor is protected, so the object has to live on the heap and be held by a counted
    // pointer.
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

} // namespace Zantro::Varnel::VarnelAutoRestorer
