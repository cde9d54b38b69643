// Files from outside: real photos with Exif thumbnails, orientations and XMP, damaged JPEGs,
// crafted projects and session folders; every output checked by tiffinfo, exiftool and Qt.
#include "TestSupport.h"

#include <CoreIface/MemoryException.h>

#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/PictureCoreException.h>

#include <PictureUtilInt/Checksum.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

#include <boost/exception/get_error_info.hpp>

#include <chrono>
#include <functional>
#include <future>

#include <sys/stat.h>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

constexpr const char* PYTHON = "/usr/bin/python3";

bool HaveFixtureTools()
{
    return QFileInfo::exists(PYTHON) && HasTool("exiftool") && HasTool("tiffinfo");
}

// python3-skimage's photo of a cat, 451 x 300; read once, Python takes seconds to start.
const QImage& Chelsea()
{
    // The lambda runs on the first call alone, and every later call returns the same picture.
    // QImage(ppm) loads the pixels before the temporary folder is deleted at the lambda's return,
    // so nothing refers to the file afterwards.
    static const QImage photo = [] {
        const QTemporaryDir folder;
        const QString ppm = folder.filePath("chelsea.ppm");
        int code = -1;
        // The script writes a binary PPM: a text header, then the raw RGB rows. skimage's shape is
        // rows first, so shape[1] is the width (451) and shape[0] the height (300).
        RunTool(PYTHON,
                {"-c",
                 "import sys, skimage.data as d; a = d.chelsea(); f = open(sys.argv[1], 'wb'); "
                 "f.write(b'P6 %d %d 255\\n' % (a.shape[1], a.shape[0])); f.write(a.tobytes())",
                 ppm},
                &code);
        EXPECT_EQ(code, 0);
        return QImage(ppm);
    }();
    return photo;
}

// The photo written by Qt in the format of `name`.
QString SamplePhoto(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    // With a null format Qt picks the writer from the file's suffix, so the name alone decides
    // between JPEG and PNG.
    EXPECT_TRUE(Chelsea().save(path, nullptr, 95)) << path.toStdString();
    return path;
}

QString Exiftool(const QStringList& arguments, int* code = nullptr)
{
    return RunTool("exiftool", arguments, code);
}

// A photo with Exif, an Exif thumbnail (the stored picture, small) and the given orientation in
// Exif and in XMP's tiff:Orientation.
QString PhotoWithThumbnail(const QTemporaryDir& dir, const QString& name, int orientation)
{
    const QString path = SamplePhoto(dir, name);
    const QString thumb = dir.filePath(name + ".thumb.jpg");
    // Keeping the aspect ratio makes the thumbnail 160 x 106, wider than tall. The case that
    // checks for a turned thumbnail depends on that.
    QImage(path).scaled(160, 120, Qt::KeepAspectRatio).save(thumb, "jpeg");
    int code = -1;
    // -n makes exiftool take the orientation as a number instead of a phrase, and
    // -overwrite_original keeps it from leaving a backup copy in the folder. The <= form reads the
    // tag's value from the named file.
    Exiftool({"-q", "-overwrite_original", "-n", "-EXIF:Artist=Tester",
              QStringLiteral("-EXIF:Orientation=%1").arg(orientation),
              QStringLiteral("-XMP-tiff:Orientation=%1").arg(orientation), "-ThumbnailImage<=" + thumb, path},
             &code);
    EXPECT_EQ(code, 0);
    return path;
}

// A file that cannot be opened reads as empty, the same as an empty file. Callers for which that
// matters have to check for emptiness themselves.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT macros need a void function and leave only this one, so after a failed write the
// caller goes on with the test already marked as failed. The bytes are flushed when `file` is
// destroyed, so the path is ready to read on return.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// One zip entry as a crafted archive declares it: the sizes and CRC given, not the data's.
struct RawEntry
{
    QByteArray name;
    QByteArray data;
    // Goes only into the central directory's uncompressed size. The compressed size there is taken
    // from `data`, so a lie here does not move where the entry's bytes are found.
    quint64 declaredSize;
    quint32 crc;
};

// An honest entry, with size and CRC computed from the data. Tests start from these and falsify
// single fields, so that a refusal can be traced to the one thing they changed.
RawEntry TrueEntry(const QByteArray& name, const QByteArray& data)
{
    return {name, data, quint64(data.size()), PictureUtil::crc32(data.constData(), std::size_t(data.size()))};
}

// Zip fields are little-endian. Callers name T explicitly because it sets the field's width:
// Put<quint16>(out, 8) appends two bytes, whereas a deduced int would append four and shift
// everything after it.
template <class T>
void Put(QByteArray& out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof(T));
}

