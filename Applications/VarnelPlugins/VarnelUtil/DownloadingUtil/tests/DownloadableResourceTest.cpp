/*
 * Drives DownloadableResource through download, unpacking, checksum check and installation, with a
 * loopback server as the network and a temporary folder for the data. Zip and DeclaringMore build
 * sound and damaged archives, List writes the checksum the validator will look up, and Run starts
 * a resource and waits until it reports an end. The provider and the validator live in the
 * fixture, because lists and checks go through their shared state. Tests then compare the final
 * state, the local file and the number of requests the server saw.
 */
#include "LoopbackServer.h"
#include "TestFiles.h"

#include <VarnelUtil/DownloadingUtil/ConfigProvider.h>
#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>
#include <VarnelUtil/DownloadingUtil/ResourceValidator.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <NeuralModel/NeuralModel.h>
#include <PathTools/PathTools.h>
#include <TestSupport/LogCapture.h>
#include <TestSupport/WaitUntil.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;
using Zantro::Testing::LogCapture;
using Zantro::Testing::WaitUntil;

namespace {

// Packs content as the single entry of an archive in memory. Method 0 keeps the bytes as they are,
// which lets a test alter them inside the archive; 8 deflates them. The entry's name climbs out of
// a folder, yet tests expect the resource's own name on disk.
QByteArray Zip(const QByteArray& content, bool stored = false)
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    QuaZipFile entry(&zip);
    EXPECT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo("ignored/../name.bin"), nullptr, 0, stored ? 0 : 8));
    entry.write(content);
    entry.close();
    zip.close();
    return buffer.data();
}

// The archive with its entry declaring `extra` bytes more than it holds, under a CRC of other
// bytes: an unpacker that stops where the data ends never reaches minizip's own CRC check.
QByteArray DeclaringMore(QByteArray zip, quint32 extra)
{
    // Numbers in a ZIP header are little-endian, so they are read and written back through the
    // conversion, whatever the host's order.
    auto patch = [&zip](int at, quint32 change, bool add) {
        const quint32 value = qFromLittleEndian<quint32>(zip.constData() + at);
        qToLittleEndian<quint32>(add ? value + change : value ^ change, zip.data() + at);
    };
    // One entry means one local header and one central one. Both carry the checksum and the
    // unpacked size, and both are changed alike, so they still agree with each other. With a
    // content of 10 bytes and an extra of 1000, each declares 1010.
    const int local = zip.indexOf("PK\x03\x04");
    const int central = zip.indexOf("PK\x01\x02");
    patch(local + 14, 0x5A5A5A5Au, false);
    patch(local + 22, extra, true);
    patch(central + 16, 0x5A5A5A5Au, false);
    patch(central + 24, extra, true);
    return zip;
}

class DownloadableResourceTest : public ::testing::Test
{
protected:
    DownloadableResourceTest()
    {
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        ApplicationServices services;
        services.url = [this](int) {
            return server_.Url("/").toString() + "%1/%2.%3";
        };
        ApplicationServices::Set(services);
        models_ = QString::fromStdString(PictureUtil::GetDownloadableResourcesPath("models"));
        configs_ = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
    }
    ~DownloadableResourceTest() override { ApplicationServices::Set({}); }

    void List(const QString& name, const QByteArray& content)
    {
        // Replaces the whole list, so one file at a time is listed. The checksum is that of the
        // unpacked content, not of the archive.
        Write(configs_ + "/models.json",
              QString(R"({"items": [{"name": "%1", "hash": "%2"}]})").arg(name, Crc(content)).toUtf8());
    }

    // Runs the resource to Downloaded, Failed or NotAvailable.
    DownloadInfo Run(DownloadableResource& resource, bool force)
    {
        bool done = false;
        // Set before the start, so that an end reported from within StartDownload is seen too.
        resource.SetDownloadHandler([&](bool, const IDownloadableResourceInfo&) { done = true; });
        resource.StartDownload(force);
        EXPECT_TRUE(WaitUntil([&] { return done; }));
        return resource.GetDownloadInfo();
    }

