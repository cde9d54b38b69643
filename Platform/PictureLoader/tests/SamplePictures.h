#pragma once

// Writers of sample pictures for tests and benchmarks: HEIF through libheif's encoder and a
// TIFF-based RAW stand-in whose preview is a JPEG embedded by exiv2. Users link
// PkgConfig::HEIF and PkgConfig::EXIV2.

#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstring>

namespace Zantro::PictureUtil::Samples {

inline bool CanWriteHeif()
{
    return heif_have_encoder_for_format(heif_compression_HEVC) != 0;
}

// picture, and when thumbnailBox is not 0 a thumbnail fitting that many pixels on its longer side.
inline bool WriteHeif(const QString& path, const QImage& picture, int thumbnailBox = 0)
{
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_image_handle* handle = nullptr;
    bool written = heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    if (written) {
        heif_encoder_set_lossy_quality(encoder, 90);
        written =
            heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image)
                    .code == heif_error_Ok &&
            heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8).code == heif_error_Ok;
    }
    if (written) {
        int stride = 0;
        std::uint8_t* data = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(data + y * stride, rgb.constScanLine(y), static_cast<std::size_t>(rgb.width()) * 3);
        written = heif_context_encode_image(context, image, encoder, nullptr, &handle).code == heif_error_Ok;
    }
    if (written && thumbnailBox > 0) {
        heif_image_handle* thumbnail = nullptr;
        written =
            heif_context_encode_thumbnail(context, image, handle, encoder, nullptr, thumbnailBox, &thumbnail).code ==
            heif_error_Ok;
        heif_image_handle_release(thumbnail);
    }
    if (written)
        written = heif_context_write_to_file(context, path.toLocal8Bit().constData()).code == heif_error_Ok;
    heif_image_handle_release(handle);
    heif_image_release(image);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    return written;
}

inline QByteArray Jpeg(const QImage& picture)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 95);
    return data;
}

// A RAW stand-in named path: a small grey TIFF main picture (so a decoder of the main picture
// is told apart) with preview embedded as its JPEG preview and the given Exif orientation.
// A null preview embeds none.
inline void WriteRaw(const QString& path, const QImage& preview, int orientation = 1)
{
    QImage main(32, 24, QImage::Format_RGB32);
    main.fill(qRgb(128, 128, 128));
    main.save(path, "TIFF");
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    if (!preview.isNull()) {
        const QByteArray jpeg = Jpeg(preview);
        Exiv2::ExifThumb(image->exifData())
            .setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), jpeg.size());
    }
    if (orientation != 1)
        image->exifData()["Exif.Image.Orientation"] = std::uint16_t(orientation);
    image->writeMetadata();
}

// Left half red, right half blue, so a turn shows where the halves went.
inline QImage Halves(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

} // namespace Zantro::PictureUtil::Samples
