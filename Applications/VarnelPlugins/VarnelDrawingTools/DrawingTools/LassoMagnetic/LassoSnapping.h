#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>

#include <boost/intrusive_ptr.hpp>

#include <optional>
#include <vector>

namespace Zantro::Proc {
class IDataVideo;
}

// Edge snapping of the magnetic lasso, apart from the tool so that it can be checked on frames
// of its own. Distances are in image pixels; the tool passes 20 view pixels as `reach`.
namespace Zantro::Varnel::VarnelDrawingTools::LassoSnapping {

// The image corner whose zone p lies in (at or beyond both borders of that corner).
VARNELDRAWINGTOOLS_EXPORT std::optional<QPoint> CornerOf(const QPoint& p, const QSize& frame);

// The next vertex of a stroke from `anchor` to `cursor`: on an image corner when the stroke's
// middle lies in its zone, on an image border touched across the stroke, else on the strongest
// colour step across the stroke's middle (within reach / 2 to either side) in the three planes of
// `edgeFrame`. None for a stroke shorter than `reach`, or when the point is `lastVertex` or (off
// the image) too close to it. Without an edge frame the cursor itself, kept on the image.
VARNELDRAWINGTOOLS_EXPORT std::optional<QPoint>
SnapStroke(const QPoint& anchor, const QPoint& cursor, double reach,
           const boost::intrusive_ptr<const Proc::IDataVideo>& edgeFrame, const QRect& sceneRect,
           const QPoint& lastVertex);

struct Place
{
    int outline = -1;
    int vertex = -1;
    // Between vertex - 1 and vertex, rather than on the vertex itself.
    bool onEdge = false;
    double distance = 0.0;
};

// The outline vertex or edge nearest to the cursor: a vertex by its distance, an edge (only where
// the cursor projects onto its middle eight tenths) by twice its distance. None without vertices.
VARNELDRAWINGTOOLS_EXPORT std::optional<Place> NearestPlace(const std::vector<QPolygon>& outlines,
                                                            const QPoint& cursor);

} // namespace Zantro::Varnel::VarnelDrawingTools::LassoSnapping
