/*
 * Checks how SimplePropertyConfig walks the items of a JSON file and passes each one to a
 * callback. The fixture writes the content into a temporary directory that goes away with the
 * fixture. Parse is expected to return true after a walk, to return false without a single
 * callback when the file is missing, and to throw ConfigException for content it cannot use.
 */
#include <ConfStore/ConfigException.h>
#include <ConfStore/SimplePropertyConfig.h>

#include <CoreIface/Property.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Zantro::ConfStore::ConfigException;
using Zantro::ConfStore::SimplePropertyConfig;

namespace {

class SimplePropertyConfigTest : public ::testing::Test
{
protected:
    // Truncating lets one test reuse the same path for several contents. QFile closes, and so
    // flushes, on leaving this function, before the caller parses the file.
    Zantro::ioPath Write(const std::string& content)
    {
        const QString path = dir_.filePath("tags.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path.toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(SimplePropertyConfigTest, VisitsEveryPropertyInFileOrder)
{
    const auto file = Write(
        R"({"config": {"schemaVersion": 0, "items": [{"name": "sky"}, {"name": "Beach", "value": "x"}, {"name": "cat"}]}})");
    std::vector<std::string> names;
    EXPECT_TRUE(SimplePropertyConfig(file).Parse([&](const Zantro::Core::Property& property) {
        names.push_back(property.GetName());
        return false; // the answer does not stop the walk
    }));
    EXPECT_EQ(names, (std::vector<std::string>{"sky", "Beach", "cat"}));
}

TEST_F(SimplePropertyConfigTest, MissingFileYieldsNothing)
{
    int calls = 0;
    EXPECT_FALSE(SimplePropertyConfig(dir_.filePath("absent.json").toStdString()).Parse([&](const auto&) {
        ++calls;
        return true;
    }));
    EXPECT_EQ(calls, 0);
}

TEST_F(SimplePropertyConfigTest, BadContentThrows)
{
    // In order: cut-off JSON, no items, items that is not an array, an item without a name, an
    // item that is not an object.
    for (const char* content :
         {"{", R"({"config": {}})", R"({"items": 1})", R"({"items": [{"value": "no name"}]})", R"({"items": [3]})"}) {
        SCOPED_TRACE(content);
        EXPECT_THROW(SimplePropertyConfig(Write(content)).Parse([](const auto&) { return true; }), ConfigException);
    }
}

} // namespace
