#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QColor;
class QRectF;
class QRegion;

namespace Zantro::Varnel {

// An item that may reach beyond the image: the workspace scene widens its rectangle to
// GetTransBoundRect, pads the band with GetPadColor and adds GetRegion to the border overlay.
class ZANTRO_DECL_EXPORT ITransBoundable
{
public:
    ITransBoundable() = default;
    ITransBoundable(const ITransBoundable&) = default;
    ITransBoundable& operator=(const ITransBoundable&) = default;

    virtual ~ITransBoundable() = default;
    virtual QColor GetPadColor() const = 0;
    virtual bool IsInside() const = 0;
    virtual bool HasRegion() const = 0;
    virtual QRegion GetRegion() const = 0;
    virtual QRectF GetTransBoundRect() const = 0;
};

} // namespace Zantro::Varnel
