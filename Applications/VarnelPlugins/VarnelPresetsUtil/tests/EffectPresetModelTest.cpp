/*
 * Tests the preset tree model against a real preset file, a saved-state file and an engine with a
 * photo. The fixture writes the preset file, and each test parses it into a model whose
 * controllers come from a recording factory. Tests then drive the model only as a view would,
 * through indexes, roles and setData, or call its few direct methods, and compare flags, signals,
 * history and pixels. Parsing again after a save plays the part of a restart, so state has to
 * travel through the file at PresetsInfoPath.
 */
#include "PresetsTestSupport.h"

#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>
#include <VarnelPresetsUtil/IntensitySettings/BlendingSetting.h>

#include <ConfStore/PresetConfig.h>
#include <PictureCore/IPictureCoreDrawer.h>

#include <CoreIface/Exception.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectCrop.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>

namespace Zantro::Varnel::VarnelPresets::Test {
namespace {

using PictureCore::IPictureCoreDrawer;

const std::string PANEL = "Zantro::Varnel::Test::PresetsPanel";
const std::string TOOL = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE;

// Yields a bare member without enclosing braces, to be spliced into a preset's object. Balance(40)
// ends in "Brightness": 40 and holds one colour balance effect.
std::string Balance(int brightness)
{
    return R"("EFFECTS": [{"EFFECT": {"@class": ")" + Proc::SettingsEffectColorBalance::CLASS_ID +
           R"(", "Brightness": )" + std::to_string(brightness) + "}}]";
}

// Two groups of the tool, one preset id in both, one preset the engine refuses (a crop wider
// than any photo), and the tool's one slider.
std::string PresetFile()
{
    // The slider and its variable both run from -100 to 100, so a brightness of 40 reads as slider
    // value 40. "Main presets" sets a controller and an intensity kind for its items, and "Dark"
    // overrides the controller; "Art" sets neither. The id "dark" occurs in both groups, so that
    // lookups by id alone can be told from lookups by group and id.
    return R"({"config": {"schemaVersion": 0,
        "sliderSettings": [{"sliderSetting": {"@class": ")" +
           Proc::SettingsEffectColorBalance::CLASS_ID + R"(", "title": "Brightness",
            "begin": -100, "end": 100, "variables": [{"setting": "Brightness", "begin": -100, "end": 100}]}}],
        "groups": [
            {"name": "Main presets", "description": "Everyday looks", "controller": "main", "intensity": {"type": 1},
             "items": [{"name": "Bright", "id": "bright", )" +
           Balance(40) + R"(},
                       {"name": "Dark", "id": "dark", "controller": "special", )" +
           Balance(-30) + R"(}]},
            {"name": "Art", "items": [{"name": "Dark too", "id": "dark", )" +
           Balance(-60) + R"(},
                       {"name": "Too wide", "id": "wide", "EFFECTS": [{"EFFECT": {"@class": ")" +
           Proc::SettingsEffectCrop::CLASS_ID + R"(", "X": 0, "Y": 0, "Width": 100000, "Height": 8}}]}]}]}})";
}

// Runs a Python check on a file; its exit code (0 when every assertion held).
int Python(const QString& script, const QString& path)
{
    // With -c, Python puts the path in sys.argv[1], which the prefixed line loads as d. A failed
    // assert ends Python with a non-zero code, and its traceback becomes the test's failure text.
    QProcess python;
    python.start("python3", {"-c", "import json, sys\nd = json.load(open(sys.argv[1]))\n" + script, path});
    python.waitForFinished(30000);
    if (python.exitCode() != 0)
        ADD_FAILURE() << python.readAllStandardError().toStdString();
    return python.exitCode();
}

// Opens the model's protected lookup.
class Model : public EffectPresetModel
{
public:
    using EffectPresetModel::EffectPresetModel;
    using EffectPresetModel::indexForItem;
    // Hands out the very controller stored at a position, so that a test can look it up by
    // identity. Neither index is checked, so both must exist.
    EffectPresetControllerPtr At(int group, int row) const
    {
        return groups[std::size_t(group)].items[std::size_t(row)];
    }
};

