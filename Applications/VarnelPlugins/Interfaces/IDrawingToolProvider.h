#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Varnel {

class IDrawingTool;

// Gives the canvas tool of the current paint mode.
class VARNELPLUGINSINT_EXPORT IDrawingToolProvider
{
public:
    IDrawingToolProvider() = default;
    IDrawingToolProvider(const IDrawingToolProvider&) = default;
    IDrawingToolProvider& operator=(const IDrawingToolProvider&) = default;

    // With useExisting the current tool when there is one; otherwise the current tool is
    // cancelled and deactivated and the current mode's tool is built, activated and returned.
    virtual boost::intrusive_ptr<IDrawingTool> GetDrawingToolForCurrentPaintMode(bool useExisting) const = 0;
    virtual ~IDrawingToolProvider();
};

} // namespace Zantro::Varnel
