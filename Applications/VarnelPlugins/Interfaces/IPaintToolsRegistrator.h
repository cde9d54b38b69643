#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <PictureCore/StatisticSettings.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

class QGraphicsView;

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
class ISettingsPainter;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel {

class IDrawingTool;

// The process-wide registry of paint modes by PaintTools name. Tool plug-ins fill it from their
// creators; the host's paint tool, which implements this class, reads the maps directly. The
// functions stored point into plug-in modules, which stay loaded for the life of the process.
class VARNELPLUGINSINT_EXPORT IPaintToolsRegistrator
{
public:
    using DrawingToolFactory = std::function<boost::intrusive_ptr<IDrawingTool>(
        QGraphicsView&, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>&)>;
    using PainterFactory = std::function<boost::intrusive_ptr<PictureCore::ISettingsPainter>()>;

    // How to work in one paint mode.
    struct VARNELPLUGINSINT_EXPORT PaintMode
    {
        // The engine tool (PictureCore::IToolsId::Value) the mode belongs to.
        std::int32_t toolId = -1;
        // Builds the mode's canvas tool for the workspace's view and the engine's drawer.
        DrawingToolFactory drawingToolFactory;
        // Builds the engine painter that the mode's settings drive.
        PainterFactory painterFactory;
        // An empty name and map for modes that report nothing.
        PictureCore::StatisticSettings statisticSettings;
    };

    IPaintToolsRegistrator() = default;
    IPaintToolsRegistrator(const IPaintToolsRegistrator&) = default;
    IPaintToolsRegistrator& operator=(const IPaintToolsRegistrator&) = default;
    virtual ~IPaintToolsRegistrator();

    // Enters or replaces the mode under name (the latest registration wins); with cache the
    // name is also marked as cached, and it stays so whatever later calls pass.
    static void RegisterPaintTool(const std::string& name, const PaintMode& mode, bool cache);

protected:
    static std::map<std::string, PaintMode> s_paintModes;
    // Modes whose canvas tool is built once per controller and reused on every activation.
    static std::set<std::string> s_cachedPaintModes;
};

} // namespace Zantro::Varnel
