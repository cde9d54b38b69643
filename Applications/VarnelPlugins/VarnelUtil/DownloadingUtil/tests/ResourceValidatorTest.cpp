/*
 * Tests the validation of downloaded files against the checksum lists in the configs folder, and
 * the checksum and UUID helpers beside it. The fixture points the data folder at a temporary
 * directory, and each test writes resource files and, where needed, a models.json list there.
 * ValidateResource answers through Requester::Response, so the tests run the event loop until the
 * expected answers have come. The streaming test compares the process's peak memory before and
 * after a checksum of a large file.
 */
#include "TestFiles.h"

#include <VarnelUtil/DownloadingUtil/ConfigProvider.h>
#include <VarnelUtil/DownloadingUtil/IValidationRequester.h>
#include <VarnelUtil/DownloadingUtil/ResourceValidator.h>

#include <PathTools/PathTools.h>
#include <PictureUtilInt/Checksum.h>
#include <TestSupport/WaitUntil.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <optional>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

class Requester : public IValidationRequester
{
public:
    // Answers are appended rather than overwritten, so a test can tell one answer from two and a
    // missing one from false.
    void Response(bool valid) override { answers.push_back(valid); }
    std::vector<bool> answers;
};

class ResourceValidatorTest : public ::testing::Test
{
protected:
    ResourceValidatorTest()
    {
        // Must be set before the two path lookups below, so that they can resolve inside the
        // temporary directory.
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        configs_ = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
        models_ = QString::fromStdString(PictureUtil::GetDownloadableResourcesPath("models"));
    }

    // Waits on the event loop until every requester has its count of answers.
    static void WaitFor(const std::vector<std::pair<Requester*, std::size_t>>& expected)
    {
        const auto done = [&] {
            // More answers than asked for also end the wait; a test that needs an exact count
            // compares the whole vector afterwards.
            for (const auto& [requester, count] : expected)
                if (requester->answers.size() < count)
                    return false;
            return true;
        };
        // A failed ASSERT returns from this function only, so callers go on after a timeout and
        // must cope with missing answers.
        ASSERT_TRUE(Zantro::Testing::WaitUntil(done));
    }

    // Gives nullopt when no answer came in time; it equals neither true nor false, so a comparison
    // with either one fails.
    std::optional<bool> Check(const QString& path)
    {
        Requester requester;
        ValidateResource(&requester, path);
        WaitFor({{&requester, 1}});
        if (requester.answers.empty())
            return std::nullopt;
        return requester.answers.front();
    }

    // Members are destroyed in reverse order: the validator goes first, then the provider, and the
    // temporary directory is removed last.
    QTemporaryDir data_;
    QString configs_;
    QString models_;
    ConfigProviderManager provider_;
    ResourceValidatorManager validator_;
};

TEST_F(ResourceValidatorTest, FileIsValidOnlyWhenItsListGivesAMatchingChecksum)
{
    const QByteArray good = "model bytes";
    Write(models_ + "/good.onnx", good);
    Write(models_ + "/corrupt.onnx", "changed bytes");
    Write(models_ + "/unlisted.onnx", good);
    Write(models_ + "/lower.onnx", good);
    Write(models_ + "/nohash.onnx", good);
    Write(models_ + "/empty.onnx", "");
    Write(models_ + "/twin.dat", good);
    // List names may leave out the extension: "good" covers good.onnx. For twin.dat the entry with
    // its full name decides, although "twin.onnx" carries the checksum that would match. The
    // lower-case hash is refused, so the comparison is case-sensitive, and an empty file passes
    // when its listed checksum is that of zero bytes.
    Write(configs_ + "/models.json",
          QString(R"({"items": [{"name": "good", "hash": "%1"}, {"name": "corrupt", "hash": "%1"},
                    {"name": "lower", "hash": "%2"}, {"name": "nohash", "hash": ""},
                    {"name": "empty", "hash": "%3"}, {"name": "twin.onnx", "hash": "%1"},
                    {"name": "twin.dat", "hash": "00000000"}]})")
              .arg(Crc(good), Crc(good).toLower(), Crc(""))
              .toUtf8());

    const std::vector<std::pair<QString, bool>> cases = {
        {"good.onnx", true},    {"corrupt.onnx", false}, {"unlisted.onnx", false}, {"lower.onnx", false},
        {"nohash.onnx", false}, {"empty.onnx", true},    {"missing.onnx", false},  {"twin.dat", false},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(Check(models_ + "/" + name), valid) << name.toStdString();
    EXPECT_TRUE(QFile::exists(models_ + "/corrupt.onnx")) << "the validator never removes a file";
}

