#include "ImageWriter.h"

#include "ExivImageMetadata.h"
#include "HeifSave.h"
#include "JpegCodec.h"
#include "ReplaceFile.h"
#include "SaveSteps.h"
#include "TiffCodec.h"

#include <PictureCore/ImageEncoder.h>
#include <PictureCore/PictureCoreException.h>

#include <FormatHelper/FormatHelper.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <boost/throw_exception.hpp>
#include <glog/logging.h>
#include <webp/mux.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <unistd.h>

namespace Zantro::PictureCore::Internal {

namespace {

using PictureUtil::FormatHelper;

// Thrown through Boost, so the exception keeps its type when the engine hands it to other
// threads as an exception pointer.
[[noreturn]] void ThrowSave(const QFileInfo& target, const std::string& reason)
{
    BOOST_THROW_EXCEPTION(SaveFileExceptionVarnel()
                          << TagDescription("Cannot save " + target.absoluteFilePath().toStdString() + ": " + reason)
                          << TagFilename(target.absolutePath().toStdString())
                          << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_SAVE_FILE));
}

// The operating system's text for the last failed call.
std::string SystemError()
{
    return std::strerror(errno);
}

// Writes all of data to an open file; false with errno set when the file system refuses.
bool WriteAll(int handle, const QByteArray& data)
{
    const char* next = data.constData();
    std::size_t left = std::size_t(data.size());
    while (left > 0) {
        const ssize_t written = ::write(handle, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        next += written;
        left -= std::size_t(written);
    }
    return true;
}

QByteArray QtFormatOf(const std::string& formatName)
{
    if (formatName == FormatHelper::FORMAT_JPEG)
        return "jpeg";
    if (formatName == FormatHelper::FORMAT_PNG)
        return "png";
    if (formatName == FormatHelper::FORMAT_BMP)
        return "bmp";
    if (formatName == FormatHelper::FORMAT_TIFF)
        return "tiff";
    if (formatName == FormatHelper::FORMAT_WEBP)
        return "webp";
    return {};
}

template <class T>
boost::intrusive_ptr<T> FindOptions(const PictureUtil::FormatSettingsList& list)
{
    for (const auto& settings : list) {
        if (settings && settings->GetClassId() == T::CLASS_ID)
            return boost::intrusive_ptr<T>(static_cast<T*>(settings.get()));
    }
    return {};
}

// The quality of a lossy format's options on the engine's scale, 1 (best) to 32 (poorest).
template <class T>
int ScaleQuality(const PictureUtil::FormatSettingsList& list)
{
    auto options = FindOptions<T>(list);
    return options ? options->GetQuality() : T::DEFAULT_QUALITY;
}

// libjpeg's and libwebp's scale runs from 100 (best) to 0.
int PercentQuality(int scale)
{
    return int(std::lround(100.0 - (scale - 1) * 100.0 / 31.0));
}

// Qt's PNG writer turns a quality into a zlib level, (100 - quality) * 9 / 91: 70 is level 2,
// which writes a 24-megapixel photo about four times faster than the default level 6, for a
// file about a third larger; level 1 is no faster and larger still.
constexpr int PNG_FAST_QUALITY = 70;

void ApplyOptions(QImageWriter& writer, const std::string& formatName, const PictureUtil::FormatSettingsList& list)
{
    if (formatName == FormatHelper::FORMAT_PNG)
        writer.setQuality(PNG_FAST_QUALITY);
    else if (formatName == FormatHelper::FORMAT_WEBP)
        writer.setQuality(PercentQuality(ScaleQuality<PictureUtil::WebpFormatSettings>(list)));
}

QImage FlattenOnWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return {};
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

// The pixels a format receives: flattened onto white where it keeps no transparency.
QImage ForFormat(const QImage& image, const FormatHelper::FormatRecord& format)
{
    return format.supportsTransparency || !image.hasAlphaChannel() ? image : FlattenOnWhite(image);
}

std::vector<std::uint8_t> MakeThumbnail(const QImage& image)
{
    const QImage small = image.scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(80);
    if (!writer.write(small.convertToFormat(QImage::Format_RGB32)))
        return {};
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// The resolution a request writes, across and down.
QSize DotsPerMeter(const QImage& image, int requested)
{
    return requested > 0 ? QSize(requested, requested) : QSize(image.dotsPerMeterX(), image.dotsPerMeterY());
}

// The file's bytes without metadata; empty when the encoder fails.
QByteArray Encode(const QImage& image, const FormatHelper::FormatDescription& format,
                  const PictureUtil::FormatSettingsList& settings, int dotsPerMeter, std::string& error)
{
    const QSize resolution = DotsPerMeter(image, dotsPerMeter);
    if (format.first == FormatHelper::FORMAT_TIFF) {
        auto tiff = FindOptions<PictureUtil::TiffFormatSettings>(settings);
        return TiffCodec::Encode(
            image, tiff ? tiff->GetCompression() : PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_LZW, resolution, error);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QtFormatOf(format.first));
    ApplyOptions(writer, format.first, settings);
    // Qt's writers take the resolution from the image, on a copy here.
    QImage withResolution = image;
    if (dotsPerMeter > 0) {
        withResolution.setDotsPerMeterX(dotsPerMeter);
        withResolution.setDotsPerMeterY(dotsPerMeter);
    }
    if (!writer.write(withResolution)) {
        error = writer.errorString().toStdString();
        data.clear();
    }
    return data;
}

// The metadata as the saved file carries it: in display orientation, with the written size and
// a thumbnail of the written pixels, or none where keepThumbnail is false.
boost::intrusive_ptr<ExivImageMetadata> MetadataForFile(const QImage& image, const WriteRequest& request,
                                                        bool keepThumbnail)
{
    boost::intrusive_ptr<ExivImageMetadata> metadata = request.metadata->Copy();
    using Proc::IImageMetadata;
    // A picture opened with an orientation was turned: its pixels differ from the file's.
    const std::string orientation =
        metadata->Get(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ORIENTATION)
            .GetChildValue(IImageMetadata::TEXT_VALUE);
    const bool turned = !orientation.empty() && orientation != IImageMetadata::VAL_ORIENTATION_NORMAL;
    // The written pixels are in display orientation already.
    metadata->ResetOrientation();
    for (const char* tag : {"PixelXDimension", "PixelYDimension"}) {
        if (!metadata->Get(IImageMetadata::EXIF, IImageMetadata::BLOCK_PHOTO, tag).IsEmpty())
            metadata->Set(IImageMetadata::EXIF, IImageMetadata::BLOCK_PHOTO, tag,
                          std::to_string(tag[5] == 'X' ? image.width() : image.height()));
    }
    if (!keepThumbnail)
        metadata->SetThumbnail({});
    // A kept thumbnail must show the saved pixels, never the unedited or unturned original.
    else if ((request.edited || turned) && metadata->HasThumbnail())
        metadata->SetThumbnail(MakeThumbnail(image));
    return metadata;
}

std::uint32_t BigEndian(const char* bytes)
{
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes);
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
}

QByteArray BigEndianBytes(std::uint32_t value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// exiv2 writes a PNG's colour profile under the name the PNG it rewrites gave it, which is none:
// the profile comes from the opened photo, not from the encoder's output. A colour profile chunk
// with an empty name is refused by readers ("iCCP: bad keyword"), so it is given one.
void NameColourProfile(QByteArray& png)
{
    static const QByteArray name = QByteArrayLiteral("ICC Profile");
    int at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = BigEndian(png.constData() + at);
        if (length > std::uint32_t(png.size() - at - 12))
            return;
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IDAT" || type == "IEND")
            return;
        if (type == "iCCP" && length > 0 && png.at(at + 8) == '\0') {
            const QByteArray body = type + name + png.mid(at + 8, int(length));
            const auto crc =
                std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
            png.replace(at, int(length) + 12,
                        BigEndianBytes(std::uint32_t(body.size() - 4)) + body + BigEndianBytes(crc));
            return;
        }
        at += int(length) + 12;
    }
}

// exiv2 rewrites a WebP file's chunks in a way its readers do not all follow; libwebp's own
// muxer adds the Exif chunk and sets the extended header's flag. The file is left as it is when
// the muxer refuses it.
void AddWebpExif(QByteArray& webp, const std::vector<std::uint8_t>& exif)
{
    if (exif.empty())
        return;
    const WebPData image{reinterpret_cast<const std::uint8_t*>(webp.constData()), std::size_t(webp.size())};
    WebPMux* mux = WebPMuxCreate(&image, 0);
    if (!mux)
        return;
    const WebPData chunk{exif.data(), exif.size()};
    WebPData assembled{nullptr, 0};
    if (WebPMuxSetChunk(mux, "EXIF", &chunk, 1) == WEBP_MUX_OK && WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK)
        webp = QByteArray(reinterpret_cast<const char*>(assembled.bytes), int(assembled.size));
    else
        LOG(WARNING) << "The Exif was not added to the WebP file";
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
}

void WriteMetadata(QByteArray& file, const QImage& image, const WriteRequest& request, const std::string& formatName)
{
    if (formatName == FormatHelper::FORMAT_WEBP) {
        // The format keeps no Exif thumbnail.
        AddWebpExif(file, MetadataForFile(image, request, false)->EncodeExif());
        return;
    }
    // exiv2 writes an Exif thumbnail into a TIFF as a second directory without the tags readers
    // require; a TIFF goes without one.
    const bool tiff = formatName == FormatHelper::FORMAT_TIFF;
    MetadataForFile(image, request, !tiff)->WriteInto(file);
    if (formatName == FormatHelper::FORMAT_PNG)
        NameColourProfile(file);
}

// The Exif entries of the main directories, named "Exif.Image.Make"; maker notes and the
// thumbnail directory, whose offsets would not survive a rewrite, are left out.
Core::Property ExifTags(const Proc::IImageMetadata& metadata)
{
    Core::Property tags;
    const Core::Property all = metadata.GetProperty();
    const Core::Property* exif = all.GetChild(Proc::IImageMetadata::EXIF);
    if (!exif)
        return tags;
    for (const Core::Property& block : exif->GetChildren()) {
        if (block.GetName() != "Image" && block.GetName() != "Photo" && block.GetName() != "GPSInfo" &&
            block.GetName() != "Iop")
            continue;
        for (const Core::Property& tag : block.GetChildren())
            tags.AddChild(Core::Property(exif->GetName() + "." + block.GetName() + "." + tag.GetName(),
                                         tag.GetChildValue(Proc::IImageMetadata::TEXT_VALUE)));
    }
    return tags;
}

// The Exif block of a HEIF file; the format keeps no thumbnail.
Core::Property HeifTags(const QImage& image, const WriteRequest& request)
{
    return request.metadata ? ExifTags(*MetadataForFile(image, request, false)) : Core::Property();
}

void WriteHeif(const QImage& image, const WriteRequest& request, const QFileInfo& target)
{
    try {
        WriteHeifFile(image, ScaleQuality<PictureUtil::HeifFormatSettings>(request.formatSettings),
                      HeifTags(image, request), request.target);
    } catch (const boost::exception& e) {
        ThrowSave(target, GetDescription(e));
    }
}

// HEIF is written by the writer module into a file: the bytes are those of a file in the
// temporary folder. Empty when it cannot be written.
QByteArray EncodeHeif(const QImage& image, WriteRequest request)
{
    const QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("heif-estimate-XXXXXX")));
    if (!folder.isValid())
        return {};
    QFile file(folder.filePath(QStringLiteral("estimate.heic")));
    request.target = ioPath(file.fileName().toStdString());
    try {
        WriteHeifFile(image, ScaleQuality<PictureUtil::HeifFormatSettings>(request.formatSettings),
                      HeifTags(image, request), request.target);
    } catch (const boost::exception& e) {
        LOG(WARNING) << "The HEIF estimate failed: " << GetDescription(e);
        return {};
    }
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where the segments after a JPEG's start and its JFIF segment begin; 0 when it is no JPEG.
int AfterJfif(const QByteArray& jpeg)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
    if (jpeg.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return 0;
    return int(JpegCodec::JfifEnd(bytes, std::size_t(jpeg.size())));
}

// The application and comment segments that follow the JFIF segment of a JPEG.
QByteArray MetadataSegments(const QByteArray& jpeg)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
    const int start = AfterJfif(jpeg);
    int end = start;
    while (start > 0 && end + 4 <= jpeg.size() && bytes[end] == 0xFF &&
           ((bytes[end + 1] >= 0xE0 && bytes[end + 1] <= 0xEF) || bytes[end + 1] == 0xFE))
        end += 2 + (bytes[end + 2] << 8 | bytes[end + 3]);
    return end <= jpeg.size() ? jpeg.mid(start, end - start) : QByteArray();
}