// Gives each test its own preset file and factory. Nothing is parsed here, so a test can first
// write saved state or attach signal spies.
class EffectPresetModelTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        QFile file(dir.filePath("Tool-utf8-photo.json"));
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // preset file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(PresetFile()));
        presetFile = file.fileName().toStdString();
    }

    // Parsing also brings in the state saved for PANEL, so WritePresetsInfo has to run before it
    // to have an effect.
    void Parse(Model& model) const { EXPECT_TRUE(ConfStore::PresetConfig(PANEL).Parse(model, "", presetFile, true)); }
    // Returns the model on the heap because a QObject can be neither copied nor moved.
    std::unique_ptr<Model> Parsed() const
    {
        auto model = std::make_unique<Model>(factory);
        Parse(*model);
        return model;
    }

    static QModelIndex Group(const QAbstractItemModel& model, int row) { return model.index(row, 0); }
    // Goes through the group's index, since presets are children of group rows. A position outside
    // the tree gives an invalid index.
    static QModelIndex Preset(const QAbstractItemModel& model, int group, int row)
    {
        return model.index(row, 0, model.index(group, 0));
    }

    void WritePresetsInfo(const std::string& json) const
    {
        const QString path = ConfStore::PresetConfig::PresetsInfoPath(PANEL);
        // Opening a file for writing does not create its folder, so the path is made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // This assert leaves only the helper; the calling test goes on with the failure recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(json));
    }

    // Shared with the models, so a test can read the controller types they asked for.
    std::shared_ptr<TestFactory> factory = std::make_shared<TestFactory>(TOOL);
    std::string presetFile;
};

// Walks one model through its whole life while the model tester watches, from empty through
// parsing, creating and renaming to removing.
TEST_F(EffectPresetModelTest, ParsingCreatingRenamingAndRemovingKeepTheTreeSound)
{
    Model model(factory);
    // Attached before parsing so that it checks the row insertions too; in Fatal mode a broken
    // index or signal aborts the run.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.index(0, 0).isValid());
    EXPECT_EQ(model.columnCount(), 1);
    Parse(model);

    // Two groups come from the file; the third is the user group, which parsing adds last even
    // when nothing is saved.
    ASSERT_EQ(model.rowCount(), 3);
    // One entry per preset in file order: "Bright" inherits "main" from its group, "Dark" names
    // "special" itself, and the two in "Art" have none.
    EXPECT_EQ(factory->types, (std::vector<std::string>{"main", "special", "", ""}));
    struct GroupCase
    {
        int row;
        QString name;
        bool editable;
        QString description;
        int presets;
    } groups[] = {
        {0, "Main presets", false, "Everyday looks", 2}, {1, "Art", false, "", 2}, {2, "User presets", true, "", 0}};
    for (const GroupCase& g : groups) {
        const QModelIndex group = Group(model, g.row);
        EXPECT_EQ(group.data(NameRole).toString(), g.name);
        // On a group row this role tells whether the group is editable; on a preset row the same
        // role gives the id.
        EXPECT_EQ(group.data(IdRole).toBool(), g.editable);
        EXPECT_EQ(group.data(GroupDescriptionRole).toString(), g.description);
        EXPECT_EQ(model.rowCount(group), g.presets);
        EXPECT_FALSE(model.parent(group).isValid());
        EXPECT_FALSE(group.data(AppliedRole).isValid());
    }
    // The first group has rows 0 and 1, so row 2 is just past its end.
    EXPECT_FALSE(model.index(2, 0, Group(model, 0)).isValid());
    EXPECT_FALSE(model.index(-1, 0, Group(model, 0)).isValid());
    EXPECT_EQ(model.rowCount(Preset(model, 0, 0)), 0);

    const QModelIndex bright = Preset(model, 0, 0);
    EXPECT_EQ(bright.data(NameRole).toString(), "Bright");
    EXPECT_EQ(bright.data(IdRole).toString(), "bright");
    EXPECT_EQ(bright.data(IntensityTypeRole).value<IntensitySettingType>(), IntensitySettingType::Blending);
    EXPECT_EQ(bright.data(IntensityMaxRole).toInt(), 100);
    EXPECT_EQ(bright.data(SettingsRole).value<SliderSetting::List>().at(0).Value(), 40)
        << "the slider definitions reach the presets of every group";
    EXPECT_EQ(Preset(model, 1, 0).data(IntensityTypeRole).value<IntensitySettingType>(), IntensitySettingType::None);
    EXPECT_FALSE(bright.data(GroupEditableRole).toBool());

    // A user preset from a tool preset, renamed and removed, while a persistent row stays put.
    const QPersistentModelIndex art = Preset(model, 1, 0);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The command is sent to the source preset, but the new row appears in the user group, and
    // dataChanged names that new row rather than the source.
    EXPECT_TRUE(model.setData(bright, "Mine", CreateUserPresetRole));
    const QModelIndex mine = Preset(model, 2, 0);
    ASSERT_TRUE(mine.isValid());
    EXPECT_EQ(inserted.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), mine);
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{CreateUserPresetRole});
    EXPECT_EQ(mine.data(NameRole).toString(), "Mine");
    EXPECT_TRUE(mine.data(GroupEditableRole).toBool());
    // The copy needs an id of its own, or an activation by id would meet both presets.
    EXPECT_NE(mine.data(IdRole).toString(), "bright");
    EXPECT_EQ(model.GetUserPresetNames(), QStringList{"Mine"});

    model.setData(mine, "Mine again", NameRole);
    EXPECT_EQ(model.GetUserPresetNames(), QStringList{"Mine again"});
    // The group holds one row, so a request for two is refused whole rather than trimmed to what
    // exists.
    EXPECT_FALSE(model.removeRows(0, 2, Group(model, 2))) << "rows outside the group";
    EXPECT_FALSE(model.removeRows(0, 1, QModelIndex())) << "groups are never removed";
    EXPECT_FALSE(model.removeRows(0, 1, bright)) << "a preset has no rows";
    EXPECT_TRUE(model.removeRow(0, Group(model, 2)));
    EXPECT_TRUE(model.GetUserPresetNames().isEmpty());
    EXPECT_EQ(art.data(NameRole).toString(), "Dark too");
    EXPECT_FALSE(model.setData(Group(model, 0), "x", NameRole)) << "group rows take no commands";
}

