#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <QPoint>

namespace Zantro::Varnel::VarnelDrawingTools {

// A directed segment of an outline in whole scene pixels: its start and its extent. Products are
// taken in 64 bits, so coordinates of any 32-bit size keep their exact sides.
class VARNELDRAWINGTOOLS_EXPORT LassoSegment
{
public:
    struct Crossing
    {
        bool found = false;
        QPoint point;
    };

    LassoSegment(const QPoint& a, const QPoint& b);

    // The crossing point, rounded to whole pixels. A touching end point counts; parallel
    // segments (collinear overlaps included) never cross.
    Crossing Intersection(const LassoSegment& other) const;
    // Whether p lies on the closed segment.
    bool Contains(const QPoint& p) const;
    bool IsEndpoint(const QPoint& p) const;

    QPoint start;
    int dx;
    int dy;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
