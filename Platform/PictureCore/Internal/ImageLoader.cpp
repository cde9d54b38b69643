/*
 * Opens an image file and yields its pixels as an engine frame or a QImage, with what the file
 * declares about itself. The first bytes pick the decoder: JPEG decodes straight into a frame
 * unless it has to fall back to Qt, HEIF has its own reader, and the rest goes to Qt. Each path
 * checks the declared size first and the memory estimate second, before it decodes any pixels.
 * HEIF and Qt pictures above the processing limit come back scaled down and marked as reduced, and
 * failures leave as exceptions.
 */
#include "ImageLoader.h"

#include "JpegCodec.h"

#include <PictureCore/PictureCoreException.h>

#include <CoreIface/MemoryException.h>
#include <PictureUtilInt/HeifReader.h>

#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace Zantro::PictureCore::Internal {

namespace {

[[noreturn]] void ThrowOpen(const ioPath& path, const std::string& reason,
                            PictureCoreError code = PICTURE_CORE_ERROR_OPEN_FILE)
{
    throw OpenExceptionVarnel() << TagDescription("Cannot open " + path.utf8string() + ": " + reason)
                                << TagFilename(path.utf8string()) << TagPictureCoreErrorCode(code);
}

std::uint64_t Pixels(std::uint64_t width, std::uint64_t height)
{
    // Both sides are widened to 64 bits before they get here, so the product of two 32-bit sides
    // cannot overflow.
    return width * height;
}

std::uint64_t Pixels(QSize size)
{
    return Pixels(std::uint64_t(size.width()), std::uint64_t(size.height()));
}

// The size within `limit` pixels that keeps the aspect ratio.
QSize ReducedSize(QSize size, std::uint64_t limit)
{
    // The limit is on the area, so each side shrinks by the square root of the ratio: 8000 x 6000
    // under a limit of 12,000,000 pixels gives a scale of 0.5 and 4000 x 3000. The lower bound of
    // 1 keeps a very thin picture from losing a side altogether.
    const double scale = std::sqrt(double(limit) / double(Pixels(size.width(), size.height())));
    return QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
}

// MemAvailable of /proc/meminfo in bytes; 0 when it cannot be read.
std::uint64_t AvailableMemory()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').value(0).toULongLong() * 1024;
    }
    return 0;
}

} // namespace

void CheckImageSize(const ioPath& path, QSize size, const LoadLimits& limits)
{
    // Has to come before the pixel count, where a negative side would turn into a huge unsigned
    // number. It also catches the invalid size, -1 x -1, that Qt gives when a format cannot tell
    // its size without decoding.
    if (size.width() <= 0 || size.height() <= 0)
        ThrowOpen(path, "the file declares no image size");
    if (Pixels(size.width(), size.height()) > limits.decodePixels)
        ThrowOpen(path,
                  "the image is too large (" + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                      " pixels)",
                  PICTURE_CORE_ERROR_IMAGE_TOO_LARGE);
}

void CheckOpeningMemory(const ioPath& path, std::uint64_t needed, const LoadLimits& limits)
{
    // A limit given by the caller wins over the machine's figure. A budget of 0 means that neither
    // is known, and the file is then let through.
    const std::uint64_t budget = limits.memoryBytes ? limits.memoryBytes : AvailableMemory();
    if (budget != 0 && needed > budget)
        throw Core::MemoryException() << TagDescription("Not enough memory to open " + path.utf8string() +
                                                        ": it needs " + std::to_string(needed >> 20) + " MB, " +
                                                        std::to_string(budget >> 20) + " MB are available")
                                      << TagFilename(path.utf8string());
}

