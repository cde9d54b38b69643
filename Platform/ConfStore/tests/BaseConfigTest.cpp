/*
 * Exercises BaseConfig with real files: both document forms, bad content, missing files, path
 * lookup and the round trip through Fill. Tests write a document into a temporary folder, parse it
 * with an ItemsReader and compare the pairs and calls it recorded. The bad inputs run twice, once
 * expecting an exception that carries the path and once expecting false.
 */
#include "ItemsReader.h"

#include <ConfStore/BaseConfig.h>
#include <ConfStore/ConfigException.h>

#include <QFile>
#include <QTemporaryDir>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

using Zantro::ConfStore::BaseConfig;

namespace {

class BaseConfigTest : public ::testing::Test
{
protected:
    // Returns the full path, which Parse takes as it stands. The QFile closes when it leaves
    // scope, so the content is on disk before a reader opens it. EXPECT is used because ASSERT
    // cannot return from a function with a result.
    std::string Write(const std::string& name, const std::string& content)
    {
        const QString path = dir_.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path.toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(BaseConfigTest, ReadsTheConfigNodeOrTheTopLevelObject)
{
    const std::pair<const char*, const char*> documents[] = {
        {"wrapped", R"({"config": {"schemaVersion": 0, "items": [{"name": "a", "count": 2}]}})"},
        {"bare", R"({"items": [{"name": "a", "count": 2}]})"},
    };
    for (const auto& [name, content] : documents) {
        SCOPED_TRACE(name);
        // A fresh reader for each document, because ItemsReader appends to its list.
        ItemsReader reader;
        EXPECT_TRUE(BaseConfig().Parse(reader, "", Write(name, content), true));
        EXPECT_EQ(reader.calls, 1);
        EXPECT_EQ(reader.items, (std::vector<std::pair<std::string, int>>{{"a", 2}}));
    }
}

// The name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores. The content ends at its first zero byte, as it is turned into a std::string from a
// plain pointer.
struct BadInput
{
    const char* name;
    const char* content;
};

// GoogleTest finds this through the argument's namespace and prints the name; otherwise it would
// dump the bytes of the struct.
void PrintTo(const BadInput& input, std::ostream* os)
{
    *os << input.name;
}

class BadConfig : public BaseConfigTest, public ::testing::WithParamInterface<BadInput>
{};

TEST_P(BadConfig, ThrowsWithTheFileWhenAsked)
{
    const std::string path = Write("bad.json", GetParam().content);
    ItemsReader reader;
    try {
        BaseConfig().Parse(reader, "", path, true);
        // FAIL returns from the test, so reaching it means that Parse did not throw.
        FAIL() << "no exception";
    } catch (const Zantro::JsonException& e) {
        EXPECT_FALSE(Zantro::GetDescription(e).empty());
        // The tag has two sources: ConfigException sets it itself, as for "Blank", while for
        // "MissingItems" the reader throws a plain JsonException and Parse adds the path.
        const std::string* file = boost::get_error_info<Zantro::TagFilename>(e);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(*file, path);
    }
}

TEST_P(BadConfig, ReportsFalseOtherwise)
{
    ItemsReader reader;
    EXPECT_FALSE(BaseConfig().Parse(reader, "", Write("bad.json", GetParam().content), false));
}

// The inputs fail at different stages: "Empty" and "Blank" before parsing, "ConfigNotAnObject" at
// the check of the "config" node, "MissingItems" and "WrongValueType" while the reader runs.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadConfig,
    ::testing::Values(BadInput{"Empty", ""}, BadInput{"Blank", "  \n"}, BadInput{"NotJson", "items = 3"},
                      BadInput{"Truncated", R"({"config": {"items": [)"}, BadInput{"TopLevelArray", "[1, 2]"},
                      BadInput{"TopLevelString", R"("config")"}, BadInput{"ConfigNotAnObject", R"({"config": 5})"},
                      BadInput{"ConfigIsAList", R"({"config": [{"items": []}]})"},
                      BadInput{"MissingItems", R"({"config": {"schemaVersion": 0}})"},
                      BadInput{"ItemsNotAList", R"({"config": {"items": {"name": "a"}}})"},
                      BadInput{"ItemNotAnObject", R"({"items": ["a"]})"},
                      BadInput{"WrongValueType", R"({"items": [{"name": "a", "count": "many"}]})"},
                      BadInput{"Binary", "\xff\xfe\x01\x02"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseConfigTest, AMissingFileIsReportedNotThrown)
{
    ItemsReader reader;
    for (const bool throwOnError : {true, false}) {
        // Even throwOnError does not turn a missing file into an exception. The second call looks
        // for ":/NoSuchModule/configs/absent.json", so a missing resource is covered as well.
        EXPECT_FALSE(BaseConfig().Parse(reader, "", dir_.filePath("absent.json").toStdString(), throwOnError));
        EXPECT_FALSE(BaseConfig().Parse(reader, "NoSuchModule", "absent.json", throwOnError));
    }
    EXPECT_EQ(reader.calls, 0);
}

TEST_F(BaseConfigTest, FindsAModulesShippedFile)
{
    EXPECT_EQ(BaseConfig::Locate("TestModule", "Shipped-utf8-photo.json"),
              ":/TestModule/configs/Shipped-utf8-photo.json");
    ItemsReader reader;
    // This reads a Qt resource, so the test program must have that file built in, with one item
    // "shipped" of count 1.
    EXPECT_TRUE(BaseConfig().Parse(reader, "TestModule", "Shipped-utf8-photo.json", true));
    EXPECT_EQ(reader.items, (std::vector<std::pair<std::string, int>>{{"shipped", 1}}));
}

TEST_F(BaseConfigTest, AnAbsolutePathWinsOverTheModule)
{
    const std::string path = Write("User.json", R"({"items": [{"name": "user", "count": 3}]})");
    // Without the check for absolute paths this would become a resource path below
    // ":/Common/configs/".
    EXPECT_EQ(BaseConfig::Locate("Common", path), QString::fromStdString(path));
    ItemsReader reader;
    EXPECT_TRUE(BaseConfig().Parse(reader, "Common", path, true));
    EXPECT_EQ(reader.items.at(0).first, "user");
}

TEST_F(BaseConfigTest, ResourcePathNamesTheModuleFolder)
{
    EXPECT_EQ(BaseConfig::ResourcePath("VarnelUtil", "Roboto.ttf", "Fonts"), ":/VarnelUtil/Fonts/Roboto.ttf");
}

TEST_F(BaseConfigTest, FillWritesWhatParseReadsBack)
{
    ItemsReader written;
    // The negative count and the non-ASCII name check that sign and UTF-8 text survive the round
    // trip.
    written.items = {{"first", 1}, {"Second", -2}, {"Grüße", 3}};
    const std::string path = dir_.filePath("Saved.json").toStdString();
    ASSERT_TRUE(BaseConfig::Fill(written, path));

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Looks at the raw bytes because Parse also accepts the bare form, so reading back alone would
    // not show that Fill wrote the version.
    EXPECT_TRUE(file.readAll().contains("\"schemaVersion\""));

    ItemsReader read;
    EXPECT_TRUE(BaseConfig().Parse(read, "", path, true));
    EXPECT_EQ(read.items, written.items);
}

TEST_F(BaseConfigTest, FillIntoAMissingFolderFails)
{
    ItemsReader written;
    // Fill leaves creating folders to its caller, as PresetConfig::SavePresetsInfo does with
    // mkpath.
    EXPECT_FALSE(BaseConfig::Fill(written, dir_.filePath("no/such/folder/file.json").toStdString()));
}

} // namespace