    QTemporaryDir data_;
    LoopbackServer server_;
    QString models_;
    QString configs_;
    // Members are destroyed in reverse order, so the validator and the provider go before the
    // server and the data folder.
    ConfigProviderManager provider_;
    ResourceValidatorManager validator_;
};

TEST_F(DownloadableResourceTest, InitNamesTheAddressAndTheUnpackedLocalFile)
{
    // The flag chooses the local name: true drops the .zip that the server's address keeps.
    DownloadableItem item{"model", "onnx.zip", "models"};
    EXPECT_EQ(item.ToString(true), "models/model.onnx");
    EXPECT_EQ(item.ToString(false), "models/model.onnx.zip");

    const QByteArray model = "weights";
    server_.Serve("/models/model.onnx.zip", {200, Zip(model)});
    List("model.onnx", model);
    DownloadableResource resource;
    resource.Init(item);
    EXPECT_TRUE(resource.GetFilePath().isEmpty());
    const DownloadInfo info = Run(resource, true);
    EXPECT_EQ(info.state, Downloaded);
    EXPECT_EQ(info.progress, 100);
    EXPECT_EQ(resource.GetFilePath(), models_ + "/model.onnx");
    EXPECT_EQ(Read(resource.GetFilePath()), model);
    EXPECT_EQ(resource.GetFolderPath(), models_);
}

TEST_F(DownloadableResourceTest, BadDownloadsFailAndKeepTheWorkingFile)
{
    const QByteArray working = "working model";
    const QByteArray good = "good model";
    // The list vouches for other content than the file in place, so an unforced start finds that
    // file invalid and goes to the server.
    List("model.onnx", good);
    // Stored and of equal length, the text can be swapped without moving anything, while the
    // recorded CRC still belongs to the old text.
    QByteArray badCrc = Zip(good, true);
    badCrc.replace("good model", "evil model");

    const std::vector<std::pair<QString, LoopbackServer::Reply>> cases = {
        {"404", {404, "no"}},
        {"truncated", {200, Zip(good), 5000}},
        {"bad crc", {200, badCrc}},
        {"declares more than it holds", {200, DeclaringMore(Zip(good), 1000)}},
        {"wrong checksum", {200, Zip("other model")}},
        {"not a zip", {200, "plain bytes"}},
    };
    for (const auto& [label, reply] : cases) {
        // Written afresh, so that one case cannot spoil or hide the outcome of the next.
        Write(models_ + "/model.onnx", working);
        server_.Serve("/models/model.onnx.zip", reply);
        DownloadableResource resource;
        resource.Init("model", "onnx.zip", "models");
        EXPECT_EQ(Run(resource, false).state, Failed) << label.toStdString();
        EXPECT_EQ(Read(models_ + "/model.onnx"), working) << label.toStdString();
        EXPECT_FALSE(QFile::exists(models_ + "/model.onnx.part")) << label.toStdString();
    }
}

// Where the resources folder cannot be made (a file stands in its place), the verified download
// is used where it was unpacked, and stays there.
TEST_F(DownloadableResourceTest, ADownloadTheResourcesFolderCannotTakeIsUsedWhereItLies)
{
    const QByteArray model = "weights";
    server_.Serve("/models/model.onnx.zip", {200, Zip(model)});
    List("model.onnx", model);
    // A file can only take the folder's place once the folder is gone.
    QDir(models_).removeRecursively();
    Write(models_, "not a folder");
    DownloadableResource resource;
    resource.Init("model", "onnx.zip", "models");
    const DownloadInfo info = Run(resource, true);
    EXPECT_EQ(info.state, Downloaded);
    EXPECT_EQ(info.progress, 100);
    const QString path = resource.GetFilePath();
    EXPECT_FALSE(path.startsWith(models_ + "/")) << path.toStdString();
    EXPECT_EQ(Read(path), model);
    // Pending events run first, so that a cleanup that was only queued would show in the next
    // check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(path)) << "the folder it lies in is kept";
}

