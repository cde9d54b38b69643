/*
 * Tests the string, memory and file streams and the temporary file names. ReadAll drains an input
 * through a tiny buffer, so the tests cover many partial reads rather than one large one.
 */
#include <ZantroIO/DataStreams.h>

#include <CoreIface/Exception.h>
#include <PathTools/PathTools.h>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <fstream>
#include <set>

using namespace Zantro;
using namespace Zantro::Core;

namespace {

std::string ReadAll(const DataInputPtr& input)
{
    std::string text;
    // Three bytes make 18 bytes of text arrive in six full reads before the 0 that ends the loop;
    // the 8-byte file ends with a short read of 2.
    char buffer[3];
    while (const std::size_t count = input->Read(buffer, sizeof buffer))
        text.append(buffer, count);
    return text;
}

} // namespace

TEST(DataStreamsTest, StringOutputAppendsToItsTarget)
{
    std::string target = "head:";
    DataOutputPtr output = DataOutputString::Create(target);
    output->Write("abc", 3);
    output->Write("\0z", 2);
    EXPECT_EQ(target, std::string("head:abc\0z", 10));
    // Five bytes of "head:" that were there before, then 3 and 2 written ones.
    EXPECT_EQ(output->GetSize(), 10u);
    EXPECT_EQ(output->GetStatus(), 0);
}

TEST(DataStreamsTest, InputsReadTheirBytesInOrder)
{
    // The length is given because the text contains a zero byte, where a plain C string would
    // stop.
    const std::string text("line one\nline \0two", 18);
    const DataInputPtr inputs[] = {DataInputString::Create(text), DataInputMemory::Create(text.data(), text.size())};
    for (const DataInputPtr& input : inputs) {
        EXPECT_EQ(input->GetSize(), text.size());
        EXPECT_EQ(ReadAll(input), text);
        EXPECT_TRUE(input->IsEnd());
    }
}

TEST(DataStreamsTest, FileInputReadsAFileAndRefusesAMissingOne)
{
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/Settings.JSON").toStdString();
    // The temporary stream closes at the end of this statement, so the content is on file before
    // the input opens it.
    std::ofstream(path, std::ios::binary) << "{\"a\": 1}";
    DataInputPtr input = DataInputFile::Create(ioPath(path));
    EXPECT_EQ(input->GetPath().utf8string(), path);
    EXPECT_EQ(ReadAll(input), "{\"a\": 1}");
    // Names are case-sensitive: the lower-case twin does not exist.
    EXPECT_THROW(DataInputFile::Create(ioPath((folder.path() + "/settings.json").toStdString())), Exception);
}

TEST(DataStreamsTest, TempFileNamesAreFreshAndPrivate)
{
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i) {
        const std::string name = GenerateTempFileName();
        EXPECT_EQ(QFileInfo(QString::fromStdString(name)).absolutePath().toStdString(),
                  PictureUtil::GetPrivateTempPath());
        // The function just makes up a name, so nothing may exist there yet.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(name)));
        names.insert(name);
    }
    // A set drops duplicates, so 100 entries mean that no name came twice.
    EXPECT_EQ(names.size(), 100u);
}