// The saved state is checked twice, once as raw JSON by Python and once through the model's own
// reader, so an error made alike in writing and reading still shows.
TEST_F(EffectPresetModelTest, UserPresetsAndFavouritesSurviveARestart)
{
    {
        auto model = Parsed();
        model->SetWorkspaceController(workspace);
        // Set before the copy is made, so that "Mine" takes over the changed intensity and not the
        // preset's starting one.
        model->setData(Preset(*model, 0, 0), 60, IntensityRole);
        model->setData(Preset(*model, 0, 0), QVariant::fromValue(TuneSettingType::IntensityTune), TuneRole);
        model->setData(Preset(*model, 0, 0), "Mine", CreateUserPresetRole);
        model->setData(Preset(*model, 1, 0), true, FavouriteRole);
        // Leaving this block destroys the first model, so what follows can only come from the
        // file.
        ASSERT_TRUE(ConfStore::PresetConfig::SavePresetsInfo(PANEL, *model));
    }
    const QString path = ConfStore::PresetConfig::PresetsInfoPath(PANEL);
    // Intensity is stored beside the effect and not worked into it: the blend value is 60 while
    // Brightness stays 40. A favourite is recorded by group name and id, because "dark" alone
    // would fit two presets.
    EXPECT_EQ(Python(R"(
c = d["config"]
items = c["UserPresets"]["items"]
assert [i["name"] for i in items] == ["Mine"], items
assert items[0]["intensity"]["type"] == 1
assert items[0]["intensity"]["blendSetting"]["value"] == 60, items[0]["intensity"]
effect = items[0]["EFFECTS"][0]["EFFECT"]
assert effect["@class"] == ")" +
                         QString::fromStdString(Proc::SettingsEffectColorBalance::CLASS_ID) +
                         R"(" and effect["Brightness"] == 40, effect
assert c["Favourites"] == [{"group": "Art", "id": "dark"}], c["Favourites"]
)",
                     path),
              0);

    auto model = Parsed();
    const QModelIndex mine = Preset(*model, 2, 0);
    EXPECT_EQ(mine.data(NameRole).toString(), "Mine");
    EXPECT_EQ(mine.data(IntensityRole).toInt(), 60);
    EXPECT_EQ(mine.data(SettingsRole).value<SliderSetting::List>().at(0).Value(), 40);
    EXPECT_TRUE(Preset(*model, 1, 0).data(FavouriteRole).toBool());
    EXPECT_FALSE(Preset(*model, 0, 1).data(FavouriteRole).toBool()) << "the same id in another group";

    // What was read is written back equal.
    const auto savedText = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_TRUE(ConfStore::PresetConfig::SavePresetsInfo(PANEL, *model));
    const QByteArray first = savedText();
    // Saves a model that was itself read from the first save; equal bytes show that a read and
    // write cycle neither adds, drops nor reorders anything.
    ASSERT_TRUE(ConfStore::PresetConfig::SavePresetsInfo(PANEL, *Parsed()));
    EXPECT_EQ(savedText(), first);
}

