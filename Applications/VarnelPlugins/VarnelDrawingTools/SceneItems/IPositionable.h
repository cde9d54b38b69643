#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

namespace Zantro::Varnel {

// A child item that places itself relative to its group's bounding rectangle.
class VARNELDRAWINGTOOLS_EXPORT IPositionable
{
public:
    IPositionable() = default;
    IPositionable(const IPositionable&) = default;
    IPositionable& operator=(const IPositionable&) = default;

    virtual void SetPosition() const = 0;
    virtual ~IPositionable() = default;
};

} // namespace Zantro::Varnel
