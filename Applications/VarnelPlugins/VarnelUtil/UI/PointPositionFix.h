#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QPointF;
class QTransform;

namespace Zantro::Varnel {

// On a zoomed-in view a point right of or below the reference maps to the far edge of its
// zoomed pixel: the fix is 1 on such an axis when the horizontal scale exceeds 1, else 0.
VARNELUTIL_EXPORT QPointF GetPointPositionFix(const QPointF& reference, const QTransform& transform,
                                              const QPointF& point);

// The point mapped through transform with that fix applied.
VARNELUTIL_EXPORT QPointF FixMapPointHack(const QPointF& reference, const QTransform& transform, const QPointF& point);

} // namespace Zantro::Varnel
