#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

class QPointF;

namespace Zantro::Varnel {

// A child widget that covers its group's area at the view's scale.
class VARNELDRAWINGTOOLS_EXPORT IAdjustableGeometry
{
public:
    IAdjustableGeometry() = default;
    IAdjustableGeometry(const IAdjustableGeometry&) = default;
    IAdjustableGeometry& operator=(const IAdjustableGeometry&) = default;

    virtual void AdjustGeometryToGroup() const = 0;
    // Where the widget's top-left goes, in the group's coordinates; applied by the next
    // AdjustGeometryToGroup.
    virtual void SetPos(const QPointF& pos) = 0;
    virtual ~IAdjustableGeometry() = default;
};

} // namespace Zantro::Varnel
