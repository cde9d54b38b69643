#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <QPolygon>

#include <cstdint>

class QGraphicsWidget;
class QPointF;

namespace Zantro::Varnel::VarnelDrawingTools {

// Twice the signed area of the closed polygon (the shoelace sum), in 64 bits so that outlines of
// any image size keep their orientation. With y pointing down, clockwise on screen is negative.
VARNELDRAWINGTOOLS_EXPORT std::int64_t DoubledSignedArea(const QPolygon& polygon);
VARNELDRAWINGTOOLS_EXPORT bool IsNegativeOrientation(std::int64_t doubledSignedArea);
VARNELDRAWINGTOOLS_EXPORT bool IsNegativeOrientation(const QPolygon& polygon);

// Centres a handle on a scene point and scales it by the inverse zoom of the scene's first view,
// so that it keeps its screen size. An item outside a scene with a view is left where it is.
VARNELDRAWINGTOOLS_EXPORT void PlaceItemAt(const QPointF& point, QGraphicsWidget* item);

} // namespace Zantro::Varnel::VarnelDrawingTools
