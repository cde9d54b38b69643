#include "ImageWriter.h"

#include "ExivImageMetadata.h"
#include "ReplaceFile.h"

#include <PictureCore/ImageEncoder.h>
#include <PictureCore/PictureCoreException.h>

#include <FormatHelper/FormatHelper.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryFile>

#include <glog/logging.h>

#include <cmath>

namespace Zantro::PictureCore::Internal {

namespace {

using PictureUtil::FormatHelper;

[[noreturn]] void ThrowSave(const QFileInfo& target, const std::string& reason)
{
    throw SaveFileExceptionVarnel() << TagDescription("Cannot save " + target.absoluteFilePath().toStdString() + ": " +
                                                      reason)
                                    << TagFilename(target.absolutePath().toStdString())
                                    << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_SAVE_FILE);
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

void ApplyOptions(QImageWriter& writer, const std::string& formatName, const PictureUtil::FormatSettingsList& list)
{
    if (formatName == FormatHelper::FORMAT_JPEG) {
        // The options' scale runs from 1 (best) to 32 (poorest).
        auto jpeg = FindOptions<PictureUtil::JpegFormatSettings>(list);
        const int scale = jpeg ? jpeg->GetQuality() : PictureUtil::JpegFormatSettings::DEFAULT_QUALITY;
        writer.setQuality(int(std::lround(100.0 - (scale - 1) * 100.0 / 31.0)));
        writer.setOptimizedWrite(true);
    } else if (formatName == FormatHelper::FORMAT_TIFF) {
        auto tiff = FindOptions<PictureUtil::TiffFormatSettings>(list);
        const std::string compression =
            tiff ? tiff->GetCompression() : PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_LZW;
        // Qt's TIFF writer knows no compression (0) and LZW (1); the others fall back to LZW.
        writer.setCompression(compression == PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_RAW ? 0 : 1);
    } else if (formatName == FormatHelper::FORMAT_WEBP) {
        writer.setQuality(90);
    }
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

void WriteMetadata(const QString& file, const QImage& image, const WriteRequest& request)
{
    boost::intrusive_ptr<ExivImageMetadata> metadata = request.metadata->Copy();
    using Proc::IImageMetadata;
    // The written pixels are in display orientation already.
    metadata->Set(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ORIENTATION,
                  IImageMetadata::VAL_ORIENTATION_NORMAL);
    for (const char* tag : {"PixelXDimension", "PixelYDimension"}) {
        if (!metadata->Get(IImageMetadata::EXIF, IImageMetadata::BLOCK_PHOTO, tag).IsEmpty())
            metadata->Set(IImageMetadata::EXIF, IImageMetadata::BLOCK_PHOTO, tag,
                          std::to_string(tag[5] == 'X' ? image.width() : image.height()));
    }
    // A kept thumbnail must show the saved pixels, never the unedited original.
    if (request.edited && metadata->HasThumbnail())
        metadata->SetThumbnail(MakeThumbnail(image));
    metadata->WriteTo(ioPath(file.toStdString()));
}

} // namespace

void WriteImageFile(const QImage& source, const WriteRequest& request)
{
    const QFileInfo target(QString::fromStdString(request.target.utf8string()));
    // Formats the save dialog does not offer (WebP) are still written when asked for.
    const FormatHelper::FormatDescription& format =
        FormatHelper::GetFormatDescriptionForExtension(request.extension, false);
    const QByteArray qtFormat = QtFormatOf(format.first);
    if (qtFormat.isEmpty())
        ThrowSave(target, "the format \"" + request.extension + "\" cannot be written");
    if (!target.absoluteDir().exists())
        ThrowSave(target, "the folder does not exist");

    const QImage image = ForFormat(source, format.second);
    if (image.isNull())
        ThrowSave(target, "not enough memory");

    QTemporaryFile temporary(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temporary.open())
        ThrowSave(target, "the folder cannot be written to (" + temporary.errorString().toStdString() + ")");
    {
        QImageWriter writer(&temporary, qtFormat);
        ApplyOptions(writer, format.first, request.formatSettings);
        if (!writer.write(image))
            ThrowSave(target, writer.errorString().toStdString());
    }
    if (!temporary.flush())
        ThrowSave(target, temporary.errorString().toStdString());
    temporary.close();

    if (request.metadata && format.second.supportsMetadata)
        WriteMetadata(temporary.fileName(), image, request);

    std::string error;
    if (!ReplaceFile(temporary.fileName(), target.absoluteFilePath(), error))
        ThrowSave(target, error);
    temporary.setAutoRemove(false);
}

} // namespace Zantro::PictureCore::Internal

namespace Zantro::PictureCore {

QByteArray EncodeImage(const QImage& source, const std::string& extension,
                       const PictureUtil::FormatSettingsList& formatSettings)
{
    using PictureUtil::FormatHelper;
    const FormatHelper::FormatDescription& format = FormatHelper::GetFormatDescriptionForExtension(extension, false);
    const QByteArray qtFormat = Internal::QtFormatOf(format.first);
    const QImage image = Internal::ForFormat(source, format.second);
    QByteArray data;
    if (qtFormat.isEmpty() || image.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, qtFormat);
    Internal::ApplyOptions(writer, format.first, formatSettings);
    if (!writer.write(image))
        data.clear();
    return data;
}

} // namespace Zantro::PictureCore