// JPEG metadata without rewriting the picture: the segments exiv2 writes into a one-pixel JPEG,
// which go in after the picture's JFIF segment.
QByteArray JpegMetadataSegments(const QImage& image, const WriteRequest& request)
{
    QImage pixel(1, 1, QImage::Format_RGB888);
    pixel.fill(Qt::white);
    QByteArray carrier = JpegCodec::Encode(pixel, 90, {});
    return MetadataForFile(image, request, true)->WriteInto(carrier) ? MetadataSegments(carrier) : QByteArray();
}

// The whole file in memory, metadata included; empty with the reason in error when the encoder
// fails.
QByteArray EncodeFile(const QImage& image, const WriteRequest& request, const FormatHelper::FormatDescription& format,
                      std::string& error)
{
    const bool metadata = request.metadata && format.second.supportsMetadata;
    if (format.first == FormatHelper::FORMAT_JPEG) {
        QByteArray data = JpegCodec::Encode(
            image, PercentQuality(ScaleQuality<PictureUtil::JpegFormatSettings>(request.formatSettings)),
            DotsPerMeter(image, request.dotsPerMeter), metadata ? JpegMetadataSegments(image, request) : QByteArray());
        if (data.isEmpty())
            error = "the JPEG encoder failed";
        return data;
    }
    QByteArray data = Encode(image, format, request.formatSettings, request.dotsPerMeter, error);
    // The metadata goes in while the file is still in memory: on disk it is written once.
    if (!data.isEmpty() && metadata)
        WriteMetadata(data, image, request, format.first);
    return data;
}

} // namespace

