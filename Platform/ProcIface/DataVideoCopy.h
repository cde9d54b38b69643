#pragma once

#include <ProcIface/IDataVideo.h>
#include <ProcIface/ProcIfaceExport.h>

namespace Zantro::Proc {

// Copies source onto destination row by row; both must have the same row bytes and rows,
// else ProcException. The views may have different pitches.
PROCIFACE_EXPORT void CopyPlane(const PlaneReadOnly& source, const PlaneWritable& destination);

// Pastes the whole source frame into destination with its top-left corner at (x, y) of the
// destination; what falls outside the destination is clipped. Both frames must have the same
// pixel format (else ProcException); for subsampled chroma, x and y are rounded down to a
// chroma sample. A palette frame's palette is not copied.
PROCIFACE_EXPORT void CopyDataVideo(const boost::intrusive_ptr<const IDataVideo>& source,
                                    const boost::intrusive_ptr<IDataVideo>& destination, int x, int y);

// Whether another frame object reads frame's pixels (a view or a shared clone not written
// since): a write into frame would show there too. True for frames this library did not make.
PROCIFACE_EXPORT bool SharesPixels(const IDataVideo& frame);

} // namespace Zantro::Proc
