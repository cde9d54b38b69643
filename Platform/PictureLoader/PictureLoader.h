#pragma once

#include <PictureLoader/PictureLoaderExport.h>

#include <CoreIface/IoPath.h>

#include <boost/intrusive_ptr.hpp>

#include <QSize>

#include <cstdint>
#include <vector>

class QImage;

namespace Zantro::Proc {
class IDataVideo;
class IImageMetadata;
} // namespace Zantro::Proc

namespace Zantro::PictureUtil {

// Loads pictures for display, in display orientation: HEIF through libheif, RAW camera files
// through the preview image they embed (there is no RAW decoder), every other format through
// Qt's readers. Pictures declaring more than ImageUtils::MAX_IMAGE_PIXELS are refused before
// they are decoded. Safe to use from any thread; throws PictureLoaderException for a picture
// that cannot be read.
//
// atLeast, when not empty, lets a picture be decoded smaller, with its proportions kept but never
// below atLeast in either direction: JPEG is scaled while it decodes, HEIF may use a thumbnail
// stored in the file, RAW the smallest embedded preview that is large enough.
class PICTURELOADER_EXPORT PictureLoader
{
public:
    static QImage LoadImage(const ioPath& path, QSize atLeast = QSize());
    static boost::intrusive_ptr<Proc::IDataVideo> LoadFrame(const ioPath& path, QSize atLeast = QSize());

    // Encoded picture data, such as the thumbnail embedded in a photo's metadata, which is
    // turned as the photo's orientation entry in metadata says (when metadata is given).
    static QImage LoadImage(const std::vector<std::uint8_t>& data, const Proc::IImageMetadata* metadata,
                            QSize atLeast = QSize());
    static boost::intrusive_ptr<Proc::IDataVideo>
    LoadFrame(const std::vector<std::uint8_t>& data, const Proc::IImageMetadata* metadata, QSize atLeast = QSize());

    // Whether path is named as a RAW camera file.
    static bool IsRawFile(const ioPath& path);
};

} // namespace Zantro::PictureUtil