void WriteImageFile(const QImage& source, const WriteRequest& request)
{
    const QFileInfo target(QString::fromStdString(request.target.utf8string()));
    // Formats the save dialog does not offer (WebP) are still written when asked for.
    const FormatHelper::FormatDescription& format =
        FormatHelper::GetFormatDescriptionForExtension(request.extension, false);
    const QByteArray qtFormat = QtFormatOf(format.first);
    const bool heif = format.first == FormatHelper::FORMAT_HEIF;
    if (qtFormat.isEmpty() && !heif)
        ThrowSave(target, "the format \"" + request.extension + "\" cannot be written");
    if (!target.absoluteDir().exists())
        ThrowSave(target, "the folder does not exist");

    const QImage image = ForFormat(source, format.second);
    if (image.isNull())
        ThrowSave(target, "not enough memory");
    if (heif) {
        // The HEIF writer writes beside the target and renames, as below.
        WriteHeif(image, request, target);
        return;
    }

    std::string error;
    QByteArray data = EncodeFile(image, request, format, error);
    if (data.isEmpty())
        ThrowSave(target, error);
    ReportSaveStep(SAVE_STEP_ENCODED);

    RemoveSaveLeftovers(target);
    QTemporaryFile temporary(SaveTemporaryPattern(target));
    if (!temporary.open())
        ThrowSave(target, "the folder cannot be written to (" + temporary.errorString().toStdString() + ")");
    ReportSaveStep(SAVE_STEP_CREATED);
    // Written past Qt's buffer, so a full disk is reported with the system's own words.
    if (!WriteAll(temporary.handle(), data))
        ThrowSave(target, SystemError());
    data.clear();
    temporary.close();
    ReportSaveStep(SAVE_STEP_WRITTEN);

    if (!ReplaceFile(temporary.fileName(), target.absoluteFilePath(), error))
        ThrowSave(target, error);
    temporary.setAutoRemove(false);
}

} // namespace Zantro::PictureCore::Internal

namespace Zantro::PictureCore {

QByteArray EncodeImage(const QImage& source, const std::string& extension,
                       const PictureUtil::FormatSettingsList& formatSettings,
                       const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    using PictureUtil::FormatHelper;
    const FormatHelper::FormatDescription& format = FormatHelper::GetFormatDescriptionForExtension(extension, false);
    const QImage image = Internal::ForFormat(source, format.second);
    if (image.isNull())
        return {};
    Internal::WriteRequest request;
    request.extension = extension;
    request.formatSettings = formatSettings;
    request.metadata = dynamic_cast<const Internal::ExivImageMetadata*>(metadata.get());
    if (format.first == FormatHelper::FORMAT_HEIF)
        return Internal::EncodeHeif(image, request);
    if (Internal::QtFormatOf(format.first).isEmpty())
        return {};
    std::string error;
    return Internal::EncodeFile(image, request, format, error);
}

} // namespace Zantro::PictureCore
