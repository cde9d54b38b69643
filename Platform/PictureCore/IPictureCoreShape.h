#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <ConfIface/FrameInfo.h>
#include <CoreIface/IRefCountable.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

class IShapeRenderer;

// The document's shape records. They live in the history's states: a change that makes an
// entry is undone and redone with the rest of the document. Every change is published as a
// shape-item drawer event (the kinds of IDrawerEventHandler::ChangeKind); a shape that leaves
// the document is published with its present and visible flags clear.
class PICTURECORE_EXPORT IPictureCoreShape : public virtual IRefCountable
{
public:
    // Adds a record whose id is -1 (it gets a new id) or replaces the record with its id, as
    // one history entry; `handle` receives a reference to the stored record's owner and may be
    // dropped at once. Throws PictureCoreException for a record whose position or size is not
    // finite (ShapeInfoBase::HasFiniteGeometry).
    virtual void ApplyShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle) = 0;
    // Adds every record as a new shape (their ids are ignored), as one entry.
    virtual void AddShapes(const std::vector<ShapeInfo>& shapes) = 0;
    // Stores the record for the existing shape with its id, without an entry; a picture the
    // record carries (ShapeInfo::GetFrame, as ProcessFrame gives) becomes the shape's picture (a
    // new frame version). Throws PictureCoreException when there is no such shape or the
    // record's geometry is not finite.
    virtual void UpdateShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle) = 0;
    // Removes every shape whose type is in `typeMask`, as one entry (none when nothing matches).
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

    // The operations below have bases for drawers that keep shapes only as records: they
    // answer no picture (-1, null, an empty frame) and throw PictureCoreException for changes.

    // The records whose type is in `typeMask`, in stacking order.
    // The base filters ListShapes.
    virtual std::vector<ShapeInfo> GetShapes(int typeMask) const;
    void GetShapes(std::vector<ShapeInfo>& shapes, int typeMask) const { shapes = GetShapes(typeMask); }
    // ApplyShape that also makes `frame` the shape's picture (a new frame version) when it is
    // not null.
    virtual void ApplyShape(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    // Adds or replaces every record as ApplyShape does, keeping the ids, as one entry.
    virtual void ChangeShapes(const std::vector<ShapeInfo>& shapes);
    // Stores the record of an existing shape without an entry, as a live change (an alignment
    // that moved nothing); a record of no shape is ignored.
    virtual void ChangeShapeInPlace(const ShapeInfo& shape);
    // Takes the picture out of the shape with the record's id, as one entry.
    virtual void ResetShape(const ShapeInfo& shape);
    // The version of the shape's picture, -1 when it has none; and the picture, null then.
    // The picture is shared with the engine and must not be written to.
    virtual int GetShapeFrameVersion(int shapeId, int layer) const;
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(int shapeId, int layer) const;
    // The frame the shapes are placed on: the current image's, unless a tool set another one
    // (a temporary frame while a run previews a different size).
    virtual void SetShapeFrame(const Conf::FrameInfo& frame);
    virtual Conf::FrameInfo GetShapeFrame() const;
    // Draws the shape with its picture (a pasted image, a cut-out object) into the image as one
    // entry, which also ends the shape. A shape without a picture draws nothing and stays.
    virtual void MergeShape(const ShapeInfo& shape);
    // Asks `renderer` for each shape in stacking order; the pictures it answers become the
    // image and the shapes it rendered end, all as one entry. Synchronous. A renderer that
    // throws leaves the document as it was and is reported through ICoreEventHandler's
    // ThrowEvent.
    virtual void RenderShapes(IShapeRenderer& renderer);

protected:
    ~IPictureCoreShape() override;
};

} // namespace Zantro::PictureCore