// A zip archive of stored entries whose local headers defer their sizes to the central directory
// (as streaming writers do); sizes beyond 32 bits go into zip64 fields.
QByteArray RawZip(const std::vector<RawEntry>& entries)
{
    // Both parts grow in one pass: `zip` takes the local headers with their data, `central` the
    // matching directory records. The directory is appended once its position is known.
    QByteArray zip;
    QByteArray central;
    for (const RawEntry& entry : entries) {
        // Taken before this entry's local header is written, since the central record must point
        // at the header's first byte.
        const quint32 offset = quint32(zip.size());
        // The comparison includes 0xFFFFFFFF because that value is itself the marker for a size
        // held in the zip64 field. An entry declaring 5 GiB takes the zip64 path, while one
        // declaring 0xF0000000 still fits the plain 32-bit field.
        const bool zip64 = entry.declaredSize >= 0xFFFFFFFFu;
        Put<quint32>(zip, 0x04034b50);
        Put<quint16>(zip, 45);
        Put<quint16>(zip, 8); // sizes follow the data
        Put<quint16>(zip, 0); // stored
        Put<quint16>(zip, 0);
        Put<quint16>(zip, 0x21);
        // CRC and both sizes stay zero in the local header, as the flag above announces. A reader
        // has to take them from the central record, which is where the declared values go.
        Put<quint32>(zip, 0);
        Put<quint32>(zip, 0);
        Put<quint32>(zip, 0);
        Put<quint16>(zip, quint16(entry.name.size()));
        Put<quint16>(zip, 0);
        zip.append(entry.name).append(entry.data);

        Put<quint32>(central, 0x02014b50);
        Put<quint16>(central, 45);
        Put<quint16>(central, 45);
        Put<quint16>(central, 8);
        Put<quint16>(central, 0);
        Put<quint16>(central, 0);
        Put<quint16>(central, 0x21);
        Put<quint32>(central, entry.crc);
        // Compressed size first, from the real data, then the declared uncompressed size. In a
        // stored entry the two should agree, so a state whose declaredSize was raised by 1000
        // contradicts itself here.
        Put<quint32>(central, quint32(entry.data.size()));
        Put<quint32>(central, zip64 ? 0xFFFFFFFFu : quint32(entry.declaredSize));
        Put<quint16>(central, quint16(entry.name.size()));
        // Length of the extra field appended below: 2 bytes of id, 2 of length and an 8-byte size
        // make 12. It must change together with that block, or a reader would lose its place in
        // the directory.
        Put<quint16>(central, zip64 ? 12 : 0);
        Put<quint16>(central, 0);
        Put<quint16>(central, 0);
        Put<quint16>(central, 0);
        Put<quint32>(central, 0);
        Put<quint32>(central, offset);
        central.append(entry.name);
        // The extra field follows the name directly. It carries the uncompressed size alone,
        // because that is the only 32-bit field of the record set to the marker.
        if (zip64) {
            Put<quint16>(central, 1);
            Put<quint16>(central, 8);
            Put<quint64>(central, entry.declaredSize);
        }
    }
    // Has to be read before the append, while zip.size() is still the end of the last entry and so
    // the start of the directory.
    const quint32 centralOffset = quint32(zip.size());
    zip.append(central);
    Put<quint32>(zip, 0x06054b50);
    Put<quint16>(zip, 0);
    Put<quint16>(zip, 0);
    // The count is written twice, for this disk and for the whole archive, which are the same in
    // an archive of one part.
    Put<quint16>(zip, quint16(entries.size()));
    Put<quint16>(zip, quint16(entries.size()));
    Put<quint32>(zip, quint32(central.size()));
    Put<quint32>(zip, centralOffset);
    Put<quint16>(zip, 0);
    return zip;
}

// A PNG that declares width x height, 8 bits a sample of the colour type (2: RGB, 0: grey), and
// holds next to nothing.
QByteArray PngDeclaring(quint32 width, quint32 height, char colourType = 2)
{
    // Builds one PNG chunk: the length counts the body alone, while the CRC covers type and body
    // together. PNG numbers are big-endian, so values are swapped before Put, which leaves the
    // order as it is on a little-endian host.
    auto chunk = [](const char* type, const QByteArray& body) {
        QByteArray out;
        Put<quint32>(out, qToBigEndian(quint32(body.size())));
        const QByteArray typed = QByteArray(type) + body;
        out.append(typed);
        Put<quint32>(out, qToBigEndian(PictureUtil::crc32(typed.constData(), std::size_t(typed.size()))));
        return out;
    };
    // The header body is 13 bytes: width and height at 4 each, then bit depth, colour type,
    // compression, filter and interlace at 1 each. Its length and CRC are correct, so a reader
    // gets as far as the declared size.
    QByteArray header;
    Put<quint32>(header, qToBigEndian(width));
    Put<quint32>(header, qToBigEndian(height));
    header.append(char(8)).append(colourType).append(char(0)).append(char(0)).append(char(0));
    // The explicit lengths matter: the IDAT bytes contain zeros, at which a QByteArray built from
    // the bare literal would stop.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", {});
}

// Gives the manifest's first state a selection mask, or a stroke with a mask; returns the name
// of the grey picture it then names.
QString NameGreyPicture(QJsonObject& manifest, bool stroke)
{
    // Qt's JSON accessors return copies, so the changed state is put back into the array and the
    // array into the manifest at the end. Without both steps the manifest would stay as it was.
    // The manifest needs at least one state.
    QJsonArray states = manifest["states"].toArray();
    QJsonObject state = states[0].toObject();
    QString name;
    if (stroke) {
        // A stroke's mask is only flagged, and its file name follows from the state's id. A
        // selection mask is named by the value stored in the state, so any number serves as long
        // as the file name repeats it.
        state["stroke"] = QJsonObject{{"strokes", QJsonArray()}, {"mask", true}};
        name = "stroke-" + state["id"].toString() + ".png";
    } else {
        state["mask"] = "77";
        name = "mask-77.png";
    }
    states[0] = state;
    manifest["states"] = states;
    return name;
}

// A real, decodable grey PNG of one even tone. Only its dimensions matter to the callers, which
// compare 451 x 300 with 451 x 299.
QByteArray GreyPng(int width, int height)
{
    QImage grey(width, height, QImage::Format_Grayscale8);
    grey.fill(128);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    grey.save(&buffer, "png");
    return bytes;
}

