#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QRect;
class QRegion;
class QWidget;

namespace Zantro::Varnel {

// Something that reports its rectangle and its visible shape in another widget's coordinates.
class VARNELUTIL_EXPORT IRectItem
{
public:
    IRectItem() = default;
    IRectItem(const IRectItem&) = default;
    IRectItem& operator=(const IRectItem&) = default;

    virtual QRect GetRectInParentCoords(QWidget* parent) const = 0;
    virtual QRegion GetVisibleRegionInParentCoords(QWidget* parent) const = 0;
    virtual ~IRectItem();
};

} // namespace Zantro::Varnel