// A user preset with an unknown effect class is hidden from the tree yet kept, so saving does not
// destroy it.
TEST_F(EffectPresetModelTest, AnUnreadableUserPresetSurvivesASave)
{
    // "Broken" also carries an extra member of mixed value types, to show that the whole record is
    // kept and not just the fields the reader knows.
    WritePresetsInfo(R"({"config": {"schemaVersion": 0, "UserPresets": {"items": [
        {"name": "Good", "id": "good", )" +
                     Balance(10) + R"(},
        {"name": "Broken", "id": "broken", "EFFECTS": [{"EFFECT": {"@class": "EFFECT_NOPE", "Depth": 3}}],
         "extra": [1, 2.5, "three"]}]},
        "Favourites": [{"group": "User presets", "id": "good"}]}})");
    auto model = Parsed();
    EXPECT_EQ(model->GetUserPresetNames(), QStringList{"Good"});
    EXPECT_TRUE(Preset(*model, 2, 0).data(FavouriteRole).toBool());
    ASSERT_TRUE(ConfStore::PresetConfig::SavePresetsInfo(PANEL, *model));
    EXPECT_EQ(Python(R"(
items = d["config"]["UserPresets"]["items"]
assert [i["name"] for i in items] == ["Good", "Broken"], items
assert items[1] == {"name": "Broken", "id": "broken", "EFFECTS": [{"EFFECT": {"@class": "EFFECT_NOPE", "Depth": 3}}],
                    "extra": [1, 2.5, "three"]}, items[1]
)",
                     ConfStore::PresetConfig::PresetsInfoPath(PANEL)),
              0);
}

// Without parsing there is no user group, and saving such a model would overwrite the user's
// presets with nothing. The save has to report false and leave the file's bytes alone.
TEST_F(EffectPresetModelTest, AStateThatNeverLoadedIsNeverSaved)
{
    const std::string state = R"({"config": {"schemaVersion": 0, "UserPresets": {"items": []}}})";
    WritePresetsInfo(state);
    Model model(factory);
    EXPECT_FALSE(ConfStore::PresetConfig::SavePresetsInfo(PANEL, model));
    QFile file(ConfStore::PresetConfig::PresetsInfoPath(PANEL));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), state);
    try {
        model.GetUserPresetNames();
        // Reached only if the call did not throw.
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_EQ(GetDescription(error), "User preset group not found.");
    }
}

// Applies one preset after another on a real photo and compares the pixels, so an effect stacked
// on the previous one would show.
TEST_F(EffectPresetModelTest, ApplyingAnotherPresetReplacesTheLookAndUnApplyingRestoresThePhoto)
{
    const QImage photo = Current();
    auto model = Parsed();
    model->SetWorkspaceController(workspace);
    const QModelIndex bright = Preset(*model, 0, 0);
    const QModelIndex dark = Preset(*model, 0, 1);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    model->setData(bright, true, AppliedRole);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{AppliedRole});
    model->setData(bright, true, AppliedRole);
    EXPECT_EQ(changed.count(), 1) << "applying an applied preset announces nothing";
    // The second apply is silent for the views but still adds a history entry.
    EXPECT_EQ(core->GetHistoryCount(), 2) << "but applies it again";

    model->setData(dark, true, AppliedRole);
    EXPECT_FALSE(bright.data(AppliedRole).toBool());
    EXPECT_TRUE(dark.data(AppliedRole).toBool());
    EXPECT_EQ(core->GetEffectsSettings(-1).GetResetIndex(), 0u);
    // The expected picture is the untouched photo with brightness -30 alone, with nothing left of
    // Bright's 40. Blend amount 1 is what a user intensity of 100 maps to.
    PictureCore::EffectsSettings darkAlone(
        PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(-30)));
    darkAlone.SetBlendAmount(1);
    EXPECT_EQ(Current(), Expected(darkAlone));
    EXPECT_TRUE(model->HasUnsavedChanges());

    // Passing false drops the applied look, and the unsaved state goes with it.
    model->ApplyCurrentChanges(false);
    EXPECT_EQ(Current(), photo);
    EXPECT_FALSE(model->HasUnsavedChanges());

    // Sliders: new values apply on release (TuneRole), a reset brings the defaults back.
    SliderSetting::List sliders = bright.data(SettingsRole).value<SliderSetting::List>();
    // The list is a copy taken out of the variant, so the change reaches the preset only through
    // setData.
    sliders[0].SetValue(-20);
    model->setData(bright, QVariant::fromValue(sliders), SettingsRole);
    // Zero because the look was dropped above; storing slider values must not add an entry.
    EXPECT_EQ(core->GetHistoryCount(), 0) << "this tool's presets do not apply while the sliders move";
    model->setData(bright, QVariant::fromValue(TuneSettingType::SettingsTune), TuneRole);
    EXPECT_TRUE(bright.data(AppliedRole).toBool());
    PictureCore::EffectsSettings dimmed(
        PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(-20)));
    dimmed.SetBlendAmount(1);
    EXPECT_EQ(Current(), Expected(dimmed));
    // The reset takes no value, and returns the slider from -20 to the 40 of the preset file.
    model->setData(bright, QVariant(), ResetRole);
    EXPECT_EQ(bright.data(SettingsRole).value<SliderSetting::List>().at(0).Value(), 40);
}