// Fixture with one temporary folder for photos, projects and sessions. The members are public
// because the table's cases are lambdas that reach them through a FileFaultsTest reference. All
// cases of that table share one fixture object, so their file and session names must not collide
// unless a case means to reopen a session.
class FileFaultsTest : public ::testing::Test
{
public:
    // A skip or a fatal failure here keeps the test body from running, so the tests may take the
    // tools and the folder for granted.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (!HaveFixtureTools())
            GTEST_SKIP() << "python3-skimage, exiftool or tiffinfo is missing";
    }

    // `session` also names the folder under `dir` in which the project tests look for unpacked
    // files. Opening again with the same name continues that session, which the damaged JPEG and
    // FIFO cases use.
    boost::intrusive_ptr<IPictureCore> Open(const QString& path, const std::string& session = "session")
    {
        return IPictureCore::Create(MakeInitializer(dir, path.toStdString(), session));
    }

    // The suffix of `name` becomes the file extension in the settings, so "thumb.tif" asks for a
    // TIFF. The file lands in the fixture's folder.
    IPictureCoreIO::SaveResult SaveAs(IPictureCore& core, const QString& name)
    {
        SettingsSave settings = core.GetIO().GetSaveSettings(true);
        settings.SetFileName(dir.filePath(name).toStdString());
        settings.SetFileExt(QFileInfo(name).suffix().toStdString());
        return core.GetIO().Save(settings);
    }

    // The entries of a real project of the sample photo with one edit: its manifest and states.
    std::vector<RawEntry> ProjectEntries()
    {
        // Built once per fixture and handed out by value, so a caller can falsify or extend its
        // entries and the next call still returns the clean ones.
        if (!projectEntries.empty())
            return projectEntries;
        const QString project = dir.filePath("real.zpp");
        {
            // The inner block releases the core before the finished project is read back from
            // disk.
            auto core = Open(SamplePhoto(dir, "project-source.png"), "real");
            // Where the flip effect is not available, the project is saved from the photo without
            // an edit. Callers therefore search for or count the states instead of assuming a
            // number.
            if (HasFlipEffect())
                core->ApplyEffect(Flip(), {});
            SettingsSave settings = core->GetIO().GetSaveSettings(true);
            settings.SetFileName(project.toStdString());
            settings.SetFileExt("zpp");
            EXPECT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);
        }
        std::vector<RawEntry> entries;
        QuaZip zip(project);
        EXPECT_TRUE(zip.open(QuaZip::mdUnzip));
        // QuaZipFile reads whichever entry the archive currently stands on, so a new one is made
        // for each step and closed by its destructor before moving on. The contents are kept
        // unpacked, ready for RawZip to store them.
        for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            QuaZipFile entry(&zip);
            EXPECT_TRUE(entry.open(QIODevice::ReadOnly));
            entries.push_back(TrueEntry(zip.getCurrentFileName().toUtf8(), entry.readAll()));
        }
        projectEntries = entries;
        return entries;
    }

    // Opens a crafted project; its error, and whether anything it held stayed unpacked.
    void ExpectRefusedProject(const std::string& name, const std::vector<RawEntry>& entries, bool memory = false,
                              std::uint64_t memoryLimit = 0)
    {
        // The archive is dir/name.zpp and the session folder dir/name, so each call needs a name
        // of its own. `memory` chooses which of two exceptions is expected, which tells a refusal
        // over the memory limit from one over the archive itself.
        const QString project = dir.filePath(QString::fromStdString(name) + ".zpp");
        WriteAll(project, RawZip(entries));
        IPictureCore::Initializer init = MakeInitializer(dir, project.toStdString(), name);
        init.memoryLimit = memoryLimit;
        if (memory) {
            EXPECT_THROW(IPictureCore::Create(init), Core::MemoryException);
        } else {
            EXPECT_THROW(IPictureCore::Create(init), OpenExceptionVarnel);
        }
        // A missing folder and an empty one both pass. Anything still in it is listed in the
        // failure message.
        const QDir folder(dir.filePath(QString::fromStdString(name)));
        EXPECT_TRUE(!folder.exists() || folder.isEmpty()) << folder.entryList().join(' ').toStdString();
    }

    // The real project's entries with its manifest changed by `change`.
    std::vector<RawEntry> ProjectWithManifest(const std::function<void(QJsonObject&)>& change)
    {
        // Works on a copy, and the changed manifest gets a fresh size and CRC, so the archive
        // stays consistent and only the manifest's meaning differs. `change` runs before this
        // function returns, so callers may use values it sets through captured references.
        std::vector<RawEntry> entries = ProjectEntries();
        for (RawEntry& entry : entries) {
            if (entry.name == "manifest.json") {
                QJsonObject manifest = QJsonDocument::fromJson(entry.data).object();
                change(manifest);
                entry = TrueEntry(entry.name, QJsonDocument(manifest).toJson());
            }
        }
        return entries;
    }

    // Opens `path` on a thread of its own, so that an open that blocks fails the case instead of
    // hanging the test; null when it blocked, the open's exception when it threw.
    boost::intrusive_ptr<IPictureCore> OpenApart(const QString& path, const std::string& session)
    {
        // The promise is shared with the thread because a blocked open outlives this function. The
        // thread holds copies of the initializer and the pointer and nothing of the fixture. A
        // future taken from a promise does not wait in its destructor, unlike one from std::async,
        // so giving up really returns.
        auto outcome = std::make_shared<std::promise<boost::intrusive_ptr<IPictureCore>>>();
        std::future<boost::intrusive_ptr<IPictureCore>> opened = outcome->get_future();
        const IPictureCore::Initializer init = MakeInitializer(dir, path.toStdString(), session);
        std::thread([init, outcome] {
            try {
                outcome->set_value(IPictureCore::Create(init));
            } catch (...) {
                outcome->set_exception(std::current_exception());
            }
        }).detach();
        if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "opening " << path.toStdString() << " blocked";
            return nullptr;
        }
        // Ready by now, so get() does not wait. It rethrows on the test's thread whatever the open
        // threw, which lets callers use the EXPECT_THROW family.
        return opened.get();
    }

    // The name of the state entry in `entries`.
    static RawEntry& StateEntry(std::vector<RawEntry>& entries)
    {
        // Returns the first entry whose name starts with "state-", as a reference into the
        // caller's vector. Change it before adding entries, since a push_back may move the
        // elements and leave the reference dangling.
        for (RawEntry& entry : entries) {
            if (entry.name.startsWith("state-"))
                return entry;
        }
        ADD_FAILURE() << "the project has no state";
        // The failure above does not end the function, so something has to be returned; front()
        // requires a vector that is not empty.
        return entries.front();
    }

    QTemporaryDir dir;
    std::vector<RawEntry> projectEntries;
};

