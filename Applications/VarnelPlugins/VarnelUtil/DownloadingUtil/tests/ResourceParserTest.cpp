/*
 * Checks that ResourceParser hands the "items" list of a JSON config to a callback, that a
 * document without a readable list is refused, and which names IsPlainResourceName accepts. The
 * parsing tests write JSON to a temporary file, let ConfStore::BaseConfig parse it with the
 * parser, and compare the names the callback collected with the expected ones. The last argument
 * of Parse chooses how a failure shows: false gives a false return, true a JsonException.
 */
#include <VarnelUtil/DownloadingUtil/ResourceParser.h>

#include <ConfStore/BaseConfig.h>
#include <PictureUtilInt/ISerializer.h>

#include <CoreIface/JsonException.h>

#include <boost/exception/get_error_info.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

struct ParseCase
{
    const char* json;
    bool parses;
    // An item without a name counts as an empty string, so {"a", "", "b"} stands for three items
    // whose second has only a hash.
    std::vector<std::string> names;
};

TEST(ResourceParserTest, ReadsTheItemsOfAListOrRefusesIt)
{
    const std::vector<ParseCase> cases = {
        {R"({"items": []})", true, {}},
        {R"({"items": [{"name": "a", "hash": "0000000A"}, {"hash": "1"}, {"name": "b", "x": 1}]})",
         true,
         {"a", "", "b"}},
        {R"({"other": 1, "items": [{"name": "c"}]})", true, {"c"}},
        {R"({})", false, {}},
        {R"({"other": {"items": []}})", false, {}},
        {R"(not json)", false, {}},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath("list.json");
        QFile file(path);
        // All cases share one path, so the text of the previous case must be dropped or a shorter
        // JSON would keep its tail.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.json);
        file.close();

        int calls = 0;
        std::vector<std::string> names;
        ResourceParser parser([&](const PictureUtil::ConstSerializerCollectionPtr& items) {
            ++calls;
            for (std::size_t i = 0; i < items->GetCount(); ++i)
                names.push_back(items->GetItem(i)->GetString("name", {}));
        });
        const bool parsed = ConfStore::BaseConfig().Parse(parser, {}, path.toStdString(), false);
        EXPECT_EQ(parsed, c.parses) << c.json;
        // A refused document must not reach the callback at all, while an empty list still reaches
        // it once.
        EXPECT_EQ(calls, c.parses ? 1 : 0) << c.json;
        EXPECT_EQ(names, c.names) << c.json;
    }
}

// An item whose fields cannot be read as the visitor reads them costs that item only.
TEST(ResourceParserTest, AnItemWithAFieldOfTheWrongKindIsSkippedAlone)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("list.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The three middle items fail in different ways: a list as name, a bare number instead of an
    // object, and an object as name.
    file.write(R"({"items": [{"name": "a"}, {"name": ["x"]}, 7, {"name": {"y": 1}}, {"name": "b"}]})");
    file.close();
    std::vector<std::string> names;
    ResourceParser parser([&](const PictureUtil::ConstSerializerCollectionPtr& items) {
        ForEachResourceItem(items,
                            [&](const PictureUtil::ISerializer& item) { names.push_back(item.GetString("name", {})); });
    });
    EXPECT_TRUE(ConfStore::BaseConfig().Parse(parser, {}, file.fileName().toStdString(), false));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

TEST(ResourceParserTest, MissingItemsThrowsTheParseError)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("list.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{}");
    file.close();
    ResourceParser parser([](const PictureUtil::ConstSerializerCollectionPtr&) { FAIL(); });
    try {
        ConfStore::BaseConfig().Parse(parser, {}, file.fileName().toStdString(), true);
        FAIL() << "no exception";
    } catch (const JsonException& e) {
        // get_error_info returns null when the exception lacks the tag, so this must come before
        // the dereference.
        ASSERT_TRUE(boost::get_error_info<TagParseError>(e));
        EXPECT_EQ(*boost::get_error_info<TagParseError>(e), "Not all required nodes are found in config");
    }
}

TEST(ResourceParserTest, OnlyPlainNamesBecomePathsOrAddresses)
{
    // Dots may stand inside a name but not alone or doubled: "Face_Model-2.onnx" passes, "a..b"
    // does not.
    const std::vector<std::pair<QString, bool>> cases = {
        {"model", true},
        {"Face_Model-2.onnx", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {"/etc/passwd", false},
        {"a..b", false},
        {"na me", false},
        {"n%2Fa", false},
        {"é", false},
        {"a?b", false},
        {"configs", true},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(IsPlainResourceName(name), plain) << name.toStdString();
}

} // namespace
