/*
 * Checks that XMP metadata can be read on several threads at once, including the first read in the
 * process. Each thread gets a JPEG of its own with a different creator text, so a mixed-up result
 * would show. All threads wait at a common gate and start parsing together.
 */
#include <PictureCore/IImageMetadata.h>
#include <PictureCore/MetadataSettings.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

using namespace Zantro;

namespace {

// A JPEG carrying an XMP packet, written without exiv2 so that the process's first XMP parse
// happens in the threads below.
QByteArray JpegWithXmp(const std::string& creator)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG");
    }
    // The zero byte ends the identifier that marks the segment as XMP; it is added as a char
    // because a string literal would stop there.
    const QByteArray packet = QByteArray("http://ns.adobe.com/xap/1.0/") + '\0' +
                              "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                              "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                              "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                              "rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:CreatorTool=\"" +
                              QByteArray::fromStdString(creator) + "\"/></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
    QByteArray segment("\xFF\xE1", 2);
    // A JPEG segment's length includes its own two bytes but not the marker, high byte first: a
    // packet of 398 bytes gives 400, written as 01 90.
    const int length = packet.size() + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(packet);
    // The segment goes right behind the two-byte start-of-image marker.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

// Preview workers read metadata on several threads at once, the first time right after start-up.
TEST(PreviewMetadata, XmpIsReadOnSeveralThreadsAtOnce)
{
    QTemporaryDir dir;
    constexpr int threads = 8;
    std::vector<std::string> paths;
    for (int i = 0; i < threads; ++i) {
        QFile file(dir.filePath(QString("photo%1.jpg").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(JpegWithXmp("camera " + std::to_string(i)));
        paths.push_back(file.fileName().toStdString());
    }
    std::promise<void> go;
    std::shared_future<void> start = go.get_future().share();
    std::vector<std::future<std::string>> results;
    for (int i = 0; i < threads; ++i) {
        // The async policy forces real threads; a deferred task would run only inside get(), one
        // after the other.
        results.push_back(std::async(std::launch::async, [start, path = paths[i]] {
            start.wait();
            std::string read;
            for (int round = 0; round < 5; ++round) {
                // New settings in each round make the file be read again.
                PictureCore::MetadataSettings settings;
                settings.CreateMetadata(ioPath(path));
                read = settings.GetMetadata()
                           ->Get("Xmp", "xmp", "CreatorTool")
                           .GetChildValue(Proc::IImageMetadata::TEXT_VALUE);
            }
            return read;
        }));
    }
    go.set_value();
    for (int i = 0; i < threads; ++i)
        EXPECT_EQ(results[i].get(), "camera " + std::to_string(i));
}
