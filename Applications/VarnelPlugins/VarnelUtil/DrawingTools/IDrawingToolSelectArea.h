#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QPoint;

namespace Zantro::Varnel {

// Defined with its values beside the frame tools (DrawingToolFrame.h).
enum AreaPlace : int;

// An area-selection tool told of its outline point by point, in whole scene pixels: the first
// point, each further one, and the last ((-1, -1) when the outline is cancelled).
class ZANTRO_DECL_EXPORT IDrawingToolSelectArea
{
public:
    IDrawingToolSelectArea() = default;
    IDrawingToolSelectArea(const IDrawingToolSelectArea&) = default;
    IDrawingToolSelectArea& operator=(const IDrawingToolSelectArea&) = default;

    virtual ~IDrawingToolSelectArea() = default;
    virtual void HandlePointFirst(const QPoint& p) = 0;
    virtual void HandlePoint(const QPoint& p) = 0;
    virtual void HandlePointLast(const QPoint& p) = 0;
    // Where the cursor lies relative to the tool's area; chooses the cursor.
    virtual AreaPlace GetAreaPlace() const = 0;
};

} // namespace Zantro::Varnel
