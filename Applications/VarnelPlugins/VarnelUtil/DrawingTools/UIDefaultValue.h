#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

namespace Zantro::Varnel::UIDefaultValue {

// Stacking values of the kinds of canvas items; a higher value is drawn above a lower one.
struct VARNELUTIL_EXPORT ZValue
{
    static const double RotateItem;
    static const double Default;
    static const double ForegroundItem;
    static const double GreyAreaOverlay;
    static const double OriginalImage;
    static const double BorderDash;
    static const double PathItem;
    static const double PointButtonItem;
};

} // namespace Zantro::Varnel::UIDefaultValue