TEST_F(DownloadableResourceTest, ValidLocalFileIsUsedWithoutTheNetwork)
{
    const QByteArray model = "model";
    Write(models_ + "/model.onnx", model);
    List("model.onnx", model);
    DownloadableResource resource;
    resource.Init("model", "onnx.zip", "models");
    EXPECT_EQ(Run(resource, false).state, Downloaded);
    EXPECT_EQ(server_.Requests(), 0);

    // UpdateStatus looks at the disk again: the state falls back to NotDownloaded and the path is
    // emptied.
    QFile::remove(models_ + "/model.onnx");
    resource.UpdateStatus();
    EXPECT_EQ(resource.GetDownloadInfo().state, NotDownloaded);
    EXPECT_TRUE(resource.GetFilePath().isEmpty());
}

TEST_F(DownloadableResourceTest, ForcedCatalogueKeepsItsLastCopyWhenOffline)
{
    // Nothing is served for the catalogue yet, so the forced request brings nothing and the copy
    // on disk still counts as Downloaded. Once the server has one, the same forced start replaces
    // that copy.
    Write(configs_ + "/list.json", R"({"items": []})");
    DownloadableResource catalogue;
    catalogue.Init("list", "json", "configs");
    EXPECT_EQ(Run(catalogue, true).state, Downloaded);
    EXPECT_EQ(server_.Requests(), 1);

    server_.Serve("/configs/list.json", {200, R"({"items": [{"name": "a"}]})"});
    EXPECT_EQ(Run(catalogue, true).state, Downloaded);
    EXPECT_EQ(Read(configs_ + "/list.json"), R"({"items": [{"name": "a"}]})");
}

TEST_F(DownloadableResourceTest, WithoutAnAddressNothingIsRequestedAndAMissingFileIsNotAvailable)
{
    ApplicationServices::Set({});
    const QByteArray model = "model";
    struct Case
    {
        const char* label;
        bool localFile;
        bool listed;
        bool force;
        DownloadState state;
    };
    const Case cases[] = {
        {"no file", false, false, false, NotAvailable},
        {"no file, forced", false, false, true, NotAvailable},
        {"a file the list does not vouch for", true, false, false, NotAvailable},
        {"a file, forced: nothing could replace it", true, false, true, Downloaded},
        // Last: the validator keeps the checksums it has read.
        {"a listed file", true, true, false, Downloaded},
    };
    for (const Case& c : cases) {
        QFile::remove(models_ + "/model.onnx");
        QFile::remove(configs_ + "/models.json");
        if (c.localFile)
            Write(models_ + "/model.onnx", model);
        if (c.listed)
            List("model.onnx", model);
        const LogCapture log;
        DownloadableResource resource;
        resource.Init("model", "onnx.zip", "models");
        // Starts as the opposite of what is expected, so a handler that is never called fails the
        // test.
        bool success = !(c.state == Downloaded);
        resource.SetDownloadHandler([&](bool ok, const IDownloadableResourceInfo&) { success = ok; });
        bool done = false;
        // Counts on the order of DownloadState: a finished state ranks at or above Downloaded.
        resource.SetStatusCallback([&](const DownloadInfo& info) { done = info.state >= Downloaded; });
        resource.StartDownload(c.force);
        ASSERT_TRUE(WaitUntil([&] { return done; })) << c.label;
        EXPECT_EQ(resource.GetDownloadInfo().state, c.state) << c.label;
        EXPECT_EQ(success, c.state == Downloaded) << c.label;
        // front() is reached only on failure, when there is an error to show; the message is not
        // evaluated otherwise.
        EXPECT_TRUE(log.Errors().empty()) << c.label << ": " << log.Errors().front();
        // For a file that no list covers the validator itself logs a warning, so silence is asked
        // for only where there is no file.
        if (!c.localFile) {
            EXPECT_TRUE(log.Lines(google::GLOG_WARNING).empty()) << c.label;
        }
    }
    EXPECT_EQ(server_.Requests(), 0);
}

