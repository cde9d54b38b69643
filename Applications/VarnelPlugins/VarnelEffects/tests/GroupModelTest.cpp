/*
 * Feeds small JSON catalogues to the group model and checks the groups and preset lists it builds
 * and the commands it takes as setData() roles. The fixture parses a catalogue, then sends
 * InitGroupsRole, which has to follow the parsing. Show() makes a group current and hands its list
 * the effect applier, which carries previews to the engine's workspace. Favourites are followed
 * through a full circle of writing and parsing again. The tests at the end cover the pop-up: tile
 * sizes, the painted name and the chooser, which works on the same kind of model.
 */
#include "ItemsTestSupport.h"
#include "PresetsTestSupport.h"

#include <VarnelEffects/ModelEffectPreset/EffectApplier.h>
#include <VarnelEffects/ModelEffectPreset/Item/IItemModelEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/ModelEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/ModelEffectPresetGroup.h>
#include <VarnelEffects/UI/EffectGroupDelegate.h>
#include <VarnelEffects/UI/GroupCombobox.h>

#include <ConfStore/BaseConfig.h>
#include <ConfStore/PresetConfig.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureUtilInt/SerializerString.h>

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>

#include <set>

namespace Zantro::Varnel::VarnelEffects::Test {
namespace {

using Groups = ModelEffectPresetGroup;
using List = ModelEffectPreset;
using VarnelPresets::Test::EngineTest;

// `extra` is spliced in between the name and the settings, so it has to bring its own trailing
// comma and space, as in "popular": true, followed by a space. Left out, the entry has just a name
// and settings.
std::string Preset(const std::string& name, const std::string& extra = {})
{
    return R"({"name": ")" + name + R"(", )" + extra + R"("settings": )" +
           Effects(Effect("$$EffectColorFilter$$", R"("Color": 4286222560, "Density": 40)")) + "}";
}

// Two groups sharing "Blue", a popular preset, a repeated id, an empty group and a texture.
std::string File()
{
    // An entry without an id is known by its name, so the id "Blue" occurs three times here: as
    // "Blue" in Glass, as "Other blue" in Glass and as "Blue" in Mixed.
    return R"({"config": {"schemaVersion": 0, "groups": [
        {"name": "Glass", "items": [)" +
           Preset("Blue") + "," + Preset("Blue glass", R"("popular": true, )") + "," +
           Preset("Other blue", R"("id": "Blue", "popular": true, )") + R"(]},
        {"name": "Empty"},
        {"name": "Mixed", "controller": "textures", "items": [)" +
           Preset("Paper", R"("controller": "", )") + "," + Preset("Blue") + "," +
           R"({"name": "Stars", "popular": true, "settings": )" +
           Effects(Effect("EFFECT_TEXTURE", R"("TEXTURE": "Stars", "Alpha": 30.0)")) + R"(}]}]}})";
}

class GroupModel : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the applier takes its workspace below.
        EngineTest::SetUp();
        groups = Parsed(File());
        applier.SetWorkspaceController(workspace);
    }

    // Builds a model as one run of the program would: the catalogue, then the stored presets info,
    // then the groups. The info has to be in before InitGroupsRole, so that the favourites are
    // known when the lists are made. An empty `info` stands for a first run.
    static std::unique_ptr<Groups> Parsed(const std::string& file, const std::string& info = {})
    {
        auto model = std::make_unique<Groups>();
        static_cast<ConfStore::IParserConfigGroup&>(*model).Deserialize(Node(file)->GetChild("config"));
        if (!info.empty())
            model->ParseAdditionalInfo(Node(info));
        model->setData({}, {}, Groups::InitGroupsRole);
        return model;
    }

    List& ListAt(int row) const
    {
        // The variant holds a QAbstractListModel pointer and yields null for any other type asked
        // of it, so the cast down comes afterwards. `row` has to exist, since the result is
        // dereferenced unchecked.
        return *static_cast<List*>(groups->index(row, 0).data(Groups::PresetModelRole).value<QAbstractListModel*>());
    }
    static std::vector<std::string> Ids(const QAbstractItemModel& list)
    {
        std::vector<std::string> ids;
        for (int row = 0; row < list.rowCount(); ++row)
            ids.push_back(list.index(row, 0).data(List::IdRole).toString().toStdString());
        return ids;
    }
    // The presets info as written, and the favourites' ids it holds.
    std::string Serialized() const
    {
        std::string text;
        groups->Serialize(PictureUtil::SerializerString::Create(text));
        return text;
    }
    static std::vector<std::string> FavouriteIds(const std::string& info)
    {
        std::vector<std::string> ids;
        const auto list = Node(info)->GetCollection("Favourites");
        for (std::size_t i = 0; list && i < list->GetCount(); ++i)
            ids.push_back(list->GetItem(i)->GetString("id", {}));
        // The marker "no list" keeps a missing Favourites key apart from a list that is there but
        // empty.
        return list ? ids : std::vector<std::string>{"no list"};
    }
    // Makes a group current and gives its list the applier, without which its presets have nothing
    // to preview through. Both are sent with an invalid index because they concern the whole
    // model, not a row.
    void Show(int row)
    {
        groups->setData({}, row, Groups::CurrentGroupRole);
        ListAt(row).setData({}, QVariant::fromValue(&applier), List::EffectApplierRole);
    }

    std::unique_ptr<Groups> groups;
    EffectApplier applier;
};

TEST_F(GroupModel, TheFixedGroupsComeFirstAndEachIdIsOneItem)
{
    // The tester checks the model's consistency now and on its change signals; in Fatal mode a
    // violation ends the program.
    QAbstractItemModelTester tester(groups.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // "All effects" has four rows for seven entries, one for each id in catalogue order. "Other
    // blue" is marked popular, but its id already belongs to the first "Blue", which is not, so
    // the popular group holds just "Blue glass" and "Stars".
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"All effects", {"Blue", "Blue glass", "Paper", "Stars"}},
        {"Favourite effects", {}},
        {"Popular effects", {"Blue glass", "Stars"}},
        {"Glass", {"Blue", "Blue glass", "Blue"}},
        {"Empty", {}},
        {"Mixed", {"Paper", "Blue", "Stars"}},
    };
    ASSERT_EQ(groups->rowCount(), int(expected.size()));
    for (int row = 0; row < groups->rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(groups->index(row, 0).data(Groups::GroupNameRole).toString().toStdString(), expected[row].first);
        EXPECT_EQ(groups->index(row, 0).data(Qt::DisplayRole).toString().toStdString(), expected[row].first);
        EXPECT_EQ(Ids(ListAt(row)), expected[row].second);
    }
    EXPECT_EQ(ListAt(3).index(2, 0).data(List::NameRole), "Blue") << "the first item of an id is kept";
    // The two groups share one item object, not equal copies, so a mark or a favourite set through
    // one list shows in the other.
    EXPECT_EQ(ListAt(3).index(0, 0).data(List::ItemRole).value<IItemModelEffectPreset*>(),
              ListAt(5).index(1, 0).data(List::ItemRole).value<IItemModelEffectPreset*>());
    EXPECT_TRUE(ListAt(5).index(2, 0).data(List::DownloadableRole).toBool()) << "the group's controller";
    EXPECT_FALSE(ListAt(5).index(0, 0).data(List::DownloadableRole).toBool()) << "the entry's own controller";