struct FaultCase
{
    const char* name;
    std::function<void(FileFaultsTest&)> run;
};

// The engine's frame against Qt's own reading with its orientation applied.
std::vector<std::uint8_t> QtPixels(const QString& path)
{
    // Auto transform has to be set before read(), which is when the reader applies the Exif
    // orientation.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB888);
    std::vector<std::uint8_t> bytes;
    // Copied row by row because QImage pads each row to a multiple of 4 bytes: 451 RGB pixels take
    // 1353 bytes in a row of 1356. Copying the whole buffer would put padding among the pixels.
    for (int y = 0; y < image.height(); ++y)
        bytes.insert(bytes.end(), image.constScanLine(y), image.constScanLine(y) + image.width() * 3);
    return bytes;
}

// Runs a table of independent cases, each building its own files, opening them and checking either
// the saved output or the refusal. They share one fixture, which lets the costly project be made
// only once.
TEST_F(FileFaultsTest, FilesFromOutsideOpenAndSaveSoundly)
{
    using Proc::IImageMetadata;
    const std::vector<FaultCase> cases = {
        {"a TIFF saved from a photo with an Exif thumbnail is valid",
         [](FileFaultsTest& t) {
             auto core = t.Open(PhotoWithThumbnail(t.dir, "thumb.jpg", 1));
             ASSERT_EQ(t.SaveAs(*core, "thumb.tif"), IPictureCoreIO::SAVE_RESULT_SUCCESS);
             int code = -1;
             const QString report = RunTool("tiffinfo", {t.dir.filePath("thumb.tif")}, &code);
             EXPECT_EQ(code, 0) << report.toStdString();
             // The exit code alone is not relied on: the report's text is searched for complaints
             // as well.
             EXPECT_FALSE(report.contains("Error") || report.contains("MissingRequired")) << report.toStdString();
             EXPECT_EQ(Exiftool({"-s3", "-EXIF:Artist", t.dir.filePath("thumb.tif")}), "Tester");
         }},
        {"the thumbnail of a photo turned at open is turned too",
         [](FileFaultsTest& t) {
             auto core = t.Open(PhotoWithThumbnail(t.dir, "turned.jpg", 6));
             // Orientation 6 is a quarter turn, so the 451 x 300 photo opens 300 wide and 451
             // high. This makes sure the picture was turned before its thumbnail is judged.
             ASSERT_EQ(core->GetImageFrameInfo(-1).height, 451u);
             ASSERT_EQ(t.SaveAs(*core, "turned-saved.jpg"), IPictureCoreIO::SAVE_RESULT_SUCCESS);
             const QString thumb = t.dir.filePath("turned-thumb.jpg");
             // The thumbnail is binary, so it goes from exiftool straight into a file instead of
             // through RunTool, whose result is text.
             QProcess extract;
             extract.setStandardOutputFile(thumb);
             extract.start("exiftool", {"-b", "-ThumbnailImage", t.dir.filePath("turned-saved.jpg")});
             ASSERT_TRUE(extract.waitForFinished(30000));
             const QImage thumbnail(thumb);
             ASSERT_FALSE(thumbnail.isNull());
             EXPECT_GT(thumbnail.height(), thumbnail.width()) << "the thumbnail was kept unturned";
         }},
        {"every orientation entry is normal in saved JPEG, PNG and TIFF",
         [](FileFaultsTest& t) {
             auto core = t.Open(PhotoWithThumbnail(t.dir, "xmp.jpg", 6));
             for (const char* name : {"xmp-saved.jpg", "xmp-saved.png", "xmp-saved.tif"}) {
                 SCOPED_TRACE(name);
                 ASSERT_EQ(t.SaveAs(*core, name), IPictureCoreIO::SAVE_RESULT_SUCCESS);
                 const QString saved = t.dir.filePath(name);
                 // simplified() folds exiftool's column padding and line breaks into single
                 // spaces, giving one comparable line. Both entries have to be present with the
                 // value 1; a file that merely dropped one of them fails.
                 EXPECT_EQ(Exiftool({"-s", "-n", "-XMP-tiff:Orientation", "-IFD0:Orientation", saved})
                               .simplified()
                               .toStdString(),
                           "Orientation : 1 Orientation : 1");
             }
         }},
        {"a truncated JPEG opens marked damaged",
         [](FileFaultsTest& t) {
             const QString whole = SamplePhoto(t.dir, "whole.jpg");
             const QByteArray bytes = ReadAll(whole);
             const QString cut = t.dir.filePath("cut.jpg");
             // The first third keeps the header with the full dimensions but loses picture data,
             // which is why the width is still 451 below.
             WriteAll(cut, bytes.left(bytes.size() / 3));
             auto intact = t.Open(whole, "whole");
             EXPECT_FALSE(intact->GetIO().GetInputCodec().IsDamaged());
             auto damaged = t.Open(cut, "cut");
             EXPECT_TRUE(damaged->GetIO().GetInputCodec().IsDamaged());
             EXPECT_EQ(damaged->GetImageFrameInfo(-1).width, 451u);
             // The mark stays with the session.
             damaged->GetIO().SaveSession();
             // The first core is released before another opens the session "cut", so the mark has
             // to come from what was saved and not from the live object.
             damaged.reset();
             EXPECT_TRUE(t.Open(cut, "cut")->GetIO().GetInputCodec().IsDamaged());
         }},
        {"project states beyond the memory limit are refused before decoding",
         [](FileFaultsTest& t) {
             // One state takes 451 x 300 x 4 = 541,200 bytes, below the limit of 811,800; two
             // already take 1,082,400.
             std::vector<RawEntry> entries = t.ProjectEntries();
             // Each state alone fits (4 bytes a pixel); all of them with a decoding do not.
             t.ExpectRefusedProject("memory", entries, true, 451 * 300 * 6);
         }},
        {"project states are held to the memory an opened image of the same file takes, beside all frames",
         [](FileFaultsTest& t) {
             // A 16-bit PNG decodes at 8 bytes a pixel: 16 at the peak of opening, as an image.
             QImage deep(500, 400, QImage::Format_RGBA64);
             deep.fill(Qt::darkCyan);
             const QString image = t.dir.filePath("deep.png");
             ASSERT_TRUE(deep.save(image));
             const QByteArray png = ReadAll(image);
             std::vector<RawEntry> entries = t.ProjectEntries();
             std::uint64_t states = 0;
             for (RawEntry& entry : entries) {
                 if (entry.name.startsWith("state-")) {
                     // Every state is replaced by the 16-bit picture and counted on the way, so
                     // the sum below holds whether or not the project has an edit.
                     entry = TrueEntry(entry.name, png);
                     ++states;
                 }
             }
             const std::uint64_t pixels = 500 * 400;
             // With two states this is 2 x 200,000 x 4 + 200,000 x 16 = 4,800,000 bytes. The
             // project must be refused 1000 bytes below the sum and open 1000 above it, which pins
             // the engine's estimate from both sides.
             const std::uint64_t needed = states * pixels * 4 + pixels * 16;
             t.ExpectRefusedProject("deep", entries, true, needed - 1000);
             WriteAll(t.dir.filePath("deep-fits.zpp"), RawZip(entries));
             IPictureCore::Initializer init =
                 MakeInitializer(t.dir, t.dir.filePath("deep-fits.zpp").toStdString(), "deep-fits");
             init.memoryLimit = needed + 1000;
             EXPECT_NO_THROW(IPictureCore::Create(init));
         }},
        {"a project state declaring 40000 x 40000 pixels is refused before decoding",
         [](FileFaultsTest& t) {
             std::vector<RawEntry> entries = t.ProjectEntries();
             RawEntry& state = StateEntry(entries);
             // Size and CRC are those of the tiny PNG, so the archive itself is in order and the
             // refusal has to come from the declared dimensions. At 4 bytes a pixel they would
             // need 6.4 GB.
             state = TrueEntry(state.name, PngDeclaring(40000, 40000));
             const QString project = t.dir.filePath("huge.zpp");
             WriteAll(project, RawZip(entries));
             try {
                 t.Open(project, "huge");
                 ADD_FAILURE() << "the project opened";
             } catch (const boost::exception& error) {
                 // The exception's type would not tell this refusal from others, so the attached
                 // code is compared. get_error_info returns null when no code was attached, hence
                 // the check before it is read.
                 const auto* code = boost::get_error_info<TagPictureCoreErrorCode>(error);
                 ASSERT_TRUE(code);
                 EXPECT_EQ(*code, PICTURE_CORE_ERROR_IMAGE_TOO_LARGE);
             }
         }},
        {"a project's selection and stroke masks are refused by the size they declare, before decoding",
         [](FileFaultsTest& t) {
             // Each picture is tried as a selection mask and as a stroke mask. Only one of exactly
             // the state's 451 x 300 is accepted, and the other three must fail with the same
             // message.
             const struct
             {
                 const char* name;
                 QByteArray picture;
                 const char* refusal; // null: the project opens
             } pictures[] = {
                 {"40000 x 40000 grey", PngDeclaring(40000, 40000, 0), "does not fit its state"},
                 {"one row short", GreyPng(451, 299), "does not fit its state"},
                 {"no PNG", "GIF89a", "does not fit its state"},
                 {"the state's size", GreyPng(451, 300), nullptr},
             };
             int index = 0;
             for (const bool stroke : {false, true}) {
                 for (const auto& picture : pictures) {
                     SCOPED_TRACE(std::string(stroke ? "stroke mask, " : "selection mask, ") + picture.name);
                     QString name;
                     std::vector<RawEntry> entries = t.ProjectWithManifest(
                         [&](QJsonObject& manifest) { name = NameGreyPicture(manifest, stroke); });
                     // `name` was filled in by the lambda during ProjectWithManifest, so the
                     // picture can only be added after that call.
                     entries.push_back(TrueEntry(name.toUtf8(), picture.picture));
                     // Eight combinations share the folder, so each gets its own session and
                     // project, grey-0 to grey-7.
                     const std::string session = "grey-" + std::to_string(index++);
                     const QString project = t.dir.filePath(QString::fromStdString(session) + ".zpp");
                     WriteAll(project, RawZip(entries));
                     try {
                         t.Open(project, session);
                         EXPECT_FALSE(picture.refusal) << "the project opened";
                     } catch (const boost::exception& error) {
                         // Reached when the open threw: for the fitting picture that is already
                         // the failure. For the others the message must hold the expected text, so
                         // a refusal for some unrelated reason does not pass.
                         ASSERT_TRUE(picture.refusal) << GetDescription(error);
                         EXPECT_NE(GetDescription(error).find(picture.refusal), std::string::npos)
                             << GetDescription(error);
                     }
                 }
             }
         }},
        {"a FIFO as a session's selection or stroke mask is refused instead of blocking",
         [](FileFaultsTest& t) {
             const QString photo = SamplePhoto(t.dir, "fifo-mask.png");
             for (const bool stroke : {false, true}) {
                 SCOPED_TRACE(stroke ? "stroke mask" : "selection mask");
                 const std::string session = stroke ? "fifo-stroke" : "fifo-mask";
                 QDir folder;
                 {
                     // The session is saved and its core closed before the folder is tampered
                     // with, so the next open has to read the altered files.
                     auto core = t.Open(photo, session);
                     core->GetIO().SaveSession();
                     folder.setPath(QString::fromStdString(core->GetIO().GetSessionFolder().utf8string()));
                 }
                 const QString manifestPath = folder.filePath("manifest.json");
                 QJsonObject manifest = QJsonDocument::fromJson(ReadAll(manifestPath)).object();
                 const QString name = NameGreyPicture(manifest, stroke);
                 WriteAll(manifestPath, QJsonDocument(manifest).toJson());
                 // A FIFO without a writer makes a plain blocking open for reading wait without
                 // end. The manifest now names this path as the mask, so the engine meets it when
                 // it resumes the session.
                 ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(name)).constData(), 0600), 0);
                 // A blocked open returns null instead of throwing, so it fails this expectation
                 // as well as reporting itself.
                 EXPECT_ANY_THROW(t.OpenApart(photo, session));
             }
         }},
        {"a zip64 entry declaring 2^63 bytes cannot hide the project's size",
         [](FileFaultsTest& t) {
             // 2^63 is one more than a signed 64-bit integer can hold, so a total kept in one
             // could turn negative and seem small. The second entry declares 5 GiB for ten bytes
             // of data, and the project must be refused in spite of its neighbour.
             std::vector<RawEntry> entries = t.ProjectEntries();
             entries.push_back({"huge", {}, quint64(1) << 63, 0});
             entries.push_back({"more", "0123456789", quint64(5) << 30, 0});
             t.ExpectRefusedProject("crafted-1", entries);
         }},
        {"a project declaring more than 4 GiB leaves nothing unpacked",
         [](FileFaultsTest& t) {
             // Each size fits in 32 bits, but together they are 8,053,063,680 bytes. A 32-bit sum
             // would wrap to 3,758,096,384 and look like less than 4 GiB.
             std::vector<RawEntry> entries = t.ProjectEntries();
             entries.push_back({"padding-1", "x", 0xF0000000u, 0});
             entries.push_back({"padding-2", "x", 0xF0000000u, 0});
             t.ExpectRefusedProject("crafted-2", entries);
         }},
        {"a project entry declaring more bytes than it holds is refused",
         [](FileFaultsTest& t) {
             std::vector<RawEntry> entries = t.ProjectEntries();
             RawEntry& state = StateEntry(entries);
             // The entry still holds its original bytes, so neither the size nor the CRC now
             // describes them. XOR with a nonzero constant is certain to change the CRC.
             state.declaredSize += 1000;
             state.crc ^= 0x5A5A5A5Au;
             t.ExpectRefusedProject("crafted-3", entries);
         }},
        {"a FIFO as a state file is refused instead of blocking",
         [](FileFaultsTest& t) {
             const QString photo = SamplePhoto(t.dir, "fifo.png");
             QString folder;
             {
                 auto core = t.Open(photo, "fifo");
                 core->GetIO().SaveSession();
                 folder = QString::fromStdString(core->GetIO().GetSessionFolder().utf8string());
             }
             const QStringList states = QDir(folder).entryList({"state-*.png"}, QDir::Files);
             ASSERT_FALSE(states.isEmpty());
             const QString state = QDir(folder).filePath(states.front());
             // mkfifo fails if the path exists, so the real state file has to go first. The FIFO
             // then takes the very name the manifest refers to.
             ASSERT_TRUE(QFile::remove(state));
             ASSERT_EQ(::mkfifo(QFile::encodeName(state).constData(), 0600), 0);
             // Run apart, so that a blocked open fails the case instead of hanging the test.
             auto outcome = std::make_shared<std::promise<bool>>();
             std::future<bool> refused = outcome->get_future();
             std::thread([&t, photo, outcome] {
                 try {
                     t.Open(photo, "fifo");
                     outcome->set_value(false);
                 } catch (...) {
                     outcome->set_value(true);
                 }
             }).detach();
             // Checked before get(), which would wait for as long as the open stays blocked. The
             // future's value is true when the open threw.
             ASSERT_EQ(refused.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the open blocked";
             EXPECT_TRUE(refused.get());
         }},
        {"the memory check counts the decoder's and the working copies' memory",
         [](FileFaultsTest& t) {
             const QString path = t.dir.filePath("large.png");
             QImage large(1000, 1000, QImage::Format_RGB32);
             large.fill(Qt::darkCyan);
             ASSERT_TRUE(large.save(path));
             // Both opens use the same initializer and session, so a refusal at 10 MB must also
             // leave the session fit for the second try. One million pixels at 4 bytes, held three
             // times, come to 12 MB, between the two limits.
             IPictureCore::Initializer init = MakeInitializer(t.dir, path.toStdString(), "large");
             // The decoded picture, its converted copy and the frame: 12 MB.
             init.memoryLimit = 10'000'000;
             EXPECT_THROW(IPictureCore::Create(init), Core::MemoryException);
             init.memoryLimit = 13'000'000;
             EXPECT_NO_THROW(IPictureCore::Create(init));
         }},
    };
    // An ASSERT that fails inside a case leaves only that case's lambda, so the remaining ones
    // still run. The trace adds the case's name to any failure.
    for (const FaultCase& fault : cases) {
        SCOPED_TRACE(fault.name);
        fault.run(*this);
    }
}

