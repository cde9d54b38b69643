/*
 * Turns picture files or encoded bytes into upright images, optionally decoded at a reduced size,
 * and converts them to frames on request. A path is sorted into RAW, HEIF or a format Qt reads;
 * RAW files yield an embedded preview, which then takes the same decoding route as bytes from
 * memory. The orientation comes either from the picture's own tag, applied by Qt, or from outside
 * metadata, applied here after decoding, but never from both. Requested sizes are meant for the
 * upright picture, so they are transposed before being compared with stored sizes whenever a
 * quarter turn is due. Failures detected here go through one function that throws and does not
 * return.
 */
#include "PictureLoader.h"

#include "PictureLoaderException.h"

#include <FormatHelper/FormatHelper.h>
#include <PictureCore/IImageMetadata.h>
#include <PictureUtilInt/Exiv2Init.h>
#include <PictureUtilInt/HeifReader.h>
#include <ProcIface/IDataVideo.h>
#include <QtPixmapUtil/ImageUtils.h>

#include <exiv2/exiv2.hpp>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Zantro::PictureUtil {

namespace {

using Transformations = QImageIOHandler::Transformations;

// Being noreturn lets callers treat what follows as checked, and lets functions with a result end
// in this call. `what` becomes both the message subject and the filename tag, so for data from
// memory the tag holds a description instead of a path.
[[noreturn]] void Fail(const std::string& what, const std::string& reason)
{
    throw PictureLoaderException() << TagDescription("Cannot load " + what + ": " + reason) << TagFilename(what);
}

bool Transposes(Transformations transformations)
{
    // In Qt's flags the quarter turn is one bit, also set in Rotate270 and in both mirrored
    // quarter turns. This is therefore true for Exif values 5 to 8, where width and height swap.
    return transformations.testFlag(QImageIOHandler::TransformationRotate90);
}

// The turn an Exif orientation value (1 to 8) stands for.
Transformations FromExifOrientation(long orientation)
{
    switch (orientation) {
    case 2:
        return QImageIOHandler::TransformationMirror;
    case 3:
        return QImageIOHandler::TransformationRotate180;
    case 4:
        return QImageIOHandler::TransformationFlip;
    case 5:
        return QImageIOHandler::TransformationFlipAndRotate90;
    case 6:
        return QImageIOHandler::TransformationRotate90;
    case 7:
        return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8:
        return QImageIOHandler::TransformationRotate270;
    // Value 1, and anything outside the range such as the 0 from unreadable text, leaves the
    // picture as stored.
    default:
        return QImageIOHandler::TransformationNone;
    }
}

QImage Turned(QImage image, Transformations transformations)
{
    // Mirroring comes before the quarter turn, as the Exif values define it.
    const bool mirror = transformations.testFlag(QImageIOHandler::TransformationMirror);
    // Half turns need no case of their own, since Rotate180 is mirror plus flip. Exif value 8
    // gives Rotate270, which sets all three bits: mirror and flip make 180 degrees, and the
    // quarter turn below adds the remaining 90.
    const bool flip = transformations.testFlag(QImageIOHandler::TransformationFlip);
    if (mirror || flip)
        image = image.mirrored(mirror, flip);
    if (Transposes(transformations))
        image = image.transformed(QTransform().rotate(90));
    return image;
}

// The smallest size of a JPEG's own fast scaling (1/8, 1/4, 1/2) that still covers atLeast.
QSize JpegDecodeSize(QSize stored, QSize atLeast)
{
    if (atLeast.isEmpty())
        return QSize();
    // The strongest reduction is tried first. For a stored 4000 x 3000 and a wanted 600 x 400, 1/8
    // gives 500 x 375, which is too small, and 1/4 gives 1000 x 750, which is returned.
    for (int factor : {8, 4, 2}) {
        const QSize scaled(stored.width() / factor, stored.height() / factor);
        if (scaled.width() >= atLeast.width() && scaled.height() >= atLeast.height())
            return scaled;
    }
    // An invalid size tells the caller to decode at full size.
    return QSize();
}

// Decodes through Qt. own: the data's own orientation tag applies; otherwise `turn` does.
QImage Decode(QImageReader& reader, const std::string& what, QSize atLeast, bool own, Transformations turn)
{
    // Must be off when `turn` comes from outside, or a picture that carries its own tag as well
    // would be turned twice.
    reader.setAutoTransform(own);
    if (own)
        turn = reader.transformation();
    if (reader.format() == "jpeg") {
        // The reader's size is the stored one, before any turn. For a 4000 x 3000 JPEG shown
        // upright as portrait, a wanted 600 x 800 is compared as 800 x 600 and 1/4 is enough;
        // untransposed, it would be decoded at 1/2.
        const QSize scaled = JpegDecodeSize(reader.size(), Transposes(turn) ? atLeast.transposed() : atLeast);
        if (scaled.isValid())
            reader.setScaledSize(scaled);
    }
    QString error;
    const QImage image = ImageUtils::LoadImage(reader, &error);
    if (image.isNull())
        Fail(what, error.toStdString());
    return own ? image : Turned(image, turn);
}

QImage DecodeData(const QByteArray& data, const std::string& what, QSize atLeast, Transformations turn)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, as QBuffer ignores setData while open.
    // The reader only points to the buffer, which lives until decoding is done.
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Decode(reader, what, atLeast, false, turn);
}

Transformations OrientationOf(const Proc::IImageMetadata* metadata)
{
    if (!metadata)
        return QImageIOHandler::TransformationNone;
    const Core::Property entry = metadata->Get(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                                               Proc::IImageMetadata::TAG_ORIENTATION);
    // atol gives 0 for text that does not start with a number, which ends up as no turn.
    return FromExifOrientation(std::atol(entry.GetChildValue(Proc::IImageMetadata::TEXT_VALUE).c_str()));
}