    EXPECT_FALSE(groups->data({}, Groups::CurrentGroupNameRole).isValid()) << "no group shown yet";
    groups->setData({}, 3, Groups::CurrentGroupRole);
    EXPECT_EQ(groups->data({}, Groups::CurrentGroupNameRole), "Glass");
    EXPECT_EQ(groups->data({}, Groups::CurrentPresetModelRole).value<QAbstractListModel*>(), &ListAt(3));
    // The current group is asked for with an invalid index; a row has no answer for that role. Row
    // 9 is past the last of the six groups.
    EXPECT_FALSE(groups->data(groups->index(3, 0), Groups::CurrentGroupRole).isValid());
    EXPECT_FALSE(groups->index(9, 0).isValid());
}

TEST_F(GroupModel, FavouritesGrowAndShrinkInTheModelTheViewsHold)
{
    // Taken before any favourite exists and used to the end: views keep this pointer, so the list
    // has to change in place and not be replaced.
    List& favourites = ListAt(1);
    QAbstractItemModelTester tester(&favourites, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&favourites, &QAbstractItemModel::rowsInserted);
    // "Blue" begins like "Blue glass": un-favouriting one must keep the other.
    for (const char* id : {"Stars", "Blue glass", "Blue"}) {
        // match() accepts ids that merely begin with the text, and "Blue" also begins "Blue
        // glass". The search starts at row 0, where "Blue" stands, so the first hit is the right
        // one.
        const QModelIndex row = ListAt(0).match(ListAt(0).index(0, 0), List::IdRole, id).value(0);
        ASSERT_TRUE(ListAt(0).setData(row, true, List::FavouriteRole));
    }
    EXPECT_EQ(&ListAt(1), &favourites) << "the same model, grown";
    EXPECT_EQ(inserted.count(), 3);
    // They were added in the reverse order, "Stars" first, so the list places a new favourite by
    // its position in the catalogue and does not append it.
    EXPECT_EQ(Ids(favourites), (std::vector<std::string>{"Blue", "Blue glass", "Stars"})) << "catalogue order";
    EXPECT_EQ(FavouriteIds(Serialized()), (std::vector<std::string>{"Blue", "Blue glass", "Stars"}));

    // The change goes through the favourites list itself, which loses the very row it was called
    // for during the call.
    ASSERT_TRUE(favourites.setData(favourites.index(0, 0), false, List::FavouriteRole));
    EXPECT_EQ(Ids(favourites), (std::vector<std::string>{"Blue glass", "Stars"}));

    // What was written is read back by the next run.
    const auto next = Parsed(File(), Serialized());
    EXPECT_EQ(Ids(*next->index(1, 0).data(Groups::PresetModelRole).value<QAbstractListModel*>()),
              (std::vector<std::string>{"Blue glass", "Stars"}));
    // "Gone" is in no group: a stored id that the catalogue does not have is passed over and the
    // others are kept.
    const auto unknown = Parsed(File(), R"({"Favourites": [{"id": "Gone"}, {"id": "Stars"}]})");
    EXPECT_EQ(Ids(*unknown->index(1, 0).data(Groups::PresetModelRole).value<QAbstractListModel*>()),
              (std::vector<std::string>{"Stars"}));
}

TEST_F(GroupModel, NoFavouritesAreAnEmptyList)
{
    EXPECT_EQ(FavouriteIds(Serialized()), std::vector<std::string>{});
}

TEST_F(GroupModel, AnEntryMarksItsPresetAndShowsItsGroup)
{
    Show(4);
    QSignalSpy activated(groups.get(), &Groups::activateGroup);
    // Watches the list of the empty group for the whole test, also after group 5 has become the
    // one shown.
    QSignalSpy changed(&ListAt(4), &QAbstractItemModel::dataChanged);
    PictureCore::EffectsSettings entry;
    std::string id = "Paper";
    // PresetParam carries plain pointers to `id` and `entry`, so both have to outlive the call.
    // The later calls reuse the same string, which is why clearing it is enough to ask for no
    // preset.
    ASSERT_TRUE(groups->setData({}, QVariant::fromValue(Groups::PresetParam{&id, &entry}), Groups::ActivatePresetRole));
    ASSERT_EQ(activated.count(), 1);
    // When the current group does not list the preset, the signal names row 0, "All effects",
    // where each id can be found.
    EXPECT_EQ(activated.at(0).at(0).value<QModelIndex>().row(), 0) << "the empty group does not list it";
    EXPECT_TRUE(ListAt(0).index(2, 0).data(List::AppliedRole).toBool());

    Show(5);
    activated.clear();
    ASSERT_TRUE(groups->setData({}, QVariant::fromValue(Groups::PresetParam{&id, &entry}), Groups::ActivatePresetRole));
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).value<QModelIndex>().row(), 5) << "the group shown lists it";

    // No id: every mark goes, the list shown repaints, no group changes.
    QSignalSpy repainted(&ListAt(5), &QAbstractItemModel::dataChanged);
    id.clear();
    activated.clear();
    ASSERT_TRUE(groups->setData({}, QVariant::fromValue(Groups::PresetParam{&id, &entry}), Groups::ActivatePresetRole));
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(repainted.count(), 1);
    // Items are shared between groups and this list has each id once, so no mark can remain
    // elsewhere unseen.
    for (int row = 0; row < ListAt(0).rowCount(); ++row)
        EXPECT_FALSE(ListAt(0).index(row, 0).data(List::AppliedRole).toBool());
    EXPECT_EQ(changed.count(), 0) << "a list not shown";
}

