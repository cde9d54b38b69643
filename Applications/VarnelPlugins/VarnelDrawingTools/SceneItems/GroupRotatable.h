#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <vector>

class QGraphicsItem;

namespace Zantro::Varnel {
class INonRotatable;
}

namespace Zantro::Varnel::VarnelDrawingTools {

// Turns a group item and turns its upright children back.
class VARNELDRAWINGTOOLS_EXPORT GroupRotatable
{
public:
    GroupRotatable(const GroupRotatable&) = default;
    GroupRotatable(GroupRotatable&&) = default;
    GroupRotatable& operator=(const GroupRotatable&) = default;
    GroupRotatable& operator=(GroupRotatable&&) = default;

    // Not owned; cancelled in registration order.
    void AddNonRotatible(INonRotatable* item);
    void RotateGroup(double degrees);

protected:
    explicit GroupRotatable(QGraphicsItem* item);
    ~GroupRotatable();

private:
    QGraphicsItem* item_;
    std::vector<INonRotatable*> nonRotatables_;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