TEST_F(ResourceValidatorTest, FolderWithoutAnyListFailsClosedAndTheBuiltInListIsTheFallback)
{
    const QByteArray data = "pack";
    Write(models_ + "/pack.bin", data);
    EXPECT_EQ(Check(models_ + "/pack.bin"), false);

    const QString builtIn = data_.filePath("builtin.json");
    Write(builtIn, QString(R"({"items": [{"name": "pack", "hash": "%1"}]})").arg(Crc(data)).toUtf8());
    // The same file was just refused, so this also shows that the earlier false answer does not
    // stick once a list is available.
    SetAdditionalConfigPath("models", "module", builtIn.toStdString());
    EXPECT_EQ(Check(models_ + "/pack.bin"), true);
}

TEST_F(ResourceValidatorTest, WaitingRequestersShareOneCheckAndWithdrawnOnesGetNoAnswer)
{
    Write(models_ + "/a.onnx", "a");
    Requester first, second, withdrawn;
    const QString path = models_ + "/a.onnx";
    ValidateResource(&first, path);
    ValidateResource(&withdrawn, path);
    ValidateResource(&second, path);
    // The copy has another address than the registered object, so the withdrawal only works if
    // requesters are not matched by pointer alone.
    const Requester copy = withdrawn;
    UnRegisterValidateResource(const_cast<Requester*>(&copy), path);
    WaitFor({{&first, 1}, {&second, 1}});
    // Gives an answer wrongly queued for the withdrawn requester a chance to arrive before the
    // check that it has none.
    QCoreApplication::processEvents();
    EXPECT_EQ(first.answers, std::vector<bool>{false});
    EXPECT_EQ(second.answers, std::vector<bool>{false});
    EXPECT_TRUE(withdrawn.answers.empty()) << "a copy withdraws the registration of its original";
}

TEST_F(ResourceValidatorTest, AnItemThatIsNotAnObjectCostsOnlyItself)
{
    const QByteArray good = "model bytes";
    Write(models_ + "/good.onnx", good);
    Write(configs_ + "/models.json",
          QString(R"({"items": [7, "text", [], {"name": "good", "hash": "%1"}]})").arg(Crc(good)).toUtf8());
    EXPECT_EQ(Check(models_ + "/good.onnx"), true);
}

// The peak resident size in KiB since the last reset.
long PeakResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:   5120 kB" loses its six-character label and the padding, and the
    // first word left, 5120, is the result.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

TEST(ResourceCrcTest, ChecksumIsStreamedThroughABoundedBuffer)
{
    QTemporaryDir dir;
    // The 17 bytes beyond 3 MiB make the last read a partial one for any buffer of a usual
    // power-of-two size.
    QByteArray random(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    // The unsigned product wraps by definition, so the bytes look random but are the same on every
    // run; i = 1 gives 0xBB.
    for (int i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 2654435761u) >> 13);
    Write(dir.filePath("random.bin"), random);
    EXPECT_EQ(CalculateFileCrc(dir.filePath("random.bin")), Crc(random));
    EXPECT_EQ(CalculateFileCrc(dir.filePath("missing.bin")), QString());

    // A large sparse file: reading it whole would raise the peak by its size.
    constexpr qint64 LARGE = 384LL * 1024 * 1024;
    QFile large(dir.filePath("large.bin"));
    // Growing the file by resize writes no data; the whole range reads back as zeros.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(LARGE));
    large.close();
    // On Linux, writing 5 to this file resets the peak resident size to the current one.
    QFile clear("/proc/self/clear_refs");
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        GTEST_SKIP() << "the peak resident size cannot be reset here";
    // QFile buffers the byte, so closing hands it to the kernel before the first reading is taken.
    clear.close();
    const long before = PeakResidentKiB();
    const QString crc = CalculateFileCrc(large.fileName());
    const long grown = PeakResidentKiB() - before;
    const QByteArray zeros(1 << 20, '\0');
    uLong expected = ::crc32(0L, Z_NULL, 0);
    // LARGE is a whole multiple of the 1 MiB block, so 384 rounds cover exactly the file's length.
    for (qint64 done = 0; done < LARGE; done += zeros.size())
        expected =
            ::crc32(expected, reinterpret_cast<const Bytef*>(zeros.constData()), static_cast<uInt>(zeros.size()));
    EXPECT_EQ(crc, QString("%1").arg(static_cast<quint32>(expected), 8, 16, QChar('0')).toUpper());
    // Reading the file whole would add about 393216 KiB, far above this limit of 65536.
    EXPECT_LT(grown, 64 * 1024) << "KiB";
}

TEST(ResourceValidatorUuidTest, UuidsAreBareAndDistinct)
{
    const QString a = GenerateUuid();
    const QString b = GenerateUuid();
    // 32 hexadecimal digits and four hyphens; braces would make it 38.
    EXPECT_EQ(a.size(), 36);
    EXPECT_FALSE(a.contains('{') || a.contains('}'));
    EXPECT_NE(a, b);
}

} // namespace