TEST_F(GroupModel, ApplyAndResetActOnTheAppliedPresetOfTheGroupShown)
{
    EXPECT_FALSE(groups->setData({}, {}, Groups::ApplyCurrentRole)) << "no group shown";
    Show(3);
    EXPECT_FALSE(groups->setData({}, {}, Groups::ApplyCurrentRole)) << "nothing applied";
    // The two refused commands have left the history empty.
    EXPECT_EQ(core->GetHistoryCount(), 0);

    // The value is left empty: the role alone asks for the preview.
    ASSERT_TRUE(ListAt(3).setData(ListAt(3).index(1, 0), {}, List::AppliedRole));
    EXPECT_TRUE(groups->setData({}, {}, Groups::ResetCurrentRole));
    EXPECT_EQ(core->GetHistoryPosition(), 0);
    ASSERT_TRUE(ListAt(3).setData(ListAt(3).index(1, 0), {}, List::AppliedRole));
    EXPECT_TRUE(groups->setData({}, {}, Groups::ApplyCurrentRole));
    EXPECT_TRUE(applier.GetAppliedPresetId().empty());
    // Two previews were made, yet the history ends with one entry: the preview that was reset does
    // not remain beside the applied one.
    EXPECT_EQ(core->GetHistoryCount(), 1);
}

