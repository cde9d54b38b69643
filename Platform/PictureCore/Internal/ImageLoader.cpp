#include "ImageLoader.h"

#include <PictureCore/PictureCoreException.h>

#include <CoreIface/MemoryException.h>
#include <PictureUtilInt/HeifReader.h>

#include <QFile>
#include <QImageReader>

#include <cmath>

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
    return width * height;
}

// The size within `limit` pixels that keeps the aspect ratio.
QSize ReducedSize(QSize size, std::uint64_t limit)
{
    const double scale = std::sqrt(double(limit) / double(Pixels(size.width(), size.height())));
    return QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
}

void CheckDeclaredSize(const ioPath& path, QSize size, const LoadLimits& limits)
{
    if (size.width() <= 0 || size.height() <= 0)
        ThrowOpen(path, "the file declares no image size");
    if (Pixels(size.width(), size.height()) > limits.decodePixels)
        ThrowOpen(path,
                  "the image is too large (" + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                      " pixels)",
                  PICTURE_CORE_ERROR_IMAGE_TOO_LARGE);
}

// While an image opens, the decoded picture (4 bytes a pixel) and its working frame (up to 4)
// live at the same time.
constexpr std::uint64_t OPENING_BYTES_PER_PIXEL = 8;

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

void CheckMemory(const ioPath& path, QSize size, const LoadLimits& limits)
{
    const std::uint64_t budget = limits.memoryBytes ? limits.memoryBytes : AvailableMemory();
    const std::uint64_t needed = Pixels(size.width(), size.height()) * OPENING_BYTES_PER_PIXEL;
    if (budget != 0 && needed > budget)
        throw Core::MemoryException() << TagDescription("Not enough memory to open " + path.utf8string() +
                                                        ": it needs " + std::to_string(needed >> 20) + " MB, " +
                                                        std::to_string(budget >> 20) + " MB are available")
                                      << TagFilename(path.utf8string());
}

LoadedImage LoadHeif(const ioPath& path, const LoadLimits& limits)
{
    PictureUtil::HeifReader reader(path);
    if (!reader.IsOpen())
        ThrowOpen(path, reader.ErrorString());
    const QSize size = reader.Size();
    CheckDeclaredSize(path, size, limits);
    // libheif decodes at full size; a reduced image is scaled afterwards.
    CheckMemory(path, size, limits);
    const bool alpha = reader.HasAlpha();

    LoadedImage result;
    result.image = reader.Read();
    if (result.image.isNull()) {
        if (QImage(size, QImage::Format_ARGB32).isNull())
            throw Core::MemoryException() << TagDescription("Not enough memory for the image");
        ThrowOpen(path, reader.ErrorString());
    }
    result.codec = InputCodec("heif", static_cast<std::uint32_t>(size.width()),
                              static_cast<std::uint32_t>(size.height()), alpha ? PIX_FMT_RGBA : PIX_FMT_RGB24);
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
    reader.setAutoTransform(true);
    if (!reader.canRead())
        ThrowOpen(path, reader.errorString().toStdString());
    const QSize declared = reader.size();
    CheckDeclaredSize(path, declared, limits);

    LoadedImage result;
    result.codec = InputCodec(reader.format().toLower().toStdString(), static_cast<std::uint32_t>(declared.width()),
                              static_cast<std::uint32_t>(declared.height()), PIX_FMT_NONE);
    if (Pixels(declared.width(), declared.height()) > limits.processingPixels) {
        QSize reduced = ReducedSize(declared, limits.processingPixels);
        reader.setScaledSize(reduced);
        result.reduced = true;
    }
    CheckMemory(path, reader.scaledSize().isValid() ? reader.scaledSize() : declared, limits);
    QImage image;
    if (!reader.read(&image)) {
        const std::string reason = reader.errorString().toStdString();
        // Tell a decoding failure from an image that does not fit in memory.
        if (QImage(reader.scaledSize().isValid() ? reader.scaledSize() : declared, QImage::Format_ARGB32).isNull())
            throw Core::MemoryException() << TagDescription("Not enough memory to open " + path.utf8string());
        ThrowOpen(path, reason);
    }
    result.image = image;
    result.resolution = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 0.0;
    return result;
}

} // namespace

LoadedImage LoadImageFile(const ioPath& path, const LoadLimits& limits)
{
    if (!path.exists())
        ThrowOpen(path, "the file does not exist");
    if (path.is_directory())
        ThrowOpen(path, "it is a folder");
    LoadedImage result = PictureUtil::HeifReader::IsHeif(path) ? LoadHeif(path, limits) : LoadWithQt(path, limits);
    if (result.resolution > 0.0)
        result.resolution = std::round(result.resolution * 100.0) / 100.0;
    return result;
}

} // namespace Zantro::PictureCore::Internal
