#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <CoreIface/IRefCountable.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Zantro::PictureCore {

// The document's shape records. Every change is published as a shape-item drawer event.
class PICTURECORE_EXPORT IPictureCoreShape : public virtual IRefCountable
{
public:
    // Adds a record whose id is -1 (it gets a new id) or replaces the record with its id;
    // `handle` receives a reference to the stored record's owner and may be dropped at once.
    virtual void ApplyShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle) = 0;
    // Adds every record as a new shape (their ids are ignored), as one change.
    virtual void AddShapes(const std::vector<ShapeInfo>& shapes) = 0;
    // Stores the record for the existing shape with its id; throws PictureCoreException when
    // there is none.
    virtual void UpdateShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle) = 0;
    // Removes every shape whose type is in `typeMask`.
    virtual void RemoveShapes(int typeMask) = 0;
    virtual int CountShapes(int typeMask) const = 0;
    // The records in stacking order, at most `maxCount`.
    virtual std::vector<ShapeInfo> ListShapes(int maxCount) const = 0;
    // The record with id `shapeId`, empty when there is none. `layer` is -1 (the document).
    virtual ShapeInfo GetShape(int shapeId, int layer) const = 0;
    // The first record in stacking order whose type is in `typeMask`; empty when there is
    // none. After a session restore the workspace asks for text shapes (SHAPE_TYPE_TEXT), to
    // load the shipped fonts before the texts are drawn.
    ShapeInfo FindShape(int typeMask) const;

protected:
    ~IPictureCoreShape() override;
};

} // namespace Zantro::PictureCore