TEST_F(DownloadableResourceTest, TinyModelPackFromTheServerIsUnpackedVerifiedAndRuns)
{
    QFile source(PACK_MODEL);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray model = source.readAll();
    server_.Serve("/libraries/ImageQualityAssessment.dat.zip", {200, Zip(model)});
    // List writes models.json, so the list for the libraries folder is written here.
    Write(configs_ + "/libraries.json",
          QString(R"({"items": [{"name": "ImageQualityAssessment.dat", "hash": "%1"}]})").arg(Crc(model)).toUtf8());
    DownloadableResource resource;
    resource.Init("ImageQualityAssessment", "dat.zip", "libraries");
    ASSERT_EQ(Run(resource, false).state, Downloaded);
    EXPECT_EQ(server_.Requests(), 1);
    const QString libraries = QString::fromStdString(
        PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES));
    EXPECT_EQ(resource.GetFilePath(), libraries + "/ImageQualityAssessment.dat");

    // The unpacked file is the network: its constant score comes back.
    const Neural::NeuralModel network(resource.GetFilePath().toStdString(), 3, 224, 224, false,
                                      Neural::NeuralModel::FRAMEWORK_DEFAULT);
    // 224 x 224 pixels of 3 bytes are 150528 bytes, in rows of 672. The expected 0.5 is exact in a
    // float, so it may be compared for equality.
    const std::vector<std::uint8_t> patch(224 * 224 * 3, 128);
    const auto outputs = network.Predict(patch.data(), 224 * 3, {});
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0], std::vector<float>{0.5f});

    // A second start finds the verified file and asks nothing.
    DownloadableResource again;
    again.Init("ImageQualityAssessment", "dat.zip", "libraries");
    EXPECT_EQ(Run(again, false).state, Downloaded);
    EXPECT_EQ(server_.Requests(), 1);
}

TEST_F(DownloadableResourceTest, UnsafeNamesAreNeverFetched)
{
    // A name and a folder that climb upwards, an extension with a separator, and an empty name:
    // each fails without a request, even when forced.
    const std::vector<std::array<QString, 3>> cases = {
        {"../../evil", "onnx", "models"}, {"model", "onnx", "../.."}, {"model", "a/b", "models"}, {"", "onnx", "m"}};
    for (const auto& [name, extension, folder] : cases) {
        DownloadableResource resource;
        resource.Init(name, extension, folder);
        EXPECT_EQ(Run(resource, true).state, Failed) << name.toStdString() << folder.toStdString();
    }
    EXPECT_EQ(server_.Requests(), 0);
}

TEST_F(DownloadableResourceTest, DestroyedWhileUnpackingWaitsForItsWorker)
{
    // 4194304 equal bytes travel as a small archive but still have to be unpacked in full, which
    // gives the test a moment to catch the worker busy.
    const QByteArray model(4 << 20, 'm');
    server_.Serve("/models/big.bin.zip", {200, Zip(model)});
    List("big.bin", model);
    auto resource = std::make_unique<DownloadableResource>();
    resource->Init("big", "bin.zip", "models");
    bool unpacking = false;
    // Progress 100 while still Downloading marks the stage after the transfer.
    resource->SetStatusCallback(
        [&](const DownloadInfo& info) { unpacking = info.state == Downloading && info.progress == 100; });
    resource->StartDownload(true);
    ASSERT_TRUE(WaitUntil([&] { return unpacking; }));
    resource.reset();
    // Whatever was queued before the destruction is handled now and must not reach the deleted
    // resource.
    QCoreApplication::processEvents();
}

} // namespace
