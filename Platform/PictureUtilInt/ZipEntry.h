#pragma once

#include <PictureUtilInt/PictureUtilIntExport.h>

#include <cstdint>
#include <string>

class QIODevice;
class QuaZip;

namespace Zantro::PictureUtil {

// Copies the current entry of `zip` into `out` in chunks, refusing it (false, with the reason
// in `error`) when it is larger than `maxBytes`, when it holds more or fewer bytes than it
// declares, or when its CRC differs from the recorded one. minizip checks the CRC only once all
// declared bytes were read, so an entry declaring more than it holds would otherwise pass.
PICTUREUTILINT_EXPORT bool CopyZipEntry(QuaZip& zip, QIODevice& out, std::uint64_t maxBytes, std::string& error);

} // namespace Zantro::PictureUtil