TEST_F(FileFaultsTest, JpegOpensAsQtTurnsItInEveryOrientation)
{
    const QString source = SamplePhoto(dir, "oriented.jpg");
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString path = dir.filePath(QStringLiteral("oriented-%1.jpg").arg(orientation));
        // QFile::copy refuses to overwrite, so any earlier file of that name is removed first.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(source, path));
        Exiftool({"-q", "-overwrite_original", "-n", QStringLiteral("-EXIF:Orientation=%1").arg(orientation), path});
        auto core = Open(path, "oriented-" + std::to_string(orientation));
        // Compares every byte, so the engine must match Qt in its decoding as well as in the
        // turning.
        EXPECT_EQ(Pixels(core->GetCurrentImage()), QtPixels(path));
        EXPECT_FALSE(core->GetIO().GetInputCodec().IsDamaged());
        // The codec reports the stored width, 451 in all eight orientations, although orientations
        // 5 to 8 swap the sides of the opened picture.
        EXPECT_EQ(core->GetIO().GetInputCodec().GetWidth(), 451u);
    }
}

// Reads the artist from the open document's metadata settings, not from a file on disk. The text
// is empty when the document has none, which the test of projects without metadata relies on.
std::string Artist(IPictureCore& core)
{
    using Proc::IImageMetadata;
    return core.GetIO()
        .GetMetadataSettings()
        .GetMetadata()
        ->Get(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_ARTIST)
        .GetChildValue(IImageMetadata::TEXT_VALUE);
}

