#pragma once

#include <QtPixmapUtil/QtPixmapUtilExport.h>

#include <ProcIface/IFactoryDataVideo.h>

#include <cstdint>

class QByteArray;
class QImage;
class QImageReader;
class QPixmap;
class QString;

namespace Zantro::PictureUtil {

// Decoding of image files and data, and images into engine frames. Decoding checks the size
// an image declares before it decodes, so a small file that would unpack into an enormous
// picture is refused with a clear error. The QImage and frame forms may run on any thread,
// the QPixmap forms only on the GUI thread.
class QTPIXMAPUTIL_EXPORT ImageUtils
{
public:
    // The most pixels a decoded image may have (16384 x 16384).
    static constexpr std::int64_t MAX_IMAGE_PIXELS = std::int64_t(16384) * 16384;

    // The decoded image, turned as its orientation tag says; a null image when it cannot be
    // decoded, with the reason in *error when error is given.
    static QImage LoadImage(const QByteArray& data, QString* error = nullptr);
    static QImage LoadImage(const QString& path, QString* error = nullptr);
    // As the reader is set up (orientation, scaled size); the cap applies to the stored size.
    static QImage LoadImage(QImageReader& reader, QString* error = nullptr);
    static QPixmap LoadPixmap(const QByteArray& data);
    static QPixmap LoadPixmap(const QString& path);
    // The decoded image as a frame (see ImageToFrame), or null.
    static boost::intrusive_ptr<Proc::IDataVideo>
    LoadFrame(const QByteArray& data, const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& factory = {});

    // As Util::ImageUtils::ImageToFrame: GRAY8, BGRA or RGB24, null when it cannot.
    static boost::intrusive_ptr<Proc::IDataVideo>
    ImageToFrame(const QImage& image, const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& factory = {});
};

} // namespace Zantro::PictureUtil
