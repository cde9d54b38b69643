#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/IRefCountable.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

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

protected:
    ~IPictureCoreSelection() override;
};

} // namespace Zantro::PictureCore
