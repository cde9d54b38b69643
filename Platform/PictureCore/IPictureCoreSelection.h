#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/IRefCountable.h>
#include <Paramstore/Geometry/Point.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

class IMaskContours;

// The document's selection: an 8-bit grey mask of the image's size, selected where it is not 0.
// Every history state has its own selection: undo, redo and resets bring back the state's mask.
class PICTURECORE_EXPORT IPictureCoreSelection : public virtual IRefCountable
{
public:
    // The mask of the state at `position` (a history position or -1 for the current one;
    // shared, never written to); null without a selection. Null in the base.
    virtual boost::intrusive_ptr<const Proc::IDataVideo> GetSelectionMask(int position) const;
    // Grows the selection by `steps` pixels at its edges (shrinks for a negative count) and
    // publishes a frame event; without a selection nothing happens. The base throws
    // PictureCoreException.
    virtual void ChangeSelectionSize(int steps);
    // Contours over the current image of a closed polygon, or of the rectangle left .. right by
    // top .. bottom (right and bottom exclusive). Degenerate ones are made, and invalid. The
    // base throws PictureCoreException.
    virtual boost::intrusive_ptr<IMaskContours>
    CreateMaskContours(const std::vector<Geometry::Point<int>>& polygon) const;
    virtual boost::intrusive_ptr<IMaskContours> CreateMaskContours(int left, int right, int top, int bottom) const;

protected:
    ~IPictureCoreSelection() override;
};

} // namespace Zantro::PictureCore
