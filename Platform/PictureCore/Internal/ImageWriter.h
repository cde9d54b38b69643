#pragma once

#include <CoreIface/IoPath.h>
#include <FormatHelper/FormatSettings.h>

#include <QImage>

namespace Zantro::PictureCore::Internal {

class ExivImageMetadata;

struct WriteRequest
{
    ioPath target;
    // The format's extension, which selects the writer.
    std::string extension;
    PictureUtil::FormatSettingsList formatSettings;
    // Written into the file when the format keeps metadata; null: none.
    const ExivImageMetadata* metadata = nullptr;
    // The pixels differ from the opened file's, so an embedded thumbnail must be made anew.
    bool edited = false;
    // The resolution written into the file, in dots per metre; 0: the image's own. Kept apart
    // from the image, which may be a read-only view that setting its resolution would copy.
    int dotsPerMeter = 0;
};

// Writes an image file: flattened onto white for formats without transparency (on this copy
// only), with the format's options and the metadata (put in while the file is in memory), into
// a temporary file ".<name>.save-XXXXXX" beside the target, synced and renamed over it at the
// end; such files left by earlier, killed saves of the target are removed. HEIF files are
// written by the HEIF writer of the writer registry, beside the target and renamed too. Throws
// SaveFileExceptionVarnel; the target is then left as it was.
void WriteImageFile(const QImage& image, const WriteRequest& request);

} // namespace Zantro::PictureCore::Internal