TEST_F(GroupModel, ARandomPickIsAnotherReadyPreset)
{
    // No group is made current here. The pick is drawn from "All effects", so that is the list
    // which needs the applier.
    ListAt(0).setData({}, QVariant::fromValue(&applier), List::EffectApplierRole);
    QSignalSpy activated(groups.get(), &Groups::activateGroup);
    std::set<std::string> picked;
    // Of the four presets "Blue" is excluded and "Stars" has no texture yet, which leaves two. If
    // both are equally likely, the chance that 40 picks miss one of them is 2 in 2^40, so the
    // comparison with the full set is stable.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(groups->setData({}, QString("Blue"), Groups::RandomPresetRole));
        picked.insert(applier.GetAppliedPresetId());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"Blue glass", "Paper"}))
        << "not the excluded one, not the unready texture";
    EXPECT_EQ(activated.count(), 40);
    EXPECT_EQ(activated.at(0).at(0).value<QModelIndex>().row(), 0);

    // A single other ready preset is always the one.
    const auto one =
        Parsed(R"({"config": {"groups": [{"name": "G", "items": [)" + Preset("A") + "," + Preset("B") + "]}]}}");
    auto* all = static_cast<List*>(one->index(0, 0).data(Groups::PresetModelRole).value<QAbstractListModel*>());
    all->setData({}, QVariant::fromValue(&applier), List::EffectApplierRole);
    // From the second round on "B" is already applied and is picked again: what gets left out is
    // the id that was passed, not the preset in use.
    for (int i = 0; i < 10; ++i) {
        one->setData({}, QString("A"), Groups::RandomPresetRole);
        EXPECT_EQ(applier.GetAppliedPresetId(), "B");
    }
}

TEST_F(GroupModel, TheShippedCatalogueAndItsFavouritesSurviveARestart)
{
    const std::string name = "Zantro::Varnel::VarnelEffects::EffectsToolsWidget";
    // Stands for one start of the program: a new model, the shipped catalogue parsed together with
    // what is stored under `name`, then the groups.
    const auto open = [&name] {
        auto model = std::make_unique<Groups>();
        ConfStore::PresetConfig(name).Parse(*model, "VarnelEffects", "Filters-utf8-photo.json", true);
        model->setData({}, {}, Groups::InitGroupsRole);
        return model;
    };
    {
        // The block ends this model's life before the next one is opened, so the favourite found
        // afterwards can come from storage alone.
        const auto model = open();
        // The 12 rows include the three fixed groups, so the catalogue brings nine of its own.
        // Both this number and the 114 presets below have to follow a change to the shipped file.
        EXPECT_EQ(model->rowCount(), 12);
        auto* all = static_cast<List*>(model->index(0, 0).data(Groups::PresetModelRole).value<QAbstractListModel*>());
        EXPECT_EQ(all->rowCount(), 114);
        ASSERT_TRUE(
            all->setData(all->match(all->index(0, 0), List::IdRole, "Lomo").value(0), true, List::FavouriteRole));
        ASSERT_TRUE(ConfStore::PresetConfig::SavePresetsInfo(name, *model));
    }
    const auto model = open();
    EXPECT_EQ(Ids(*model->index(1, 0).data(Groups::PresetModelRole).value<QAbstractListModel*>()),
              std::vector<std::string>{"Lomo"});
}

TEST(GroupTiles, FillRowsOfTheirPopUpWithGapsBetween)
{
    QStandardItemModel groups(7, 1);
    QListView view;
    EffectGroupDelegate delegate(&view);
    // Asks the delegate afresh on each call, so the sizes follow the width that the view has at
    // that moment.
    const auto size = [&](int row) {
        return delegate.sizeHint({}, groups.index(row, 0));
    };

    view.resize(370, 200); // three columns
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        // A tile is 120 by 68. Outside the last column 6 are added to the width, and 24 to the
        // height when another tile lies below. Seven tiles in three columns fill rows 0 to 2, 3 to
        // 5 and 6: tile 3 still has tile 6 under it, while 4, 5 and 6 have none.
        EXPECT_EQ(size(row).width(), row % 3 == 2 ? 120 : 126);
        EXPECT_EQ(size(row).height(), row >= 4 ? 68 : 92) << "the last three tiles have no row below";
    }
    view.resize(80, 200); // narrower than a tile, as at the first layout: one column
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        // With one column each tile is in the last one, so no width is added, and tile 6 alone has
        // nothing below it.
        EXPECT_EQ(size(row), QSize(120, row == 6 ? 68 : 92));
    }
}