QImage LoadHeif(const ioPath& path, QSize atLeast)
{
    HeifReader reader(path);
    if (!reader.IsOpen())
        Fail(path.utf8string(), reader.ErrorString());
    const QSize size = reader.Size();
    // Widened to 64 bits before multiplying: 50000 x 50000 is 2.5 billion, more than a 32-bit int
    // holds. The check comes before Read so that an oversized picture is refused without decoding
    // it.
    if (std::int64_t(size.width()) * size.height() > ImageUtils::MAX_IMAGE_PIXELS)
        Fail(path.utf8string(), "the image is too large (" + std::to_string(size.width()) + " x " +
                                    std::to_string(size.height()) + " pixels)");
    const QImage image = reader.Read(atLeast);
    if (image.isNull())
        Fail(path.utf8string(), reader.ErrorString());
    return image;
}

QImage LoadRawPreview(const ioPath& path, QSize atLeast)
{
    InitializeExiv2();
    try {
        auto file = Exiv2::ImageFactory::open(path.native().string());
        file->readMetadata();
        Transformations turn = QImageIOHandler::TransformationNone;
        const auto orientation = file->exifData().findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        // The tag can be present without a value, so the count is checked before it is converted.
        if (orientation != file->exifData().end() && orientation->count() > 0)
            turn = FromExifOrientation(orientation->toLong());

        Exiv2::PreviewManager previews(*file);
        // Smallest first.
        const Exiv2::PreviewPropertiesList list = previews.getPreviewProperties();
        if (list.empty())
            Fail(path.utf8string(), "the RAW file embeds no preview image");
        const QSize stored = Transposes(turn) ? atLeast.transposed() : atLeast;
        // The last and largest preview is the fallback, both when no size is asked for and when
        // none is large enough. Taking end() - 1 relies on the empty list having been refused
        // above.
        auto chosen = list.end() - 1;
        if (!stored.isEmpty()) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                // Both sides must be covered. With previews of 160 x 120 and 1600 x 1200, a wanted
                // 800 x 600 takes the second.
                if (int(it->width_) >= stored.width() && int(it->height_) >= stored.height()) {
                    chosen = it;
                    break;
                }
            }
        }
        const Exiv2::PreviewImage preview = previews.getPreviewImage(*chosen);
        const QByteArray data(reinterpret_cast<const char*>(preview.pData()), static_cast<int>(preview.size()));
        // The turn is that of the RAW file, not of the preview's own tag. Passing atLeast on lets
        // a JPEG preview that is much larger than needed be reduced again while decoding.
        return DecodeData(data, path.utf8string(), atLeast, turn);
    } catch (const Exiv2::AnyError& error) {
        Fail(path.utf8string(), error.what());
    }
}

// A PNG ends with its IEND chunk, at most a little data after it. One cut
// short, such as a file still being written into a watched folder, is refused here: handed to
// libpng it would print a read error of its own on every attempt.
bool PngComplete(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return true; // the reader reports the file
    constexpr qint64 TAIL = 64 * 1024;
    // Files shorter than the tail are read from the start, since the offset is held at 0; one of
    // 100000 bytes is read from 34464.
    if (!in.seek(std::max<qint64>(0, in.size() - TAIL)))
        return true;
    return in.read(TAIL).contains("IEND");
}

} // namespace

bool PictureLoader::IsRawFile(const ioPath& path)
{
    return FormatHelper::GetFormatDescriptionForExtension(path.extension(), false).first == FormatHelper::FORMAT_RAW;
}

QImage PictureLoader::LoadImage(const ioPath& path, QSize atLeast)
{
    if (!path.exists())
        Fail(path.utf8string(), "the file does not exist");
    // Decided by the extension alone and before any other format check, so a file named as RAW
    // never reaches Qt's readers directly, whatever its content.
    if (IsRawFile(path))
        return LoadRawPreview(path, atLeast);
    if (HeifReader::IsHeif(path))
        return LoadHeif(path, atLeast);
    const QString file = QString::fromStdString(path.utf8string());
    // An empty file has no format to find; the reader would hand it to the decoder its suffix names.
    if (QFileInfo(file).size() == 0)
        Fail(path.utf8string(), "the file is empty");
    QImageReader reader(file);
    // The format is asked of the reader, so the completeness check costs other formats no extra
    // read.
    if (reader.format() == "png" && !PngComplete(file))
        Fail(path.utf8string(), "the PNG file is cut short (it may still be being written)");
    // Only this route lets the file's own orientation tag apply, so no outside turn is given.
    return Decode(reader, path.utf8string(), atLeast, true, QImageIOHandler::TransformationNone);
}

boost::intrusive_ptr<Proc::IDataVideo> PictureLoader::LoadFrame(const ioPath& path, QSize atLeast)
{
    // Loading failures pass through as exceptions, so the conversion only sees an image that was
    // decoded.
    return ImageUtils::ImageToFrame(LoadImage(path, atLeast));
}

QImage PictureLoader::LoadImage(const std::vector<std::uint8_t>& data, const Proc::IImageMetadata* metadata,
                                QSize atLeast)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
    // There is no path to name here, so error messages use this phrase. Without metadata the
    // picture is left as stored, even if the data has an orientation tag of its own.
    return DecodeData(bytes, "the embedded picture", atLeast, OrientationOf(metadata));
}

boost::intrusive_ptr<Proc::IDataVideo> PictureLoader::LoadFrame(const std::vector<std::uint8_t>& data,
                                                                const Proc::IImageMetadata* metadata, QSize atLeast)
{
    return ImageUtils::ImageToFrame(LoadImage(data, metadata, atLeast));
}

} // namespace Zantro::PictureUtil