// First the decoded picture beside its scaled copy, then the kept picture beside its copy
// converted for the frame (up to 4 bytes a pixel) and the frame itself (up to 4).
std::uint64_t OpeningBytes(QSize declared, QSize kept, std::uint64_t decodedBytesPerPixel)
{
    const std::uint64_t decoded = Pixels(declared) * decodedBytesPerPixel;
    const std::uint64_t keptPixels = Pixels(kept);
    // With 8000 x 6000 declared, 4000 x 3000 kept and 4 bytes a pixel, decoding takes 192 + 48 =
    // 240 million bytes and converting 12 million x 12 = 144 million, so 240 million is the
    // answer. Kept at full size there is no scaled copy, and converting decides with 48 million x
    // 12 = 576 million.
    const std::uint64_t decoding = kept != declared ? decoded + keptPixels * 4 : decoded;
    const std::uint64_t converting = keptPixels * (decodedBytesPerPixel + 4 + 4);
    return std::max(decoding, converting);
}

std::uint64_t DecodedBytesPerPixel(const QImageReader& reader)
{
    const QImage::Format format = reader.imageFormat();
    // An unknown format counts as 32 bits, and a smaller one is raised to 32, so the estimate
    // never goes below 4 bytes a pixel; a 64-bit format counts as 8.
    const int bits =
        format == QImage::Format_Invalid ? 32 : std::max(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
    return std::uint64_t(bits) / 8;
}

namespace {

LoadedImage LoadHeif(const ioPath& path, const LoadLimits& limits)
{
    PictureUtil::HeifReader reader(path);
    if (!reader.IsOpen())
        ThrowOpen(path, reader.ErrorString());
    const QSize size = reader.Size();
    CheckImageSize(path, size, limits);
    // libheif decodes at full size; a reduced image is scaled afterwards.
    const bool reduce = Pixels(size) > limits.processingPixels;
    CheckOpeningMemory(path, OpeningBytes(size, reduce ? ReducedSize(size, limits.processingPixels) : size, 4), limits);
    const bool alpha = reader.HasAlpha();

    LoadedImage result;
    result.image = reader.Read();
    if (result.image.isNull()) {
        // A null image may mean damaged data or too little memory. Allocating an empty image of
        // the same size tells them apart: when that fails too, memory is the cause.
        if (QImage(size, QImage::Format_ARGB32).isNull())
            throw Core::MemoryException() << TagDescription("Not enough memory for the image");
        ThrowOpen(path, reader.ErrorString());
    }
    // Records the size the file declares, even when the pixels are scaled down below.
    result.codec = InputCodec("heif", static_cast<std::uint32_t>(size.width()),
                              static_cast<std::uint32_t>(size.height()), alpha ? PIX_FMT_RGBA : PIX_FMT_RGB24);
    // Tests the decoded image's own size rather than the declared one, since that is what the
    // scaling works on.
    if (Pixels(result.image.width(), result.image.height()) > limits.processingPixels) {
        result.image = result.image.scaled(ReducedSize(result.image.size(), limits.processingPixels),
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        result.reduced = true;
    }
    return result;
}

LoadedImage LoadWithQt(const ioPath& path, const LoadLimits& limits)
{
    QImageReader reader(QString::fromStdString(path.utf8string()));
    // Qt applies the stored orientation while reading, but `size()` still reports the sides as
    // stored. `declared` and the scaled size are therefore both in stored orientation, and a
    // quarter turn comes only with the read.
    reader.setAutoTransform(true);
    if (!reader.canRead())
        ThrowOpen(path, reader.errorString().toStdString());
    const QSize declared = reader.size();
    CheckImageSize(path, declared, limits);

    LoadedImage result;
    result.codec = InputCodec(reader.format().toLower().toStdString(), static_cast<std::uint32_t>(declared.width()),
                              static_cast<std::uint32_t>(declared.height()), PIX_FMT_NONE);
    if (Pixels(declared.width(), declared.height()) > limits.processingPixels) {
        QSize reduced = ReducedSize(declared, limits.processingPixels);
        // Must be set before the read, and before the memory check below, which takes a valid
        // scaled size as the sign that the picture is reduced.
        reader.setScaledSize(reduced);
        result.reduced = true;
    }
    CheckOpeningMemory(path,
                       OpeningBytes(declared, reader.scaledSize().isValid() ? reader.scaledSize() : declared,
                                    DecodedBytesPerPixel(reader)),
                       limits);
    QImage image;
    if (!reader.read(&image)) {
        const std::string reason = reader.errorString().toStdString();
        // Tell a decoding failure from an image that does not fit in memory.
        if (QImage(reader.scaledSize().isValid() ? reader.scaledSize() : declared, QImage::Format_ARGB32).isNull())
            throw Core::MemoryException() << TagDescription("Not enough memory to open " + path.utf8string());
        ThrowOpen(path, reason);
    }
    result.image = image;
    // Dots per metre become dots per inch; 0 stands for a file that gives no resolution.
    result.resolution = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 0.0;
    return result;
}

// Copies stored rows into display orientation, as Qt's readers turn them: mirror and flip
// first, then a quarter turn clockwise.
void Orient(const Proc::PlaneReadOnly& stored, const Proc::PlaneWritable& shown, int bytesPerPixel,
            QImageIOHandler::Transformations transform)
{
    // The flags combine: mirror and flip together make a half turn, and with the quarter turn
    // added they make 270 degrees.
    const bool mirror = transform & QImageIOHandler::TransformationMirror;
    const bool flip = transform & QImageIOHandler::TransformationFlip;
    const bool turn = transform & QImageIOHandler::TransformationRotate90;
    // Plane widths are in bytes, hence the division; the heights are already in rows.
    const std::ptrdiff_t width = stored.GetWidth() / std::uint32_t(bytesPerPixel);
    const std::ptrdiff_t height = stored.GetHeight();
    const std::ptrdiff_t shownWidth = shown.GetWidth() / std::uint32_t(bytesPerPixel);
    for (std::ptrdiff_t y = 0; y < std::ptrdiff_t(shown.GetHeight()); ++y) {
        std::uint8_t* out = shown.GetOffsetPtr(0, std::size_t(y));
        for (std::ptrdiff_t x = 0; x < shownWidth; ++x, out += bytesPerPixel) {
            // Works backwards from each shown pixel to its stored one, so the turn is undone
            // first, then mirror and flip. With 3 x 2 pixels stored and a plain quarter turn,
            // shown (0, 0) reads stored (0, 1): the bottom left corner moves to the top left. The
            // indices stay inside the stored plane only if `shown` has its sides swapped for a
            // turn.
            std::ptrdiff_t sx = turn ? y : x;
            std::ptrdiff_t sy = turn ? height - 1 - x : y;
            if (mirror)
                sx = width - 1 - sx;
            if (flip)
                sy = height - 1 - sy;
            std::memcpy(out, stored.GetOffsetPtr(std::size_t(sx * bytesPerPixel), std::size_t(sy)),
                        std::size_t(bytesPerPixel));
        }
    }
}

// Decodes a JPEG straight into an engine frame. Empty when the file is to go through Qt: a
// colour space libjpeg-turbo does not turn into RGB, or an image reduced for processing (Qt's
// reader scales it smoothly to the exact limit).
std::optional<LoadedImage> LoadJpeg(const ioPath& path, const LoadLimits& limits,
                                    const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& frames)
{
    const QString name = QString::fromStdString(path.utf8string());
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        ThrowOpen(path, file.errorString().toStdString());
    // Mapped, not read: the compressed bytes are never copied.
    QByteArray readBytes;
    // The mapping lasts only as long as `file`, which therefore has to stay alive until the
    // decoding is done. When mapping fails, the whole file is read into `readBytes`, which owns
    // the bytes instead.
    const std::uint8_t* data = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    if (!data) {
        readBytes = file.readAll();
        data = reinterpret_cast<const std::uint8_t*>(readBytes.constData());
    }
    const std::size_t size = std::size_t(file.size());

    JpegCodec codec;
    JpegInfo info;
    if (!codec.ReadInfo(data, size, info))
        return std::nullopt;
    const QSize declared(info.width, info.height);
    // Comes before the processing limit, so a picture too large to decode is refused here rather
    // than handed on to Qt.
    CheckImageSize(path, declared, limits);
    if (Pixels(declared) > limits.processingPixels)
        return std::nullopt;

    // The codec delivers rows as they are stored, so the orientation is asked of Qt separately and
    // applied by Orient.
    const QImageIOHandler::Transformations transform = QImageReader(name).transformation();
    const bool turned = transform != QImageIOHandler::TransformationNone;
    const int bytesPerPixel = info.grey ? 1 : 3;
    // A turned picture needs the stored frame and the shown one at the same time, hence twice the
    // bytes: 4000 x 3000 in RGB takes 36 million, turned 72 million.
    CheckOpeningMemory(path, Pixels(declared) * std::uint64_t(bytesPerPixel) * (turned ? 2 : 1), limits);

    const PixFmt format = info.grey ? PIX_FMT_GRAY8 : PIX_FMT_RGB24;
    const auto makeFrame = [&](QSize frameSize) {
        // Whatever the factory throws is reported as a lack of memory, with the file's name.
        try {
            return frames->CreateFrame(
                format, Conf::FrameInfo(std::uint32_t(frameSize.width()), std::uint32_t(frameSize.height())));
        } catch (...) {
            throw Core::MemoryException()
                << TagDescription("Not enough memory to open " + path.utf8string()) << TagFilename(path.utf8string());
        }
    };
    boost::intrusive_ptr<Proc::IDataVideo> stored = makeFrame(declared);
    const Proc::PlaneWritable plane = stored->GetPlane(0);
    bool damaged = false;
    std::string error;
    if (!codec.Decode(data, size, info, plane.GetOffsetPtr(0, 0), plane.GetPitch(), damaged, error))
        ThrowOpen(path, error);

    LoadedImage result;
    result.codec = InputCodec("jpeg", std::uint32_t(info.width), std::uint32_t(info.height), PIX_FMT_NONE);
    // Decoding can succeed on damaged data; the picture is then still opened and the damage only
    // noted.
    result.codec.SetDamaged(damaged);
    result.resolution = info.resolution;
    if (!turned) {
        result.frame = std::move(stored);
        return result;
    }
    // The bit is set for 270 degrees as well as for 90, and both swap the sides: 4000 x 3000 is
    // shown as 3000 x 4000. Mirrors and the half turn keep them.
    result.frame = makeFrame(transform & QImageIOHandler::TransformationRotate90 ? declared.transposed() : declared);
    Orient(stored->GetConstPlane(0), result.frame->GetPlane(0), bytesPerPixel, transform);
    return result;
}

// The file's first bytes, enough to tell its format; empty when it cannot be read.
QByteArray ReadHead(const ioPath& path)
{
    QFile file(QString::fromStdString(path.utf8string()));
    return file.open(QIODevice::ReadOnly) ? file.read(PictureUtil::HeifReader::HEAD_SIZE) : QByteArray();
}

} // namespace

LoadedImage LoadImageFile(const ioPath& path, const LoadLimits& limits,
                          const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& frames)
{
    if (!path.exists())
        ThrowOpen(path, "the file does not exist");
    if (path.is_directory())
        ThrowOpen(path, "it is a folder");
    if (QFileInfo(QString::fromStdString(path.utf8string())).size() == 0)
        ThrowOpen(path, "the file is empty");
    const QByteArray head = ReadHead(path);
    std::optional<LoadedImage> jpeg;
    // The length is given because the bytes are raw data rather than text. Testing the content
    // means that a JPEG under another extension still takes this path.
    if (head.startsWith(QByteArray("\xFF\xD8\xFF", 3)))
        jpeg = LoadJpeg(path, limits, frames);
    // An empty `jpeg` means either another format or a JPEG that LoadJpeg passed on; both go
    // through the remaining tests.
    LoadedImage result = jpeg                                    ? std::move(*jpeg)
                         : PictureUtil::HeifReader::IsHeif(head) ? LoadHeif(path, limits)
                                                                 : LoadWithQt(path, limits);
    // Removes the noise of converting from whole dots per metre: 11811 x 0.0254 = 299.9994 becomes
    // 300. A resolution of 0 stays as it is.
    if (result.resolution > 0.0)
        result.resolution = std::round(result.resolution * 100.0) / 100.0;
    return result;
}

} // namespace Zantro::PictureCore::Internal
