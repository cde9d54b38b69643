#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

namespace Zantro::Varnel {

class IDrawingTool;

// Asks for the canvas tool of the current paint mode through REQUEST_CURRENT_DRAWING_TOOL.
class ZANTRO_DECL_EXPORT IRequestCurrentDrawingTool
{
public:
    virtual ~IRequestCurrentDrawingTool() = default;
    virtual void SetDrawingTool(IDrawingTool& tool) = 0;
};

} // namespace Zantro::Varnel
