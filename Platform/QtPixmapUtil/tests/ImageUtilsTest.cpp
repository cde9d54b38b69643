/*
 * Tests image decoding on data built in memory: a PNG round trip, undecodable bytes, and PNG files
 * that declare far more pixels than they carry. AppendChunk and PngDeclaring assemble those files
 * by hand, so the size limit can be tested without a large image. The error text then tells a
 * refusal by size from a failure in the decoder.
 */
#include <QtPixmapUtil/ImageUtils.h>

#include <ProcIface/IDataVideo.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <zlib.h>

namespace Zantro::PictureUtil {
namespace {

QByteArray Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(ImageUtils, DecodesAndConvertsImages)
{
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(qRgb(30, 60, 90));
    QString error;
    const QImage decoded = ImageUtils::LoadImage(Encode(image, "PNG"), &error);
    ASSERT_FALSE(decoded.isNull()) << error.toStdString();
    // The last pixel of the 7 x 5 image; PNG is lossless, so the colour must match exactly.
    EXPECT_EQ(decoded.pixel(6, 4), qRgb(30, 60, 90));

    const auto frame = ImageUtils::LoadFrame(Encode(image, "PNG"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(7, 5));
    // RGB24 takes three bytes per pixel, so byte 3 * 6 + 2 = 20 of row 4 is the blue value of the
    // last pixel.
    EXPECT_EQ(*frame->GetConstPlane(0).GetOffsetPtr(3 * 6 + 2, 4), 90);
}

TEST(ImageUtils, UndecodableDataGivesANullImageAndAReason)
{
    QString error;
    EXPECT_TRUE(ImageUtils::LoadImage(QByteArray("not an image at all"), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ImageUtils::LoadFrame(QByteArray()));
    EXPECT_TRUE(ImageUtils::LoadImage(QStringLiteral("/no/such/file.png")).isNull());
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    // The length counts the data alone, not the type or the checksum.
    const auto length = static_cast<quint32>(data.size());
    // PNG stores integers with the highest byte first: the 13 bytes of an IHDR chunk give 0, 0, 0,
    // 13.
    for (int shift = 24; shift >= 0; shift -= 8)
        png.append(static_cast<char>(length >> shift));
    // Type and data are joined first because the checksum covers both, but not the length.
    const QByteArray body = QByteArray(type, 4) + data;
    png.append(body);
    const auto crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), body.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        png.append(static_cast<char>(crc >> shift));
}

// A PNG of a few dozen bytes whose header declares width x height RGBA pixels.
QByteArray PngDeclaring(quint32 width, quint32 height)
{
    QByteArray header;
    for (const quint32 value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.append(static_cast<char>(value >> shift));
    header.append("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter, no interlace
    // The explicit length is needed in these literals, since text handling would stop at a zero
    // byte where one occurs.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    AppendChunk(png, "IEND", QByteArray());
    return png;
}

TEST(ImageUtils, OversizedDeclaredImageIsRefusedBeforeDecoding)
{
    // Ten gigapixels: decoding would try to allocate 40 GB.
    QString error;
    EXPECT_TRUE(ImageUtils::LoadImage(PngDeclaring(100000, 100000), &error).isNull());
    EXPECT_TRUE(error.contains("too large")) << error.toStdString();
    EXPECT_TRUE(error.contains("100000 x 100000")) << error.toStdString();
    // 20000 x 20000 is 400000000 pixels, above the limit of 268435456, and the refusal reaches the
    // caller as a null frame.
    EXPECT_FALSE(ImageUtils::LoadFrame(PngDeclaring(20000, 20000)));

    // A small declared size passes the check and reaches the decoder.
    error.clear();
    ImageUtils::LoadImage(PngDeclaring(4, 4), &error);
    EXPECT_FALSE(error.contains("too large")) << error.toStdString();
}

} // namespace
} // namespace Zantro::PictureUtil
