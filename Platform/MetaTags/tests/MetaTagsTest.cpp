/*
 * Checks the Exif blocks by handing them to an independent reader. Each test sets tags, writes the
 * block into a blob, copies it to a string and has exiftool print chosen tags from a temporary
 * file. The tests therefore need exiftool on the path, and the thumbnail test also needs convert
 * to make its JPEG.
 */
#include <MetaTags/ImageMetadata.h>

#include <MediaKinds/BlobFF.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Zantro::MetaTags {
namespace {

// Null gives an empty string. The explicit size matters because the block contains zero bytes.
std::string BytesOf(const boost::intrusive_ptr<Proc::IBlob>& blob)
{
    return blob ? std::string(reinterpret_cast<const char*>(blob->GetConstData()), blob->GetSize()) : std::string();
}

// exiftool reads a bare Exif block from a file with the .exif extension.
std::string ReadWithExiftool(const std::string& exif, const QStringList& tags)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("block.exif");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(exif.data(), qint64(exif.size()));
    // Closing flushes the data before exiftool opens the file.
    file.close();
    QProcess tool;
    // Error output joins the result, so a complaint from exiftool shows in the failed comparison.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start("exiftool", QStringList{"-s", "-s"} + tags + QStringList{path});
    tool.waitForFinished(60000);
    return tool.readAll().trimmed().toStdString();
}

TEST(MetaTags, WritesTheTagsAsALittleEndianExifBlock)
{
    auto metadata = ImageMetadata::Create();
    metadata->SetTag("Exif", "Image", "Make", "Maker Optics");
    metadata->SetTag("Exif", "Photo", "FNumber", "28/10");
    metadata->SetTag("Exif", "Photo", "UserComment", "Zürich at dusk");
    boost::intrusive_ptr<Proc::IBlob> exif;
    metadata->WriteExif(exif, {});
    const std::string block = BytesOf(exif);
    ASSERT_GE(block.size(), 8u);
    // The length 4 keeps the final zero byte, which a plain literal conversion would drop.
    EXPECT_EQ(block.substr(0, 4), std::string("II*\0", 4));
    EXPECT_EQ(ReadWithExiftool(block, {"-Make", "-FNumber", "-UserComment"}),
              "Make: Maker Optics\nFNumber: 2.8\nUserComment: Zürich at dusk");
}

TEST(MetaTags, LeavesOutWhatExifCannotHold)
{
    auto metadata = ImageMetadata::Create();
    // Starts with a blob so that the test sees WriteExif clear it.
    boost::intrusive_ptr<Proc::IBlob> exif = Proc::BlobFF::Create("x", 1);
    metadata->WriteExif(exif, {});
    EXPECT_FALSE(exif) << "no tag, no block";

    // The first two are rejected; the valid Model after them must still be written.
    metadata->SetTag("Exif", "Image", "NoSuchTag", "1");
    metadata->SetTag("Exif", "NoSuchGroup", "Make", "1");
    metadata->SetTag("Exif", "Image", "Model", "Model 7");
    metadata->WriteExif(exif, {});
    EXPECT_EQ(ReadWithExiftool(BytesOf(exif), {"-Model"}), "Model: Model 7");
}

TEST(MetaTags, EmbedsAThumbnailWhenGivenOne)
{
    QTemporaryDir dir;
    QProcess::execute("convert", {"-size", "16x12", "xc:red", dir.filePath("thumb.jpg")});
    QFile jpeg(dir.filePath("thumb.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const QByteArray bytes = jpeg.readAll();
    auto metadata = ImageMetadata::Create();
    metadata->SetTag("Exif", "Image", "Make", "Maker Optics");
    boost::intrusive_ptr<Proc::IBlob> exif;
    metadata->WriteExif(exif, Proc::BlobFF::Create(bytes.constData(), std::size_t(bytes.size())));
    // The JPEG must appear in the block byte for byte.
    EXPECT_NE(BytesOf(exif).find(bytes.toStdString()), std::string::npos);
    EXPECT_EQ(ReadWithExiftool(BytesOf(exif), {"-ThumbnailLength"}),
              "ThumbnailLength: " + std::to_string(bytes.size()));
}

} // namespace
} // namespace Zantro::MetaTags