// Uses the crop that the engine rejects. The exception has to reach the caller with photo, history
// and applied flags unchanged.
TEST_F(EffectPresetModelTest, AnApplyTheEngineRefusesLeavesThePhotoAndTheFlagsAsTheyWere)
{
    auto model = Parsed();
    model->SetWorkspaceController(workspace);
    const QModelIndex bright = Preset(*model, 0, 0);
    const QModelIndex wide = Preset(*model, 1, 1);
    model->setData(bright, true, AppliedRole);
    const QImage brightened = Current();
    const int entries = core->GetHistoryCount();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    // Both roles lead to an apply, one directly and one at the end of a slider gesture, so both
    // need the same rollback.
    for (const int role : {int(AppliedRole), int(TuneRole)}) {
        SCOPED_TRACE(role);
        const QVariant value =
            role == AppliedRole ? QVariant(true) : QVariant::fromValue(TuneSettingType::SettingsTune);
        EXPECT_ANY_THROW(model->setData(wide, value, role));
        EXPECT_FALSE(wide.data(AppliedRole).toBool());
        EXPECT_TRUE(bright.data(AppliedRole).toBool()) << "the preset on the photo stays marked";
        EXPECT_EQ(core->GetHistoryCount(), entries);
        EXPECT_EQ(Current(), brightened);
    }
    // An assert, because back() on an empty spy is undefined. The signal matters since a view may
    // already show the row as switched on and has to read the flag again.
    ASSERT_FALSE(changed.isEmpty()) << "the views learn that the row is not applied";
    EXPECT_EQ(changed.back()[0].value<QModelIndex>(), wide);
}

// Activation marks presets for a look that is already there; no workspace is set here, so it works
// on the model alone.
TEST_F(EffectPresetModelTest, ActivatingByIdMarksOnlyTheLastPresetOfThatId)
{
    auto model = Parsed();
    const QModelIndex bright = Preset(*model, 0, 0);
    const QModelIndex mainDark = Preset(*model, 0, 1);
    const QModelIndex artDark = Preset(*model, 1, 0);
    model->ActivatePreset("bright", PictureCore::EffectsSettings());
    EXPECT_TRUE(bright.data(AppliedRole).toBool());
    PictureCore::EffectsSettings shown(
        PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(-10)));
    shown.SetBlendAmount(128);
    // Both presets with the id "dark" match. Each takes over the shown values, but only the last
    // match, in "Art", is marked applied.
    model->ActivatePreset("dark", shown);
    EXPECT_FALSE(bright.data(AppliedRole).toBool());
    EXPECT_FALSE(mainDark.data(AppliedRole).toBool());
    EXPECT_TRUE(artDark.data(AppliedRole).toBool());
    // The unmarked preset also changed, from its own -30 to the -10 passed in.
    EXPECT_EQ(mainDark.data(SettingsRole).value<SliderSetting::List>().at(0).Value(), -10);
    // Built with the ranges of the blend setting, so the expected intensity comes from the same
    // mapping instead of a fixed number.
    BlendingSetting blend({1, 255}, {1, 100});
    blend.SetValueFromCore(128);
    EXPECT_EQ(mainDark.data(IntensityRole).toInt(), blend.Value()) << "the intensity follows the blend amount";
    model->ActivatePreset("", shown);
    EXPECT_FALSE(model->HasUnsavedChanges());

    // The lookup finds that very object, not an equal one, also after rows moved.
    const EffectPresetControllerPtr other = factory->Create("");
    EXPECT_FALSE(model->indexForItem(other).isValid());
    const EffectPresetControllerPtr dark = model->At(0, 1);
    EXPECT_EQ(QModelIndex(model->indexForItem(dark)), mainDark);
    // Removing row 0 moves "Dark" up from row 1, so a position remembered from before would now be
    // wrong.
    model->removeRow(0, Group(*model, 0));
    EXPECT_EQ(QModelIndex(model->indexForItem(dark)), Preset(*model, 0, 0));
    EXPECT_EQ(QModelIndex(model->indexForItem(model->At(1, 0))), Preset(*model, 1, 0));
}

} // namespace
} // namespace Zantro::Varnel::VarnelPresets::Test