TEST(GroupTiles, TheNameIsDrawnOnceInTheLowerBand)
{
    QStandardItemModel groups(1, 1);
    // Ten wide letters are sure to leave dark pixels if the name is drawn at all.
    groups.setData(groups.index(0, 0), "WWWWWWWWWW");
    QListView view;
    EffectGroupDelegate delegate(&view);
    QImage tile(EffectGroupDelegate::GroupTileSize, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = tile.rect();
    // Both text colours and the pen are black, so the name comes out dark on white under any theme
    // and whichever of them the delegate draws with.
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::WindowText, Qt::black);
    {
        // The painter lives in a block of its own, so painting has ended before the pixels are
        // read.
        QPainter painter(&tile);
        painter.setPen(Qt::black);
        delegate.paint(&painter, option, groups.index(0, 0));
    }
    // Counts the pixels darker than middle grey in the rows from `from` up to, but not including,
    // `to`.
    const auto darkRows = [&](int from, int to) {
        int dark = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < tile.width(); ++x)
                dark += qGray(tile.pixel(x, y)) < 128;
        return dark;
    };
    // Rows 38 and 39 belong to neither check, which leaves a little slack at the upper edge of the
    // band.
    EXPECT_GT(darkRows(40, tile.height()), 0) << "the name in its band";
    EXPECT_EQ(darkRows(0, 38), 0) << "and nowhere else";
}

TEST_F(GroupModel, TheChooserShowsEveryColumnAndScrollsRowsBeyondTheScreen)
{
    GroupCombobox chooser;
    chooser.SetModel(groups.get());
    chooser.show();
    chooser.ShowPopup(true);
    auto* view = chooser.popup()->findChild<QListView*>("groupComboBoxPopupView");
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    // Tiles of one column share their left edge, so the number of different x values is the number
    // of columns. With the six groups here that is 5, and the sixth tile starts a second row.
    std::set<int> columns;
    for (int row = 0; row < groups->rowCount(); ++row) {
        const QRect tile = view->visualRect(groups->index(row, 0));
        EXPECT_LE(tile.right(), view->viewport()->width()) << row;
        columns.insert(tile.x());
    }
    EXPECT_EQ(int(columns.size()), std::min(groups->rowCount(), 5));
    EXPECT_NE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << "rows beyond the screen stay in reach";
    // The available geometry leaves out panels and docks, so the pop-up has to fit the usable part
    // of the screen and let its list scroll for the rest.
    EXPECT_LE(chooser.popup()->height(), chooser.screen()->availableGeometry().height());
}

TEST_F(GroupModel, TheChooserReportsEveryPickAndShowsTheGroupMadeCurrent)
{
    GroupCombobox chooser;
    chooser.SetModel(groups.get());
    // The panel's part: the group picked becomes the current group.
    std::vector<int> picked;
    QObject::connect(&chooser, &GroupCombobox::currentIndexChanged, [&](const QModelIndex& index) {
        picked.push_back(index.row());
        groups->setData({}, index.row(), Groups::CurrentGroupRole);
    });
    chooser.show();
    chooser.ShowPopup(true);
    // Puts the button in the state it has while its pop-up is open, so that the pick below has
    // something to undo.
    chooser.setChecked(true);
    ASSERT_TRUE(chooser.popup()->isVisible());

    // One pick has four effects, checked in turn: it is reported, the pop-up closes, the button is
    // released and its text becomes the group's name.
    chooser.SetCurrentIndex(groups->index(3, 0));
    EXPECT_EQ(picked, std::vector<int>{3});
    EXPECT_FALSE(chooser.popup()->isVisible());
    EXPECT_FALSE(chooser.isChecked());
    EXPECT_EQ(chooser.text(), "Glass");

    chooser.SetCurrentIndex(groups->index(3, 0));
    chooser.SetCurrentIndex(QModelIndex());
    chooser.SetCurrentIndex(groups->index(0, 0));
    EXPECT_EQ(picked, (std::vector<int>{3, 3, 0})) << "the group shown is picked again; an invalid one is not";
    EXPECT_EQ(chooser.text(), "All effects");
    EXPECT_EQ(chooser.popup()->findChild<QLabel*>("menuTitle")->text(), "menuTitle");
}

} // namespace
} // namespace Zantro::Varnel::VarnelEffects::Test
