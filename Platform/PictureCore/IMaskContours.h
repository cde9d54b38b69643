#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <CoreIface/IRefCountable.h>
#include <Paramstore/Geometry/Point.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

// A selected area of the image, made by the drawer from a polygon or a rectangle, that the
// copy tools move, copy and cut (CutSettings). Image pixel coordinates.
class PICTURECORE_EXPORT IMaskContours : public virtual IRefCountable
{
public:
    using Point = Geometry::Point<int>;
    using Polygon = std::vector<Point>;

    // The area's bounding rectangle where it is now.
    virtual FrameRegion GetBounds() const = 0;
    // Shifts the area by `offset`; its pixels stay those it was made on.
    virtual void Move(const Point& offset) = 0;
    // The outline where the area is now.
    virtual std::vector<Polygon> GetPolygons() const = 0;
    // The selected pixels of the image the area was made on, cut to its bounds, transparent
    // outside the outline; null for an invalid area.
    virtual boost::intrusive_ptr<const Proc::IDataVideo> GetFrame() const = 0;
    // False for an outline of fewer than three points, of no area, or entirely outside the image.
    virtual bool IsValid() const = 0;
    virtual bool Contains(const Point& point) const = 0;
    // The part of `offset` the area may move by and still lie inside the image.
    virtual Point ClampOffset(const Point& offset) const = 0;

protected:
    ~IMaskContours() override;
};

} // namespace Zantro::PictureCore
