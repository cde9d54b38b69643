/*
 * Checks what PresetConfig hands to a group reader and in which order, and how saved presets info
 * is kept, found again and protected. GroupRecorder stands in for a preset model and notes each
 * call, while the fixture supplies a preset file and a private data folder. Tests save with one
 * recorder and parse with another, so what the second one holds must have come from disk.
 */
#include <ConfStore/IParserConfigGroup.h>
#include <ConfStore/PresetConfig.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Zantro::ConfStore::PresetConfig;
using namespace Zantro::PictureUtil;

namespace {

// Keeps group names, favourites and what arrives where, as the preset models do.
class GroupRecorder : public Zantro::ConfStore::IParserConfigGroup
{
public:
    std::vector<std::string> groups;
    std::vector<std::string> favourites;
    // -1 means that no list has arrived, which differs from 0 for an empty one; ParseGroup relies
    // on this to spot groups that come too early.
    int sliderSettings = -1;
    int infoCalls = 0;
    // Groups parsed before the slider settings arrived.
    int groupsBeforeSettings = 0;
    // Set to false, it plays a reader whose saved info was never loaded, which SavePresetsInfo
    // must refuse.
    bool hasInfo = true;

    // Records name and item count in one string, such as "Basic:2"; a group without a list counts
    // as 0.
    void ParseGroup(const std::string& name, const ConstSerializerCollectionPtr& items,
                    const ConstSerializerPtr&) override
    {
        groups.push_back(name + ":" + std::to_string(items ? items->GetCount() : 0));
        if (sliderSettings < 0)
            ++groupsBeforeSettings;
    }
    void ParseAdditionalInfo(const ConstSerializerCollectionPtr& settings) override
    {
        sliderSettings = settings ? static_cast<int>(settings->GetCount()) : -1;
    }
    void ParseAdditionalInfo(const ConstSerializerPtr& info) override
    {
        ++infoCalls;
        // No null check on info: PresetConfig passes an empty node when nothing was saved.
        if (auto list = info->GetCollection("Favourites")) {
            for (std::size_t i = 0; i < list->GetCount(); ++i)
                favourites.push_back(list->GetItem(i)->GetString("id", ""));
        }
    }
    bool HasPresetsInfo() const override { return hasInfo; }
    void Serialize(const SerializerPtr& node) const override
    {
        // The key must match the one ParseAdditionalInfo looks up, or saved favourites would not
        // come back.
        auto list = node->CreateCollection("Favourites");
        for (const std::string& id : favourites)
            list->AddItem()->SetString("id", id);
    }
};

// Gives each test a new temporary folder that holds both the preset file and the user data, so
// info saved by one test does not reach the next.
class PresetConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QStandardPaths takes the data folder from this variable on Linux, so it must be set
        // before a test asks for a path; otherwise saves would land in the real user's folder.
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        QFile file(data_.filePath("Tool-utf8-photo.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"config": {"schemaVersion": 0, "groups": [
            {"name": "Basic", "items": [{"name": "a"}, {"name": "b"}]},
            {"name": "Hidden", "enabled": false, "items": []},
            {"name": "Art", "items": [{"name": "c"}]}],
            "sliderSettings": [{"name": "s"}]}})");
        presetFile_ = file.fileName().toStdString();
    }

    QTemporaryDir data_;
    std::string presetFile_;
};

TEST_F(PresetConfigTest, HandsOverSettingsThenGroupsThenAnEmptyInfo)
{
    GroupRecorder model;
    EXPECT_TRUE(PresetConfig("Zantro::Tool::Panel").Parse(model, "Tool", presetFile_, true));
    // "Hidden" is missing because its "enabled" is false; the other two keep their file order.
    EXPECT_EQ(model.groups, (std::vector<std::string>{"Basic:2", "Art:1"}));
    EXPECT_EQ(model.sliderSettings, 1);
    EXPECT_EQ(model.groupsBeforeSettings, 0) << "the presets of every group take the slider settings";
    EXPECT_EQ(model.infoCalls, 1) << "the user part is set up even before anything was saved";
    EXPECT_TRUE(model.favourites.empty());
}

TEST_F(PresetConfigTest, SavedInfoComesBackUnderTheSameNameOnly)
{
    GroupRecorder saved;
    saved.favourites = {"b", "c"};
    ASSERT_TRUE(PresetConfig::SavePresetsInfo("Zantro::Tool::Panel", saved));
    // Confirms that the redirection in SetUp works and that saves go to the temporary folder.
    EXPECT_TRUE(PresetConfig::PresetsInfoPath("Zantro::Tool::Panel").startsWith(data_.path()));

    GroupRecorder same, other;
    PresetConfig("Zantro::Tool::Panel").Parse(same, "", presetFile_, true);
    PresetConfig("Zantro::Other::Panel").Parse(other, "", presetFile_, true);
    EXPECT_EQ(same.favourites, (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(other.favourites.empty());
}

TEST_F(PresetConfigTest, AReaderWithoutInfoDoesNotOverwriteTheSavedOne)
{
    GroupRecorder saved;
    saved.favourites = {"b"};
    ASSERT_TRUE(PresetConfig::SavePresetsInfo("Kept", saved));
    GroupRecorder unloaded;
    unloaded.hasInfo = false;
    // The refusal has to come before any writing, since the file saved above is what the last
    // check reads back.
    EXPECT_FALSE(PresetConfig::SavePresetsInfo("Kept", unloaded));
    GroupRecorder model;
    PresetConfig("Kept").Parse(model, "", presetFile_, true);
    EXPECT_EQ(model.favourites, std::vector<std::string>{"b"});
}

TEST_F(PresetConfigTest, ADamagedInfoFileKeepsTheShippedPresets)
{
    const QString path = PresetConfig::PresetsInfoPath("Broken");
    GroupRecorder saved;
    // This save also creates the PresetsInfo folder, without which the open below would fail.
    ASSERT_TRUE(PresetConfig::SavePresetsInfo("Broken", saved));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{ not json");
    // Puts the text on disk and releases the file before Parse reads and renames it.
    file.close();

    GroupRecorder model;
    // Succeeds although throwOnError is set: Deliver catches the error of the user file itself,
    // and just errors of the preset file leave Parse.
    EXPECT_TRUE(PresetConfig("Broken").Parse(model, "", presetFile_, true));
    EXPECT_EQ(model.groups.size(), 2u);
    EXPECT_EQ(model.infoCalls, 1);

    // The next save cannot replace what the user had: the damaged file is set aside whole.
    ASSERT_TRUE(PresetConfig::SavePresetsInfo("Broken", model));
    QFile aside(path + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The bytes must be unchanged: the file was renamed, and the save after it made a new one
    // under the old path.
    EXPECT_EQ(aside.readAll(), QByteArray("{ not json"));
}

TEST_F(PresetConfigTest, AFileWithoutGroupsIsBad)
{
    QFile file(data_.filePath("NoGroups.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"config": {"items": []}})");
    file.close();
    GroupRecorder model;
    // The JSON is valid but has no "groups", so Deserialize throws before the recorder gets
    // anything. The presets info step is not reached, and the recorder can be used again below.
    EXPECT_THROW(PresetConfig("X").Parse(model, "", file.fileName().toStdString(), true), Zantro::JsonException);
    EXPECT_FALSE(PresetConfig("X").Parse(model, "", file.fileName().toStdString(), false));
}

} // namespace