TEST_F(FileFaultsTest, AProjectCarriesItsPhotosMetadataInsideItself)
{
    const QString photo = PhotoWithThumbnail(dir, "authored.jpg", 1);
    const QString project = dir.filePath("authored.zpp");
    {
        auto core = Open(photo, "authored");
        ASSERT_EQ(Artist(*core), "Tester");
        SettingsSave settings = core->GetIO().GetSaveSettings(true);
        settings.SetFileName(project.toStdString());
        settings.SetFileExt("zpp");
        ASSERT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    }
    // The photo is gone: what the project shows and exports comes from the project alone.
    ASSERT_TRUE(QFile::remove(photo));
    // Opened under a session name of its own, so nothing kept by the "authored" session can stand
    // in for what the project should carry.
    auto opened = Open(project, "authored-project");
    EXPECT_EQ(Artist(*opened), "Tester");
    ASSERT_EQ(SaveAs(*opened, "authored-export.jpg"), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    EXPECT_EQ(Exiftool({"-s3", "-EXIF:Artist", dir.filePath("authored-export.jpg")}), "Tester");
}

// The manifest names the document's file; opening a project reads and waits on nothing there,
// whatever it is. Projects written before the metadata travelled inside open without it.
TEST_F(FileFaultsTest, AProjectReadsNothingTheManifestNamesOutsideItsFolder)
{
    const QString outside = PhotoWithThumbnail(dir, "outside.jpg", 1);
    const QString fifo = dir.filePath("named.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath("link.jpg");
    ASSERT_TRUE(QFile::link(outside, link));
    const QString previous = QDir::currentPath();
    // The relative case names "outside.jpg", which exists only under this folder. With the working
    // directory set here the name leads to a real photo, so an engine that followed it would find
    // something to read.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const struct
    {
        const char* name;
        QString file;
    } cases[] = {
        {"a FIFO", fifo},
        {"a device", "/dev/stdin"},
        {"a photo outside", outside},
        {"a relative path", "outside.jpg"},
        {"a symlink", link},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the embedded metadata, the named file is the only other place an artist could
        // come from. The photo outside carries "Tester", so an empty artist shows that it was not
        // read, and a FIFO or device that was waited on shows as a blocked open.
        const std::vector<RawEntry> entries = ProjectWithManifest([&c](QJsonObject& manifest) {
            manifest["file"] = c.file;
            manifest.remove("metadata");
        });
        const QString project = dir.filePath(QStringLiteral("naming-%1.zpp").arg(index++));
        WriteAll(project, RawZip(entries));
        // index was already raised above, so naming-0.zpp is opened in session naming-1. The names
        // stay distinct all the same.
        const auto core = OpenApart(project, "naming-" + std::to_string(index));
        ASSERT_TRUE(core);
        EXPECT_EQ(Artist(*core), "");
        // The document's path is the project that was opened, not the file its manifest names.
        EXPECT_EQ(core->GetIO().GetFilePath().utf8string(), project.toStdString());
    }
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(previous);
}

TEST_F(FileFaultsTest, AProjectUnpacksOnlyTheFilesItsManifestNames)
{
    std::vector<RawEntry> entries = ProjectEntries();
    for (int i = 0; i < 200; ++i)
        entries.push_back(TrueEntry(QStringLiteral("junk-%1.txt").arg(i).toUtf8(), "junk"));
    // Named as the format names states, but by no state of the manifest.
    entries.push_back(TrueEntry("state-999999.png", ReadAll(SamplePhoto(dir, "stray.png"))));
    const QString project = dir.filePath("junk.zpp");
    WriteAll(project, RawZip(entries));
    auto core = Open(project, "junk");
    // ProjectEntries() is asked again because `entries` now holds the junk too; the cached copy
    // still lists just the real files. Both lists are sorted, as the archive's order need not be
    // the folder's.
    QStringList expected;
    for (const RawEntry& entry : ProjectEntries())
        expected.append(QString::fromUtf8(entry.name));
    expected.sort();
    QStringList unpacked = QDir(dir.filePath("junk")).entryList(QDir::Files);
    unpacked.sort();
    EXPECT_EQ(unpacked, expected);
}

// A save killed at each of its steps leaves the old file or the new one, and what it left
// behind goes with the next save of the same file.
TEST_F(FileFaultsTest, AKilledSaveLeavesTheOldOrTheNewFileAndNoLeftover)
{
    const QString source = PhotoWithThumbnail(dir, "kill-source.jpg", 6);
    // The target has a folder to itself, so whatever else appears there was left by a save.
    QDir targets(dir.filePath("targets"));
    ASSERT_TRUE(targets.mkpath("."));
    const QString target = targets.filePath("photo.jpg");
    // PNG bytes under a .jpg name: the old content only has to be recognisable and differ from
    // what a save writes.
    const QByteArray old = ReadAll(SamplePhoto(dir, "old.png"));

    // Runs a save in a child process. A negative step lets it finish and checks its exit code; any
    // other waits until the child reports that it has paused there, then kills it.
    auto save = [&](int pauseAt) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(SAVE_CHILD, {source, target, dir.filePath("child-session"), QString::number(pauseAt)});
        EXPECT_TRUE(child.waitForStarted(10000));
        if (pauseAt < 0) {
            EXPECT_TRUE(child.waitForFinished(30000));
            EXPECT_EQ(child.exitCode(), 0);
            return;
        }
        QByteArray said;
        // The output is gathered across reads because the word may arrive in pieces. The loop also
        // ends when the child closes or stays silent for 30 seconds, and the check after it tells
        // those apart from a real pause.
        while (!said.contains("paused") && child.waitForReadyRead(30000))
            said += child.readAllStandardOutput();
        EXPECT_TRUE(said.contains("paused")) << said.toStdString();
        // On Unix kill() sends SIGKILL, so the child gets no chance to tidy up. Waiting for it to
        // end makes sure the files no longer change when they are examined.
        child.kill();
        child.waitForFinished(10000);
    };
    auto leftovers = [&] {
        // Hidden files are included because a temporary file may have a name starting with a dot,
        // which a plain listing would leave out.
        return targets.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };

    WriteAll(target, old);
    // One undisturbed save gives the reference bytes. Later results are compared with it exactly,
    // so saving the same source twice has to produce identical files.
    save(-1);
    const QByteArray saved = ReadAll(target);
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_NE(saved, old);

    for (int step = 0; step <= 4; ++step) {
        SCOPED_TRACE(step);
        // Each step starts again from the old content; otherwise the finished save of the previous
        // round would make old and new the same.
        WriteAll(target, old);
        save(step);
        const QByteArray now = ReadAll(target);
        EXPECT_TRUE(now == old || now == saved) << "a half file";
        // Between naming the temporary file and renaming it, a kill leaves it behind. Qt names
        // it only when asked (before the sync); where the folder's file system cannot hold an
        // unnamed file, it has a name from its creation.
        if (step == 3) {
            EXPECT_EQ(leftovers().size(), 2) << leftovers().join(' ').toStdString();
        } else if (step == 0 || step == 4) {
            // Before the temporary file exists and after the rename only the target may be there.
            // Steps 1 and 2 are left unchecked, as what they leave depends on whether the file
            // system can hold an unnamed file.
            EXPECT_EQ(leftovers(), QStringList{"photo.jpg"});
        }
        // A complete save after every kill must both write the new file and clear what the killed
        // one left behind.
        save(-1);
        EXPECT_EQ(ReadAll(target), saved);
        EXPECT_EQ(leftovers(), QStringList{"photo.jpg"});
    }
}

} // namespace
