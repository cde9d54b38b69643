#include "ItemsTestSupport.h"
#include "PresetsTestSupport.h"

#include <VarnelEffects/ModelEffectPreset/EffectApplier.h>
#include <VarnelEffects/ModelEffectPreset/EffectEventTracker.h>
#include <VarnelEffects/ModelEffectPreset/Item/ItemModelEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/Item/ItemModelTexturesEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/ModelEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/PreviewGenerator.h>
#include <VarnelPresetsUtil/IntensitySettings/IIntensitySetting.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <Paramstore/SettingsEffectColorFilter.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/SettingsCore.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractItemModelTester>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelEffects::Test {

// Receives what the list models publish under THROW, as the window does.
class FailureSink : public QObject
{
    Q_OBJECT
public slots:
    // Counts publications and ignores their content; the tests care how often a failure was
    // published.
    void onThrow(const PictureCore::ICoreEventHandler::ThrowEvent&) { ++failures; }

public:
    int failures = 0;
};

namespace {

using PictureCore::IStatisticsEventHandler;
using Model = ModelEffectPreset;
using VarnelPresets::Test::EngineTest;

const std::string GLASS = Effect("$$EffectColorFilter$$", R"("Color": 4286222560, "Density": 40)");
// Slider range and Density range are both 0 to 100, so intensities in the tests equal densities:
// the 40 from GLASS is reported as 40.
const std::string SLIDER = R"({"type": 2, "sliderSetting": )" +
                           Stored("", R"("begin": 0, "end": 100, "variables": [{"effectID": "$$EffectColorFilter$$",
                                         "setting": "Density", "begin": 0.0, "end": 100.0}])") +
                           "}";

// The group model as the list models see it: the current group's name, and favourite changes.
class Groups : public QStandardItemModel
{
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Answers the group name for whatever index is passed, so the model under test can ask
        // without a current row being set up here.
        return role == Model::CurrentGroupNameRole ? QVariant("Classic") : QStandardItemModel::data(index, role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Model::FavouriteChangedRole)
            return QStandardItemModel::setData(index, value, role);
        // Records every change as it comes, repeats included, so a test can count the
        // notifications instead of seeing just the final state.
        favourites.push_back(value.value<Model::FavouriteChange>());
        return true;
    }
    std::vector<Model::FavouriteChange> favourites;
};

// Member order matters: the model works on raw pointers to the items and the groups, and members
// are destroyed in reverse, so the model has to stay declared after both.
class ListModel : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base fixture runs first; workspace and core come from it, and the lines below hand
        // workspace to the helpers.
        EngineTest::SetUp();
        slider = std::make_unique<ItemModelEffectPreset>(
            Node(R"({"name": "Blue glass", "id": "blue", "settings": )" + Effects(GLASS) + "}"), Node(SLIDER));
        // The null intensity node makes this the row without an intensity, in contrast to the
        // slider row with the same effect.
        plain = std::make_unique<ItemModelEffectPreset>(
            Node(R"({"name": "Plain", "settings": )" + Effects(GLASS) + "}"), nullptr);
        texture = std::make_unique<ItemModelTexturesEffectPreset>(
            Node(R"({"name": "Stars", "settings": )" + Effects(Effect("EFFECT_TEXTURE", R"("TEXTURE": "Stars")")) +
                 "}"),
            nullptr);
        // The order here fixes the row numbers used throughout: 0 is the slider item, 1 the plain
        // one, 2 the texture. The unique_ptrs keep ownership.
        model = std::make_unique<Model>(std::vector<IItemModelEffectPreset*>{slider.get(), plain.get(), texture.get()},
                                        &groups);
        // The applier needs its controller before a command arrives; the failing-command test uses
        // one that was never given it.
        applier.SetWorkspaceController(workspace);
        generator.SetWorkspaceController(workspace);
        tracker.SetWorkspaceController(workspace);
        model->setData({}, QVariant::fromValue(&applier), Model::EffectApplierRole);
        model->setData({}, QVariant::fromValue(&generator), Model::PreviewGeneratorRole);
        model->setData({}, QVariant::fromValue(&tracker), Model::EventTrackerRole);
    }

    QModelIndex Row(int row) const { return model->index(row, 0); }
    const std::vector<std::string>& Events() const { return workspace->statistics.events; }

    Groups groups;
    std::unique_ptr<ItemModelEffectPreset> slider, plain, texture;
    std::unique_ptr<Model> model;
    EffectApplier applier;
    PreviewGenerator generator;
    EffectEventTracker tracker;
};

TEST_F(ListModel, RolesAnswerFromTheItems)
{
    // Checks the model's index and signal rules alongside the test, and the Fatal mode aborts on
    // the first breach instead of logging it.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Row -1 stands for the invalid index, which reaches the roles of the whole model.
    // AppliedRowRole gives 3 there, the row count, as the value for nothing applied. Row 3 is one
    // past the end, so it too yields an invalid index and an empty IdRole.
    const struct
    {
        int row;
        int role;
        QVariant expected;
    } cases[] = {
        {0, Model::IdRole, "blue"},
        {0, Model::NameRole, "Blue glass"},
        {1, Model::IdRole, "Plain"},
        {0, Model::HasIntensityRole, true},
        {1, Model::HasIntensityRole, false},
        {0, Model::IntensityMinRole, 0},
        {0, Model::IntensityMaxRole, 100},
        {0, Model::IntensityRole, 40},
        {0, Model::AppliedRole, false},
        {0, Model::FavouriteRole, false},
        {0, Model::DownloadableRole, false},
        {2, Model::DownloadableRole, true},
        {0, Model::PreviewSizeRole, QSize(210, 140)},
        {-1, Model::PreviewSizeRole, QSize(210, 140)},
        {-1, Model::AppliedRowRole, 3},
        {-1, Model::IdRole, QVariant()},
        {3, Model::IdRole, QVariant()},
        {0, Qt::DisplayRole, QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.role));
        // Both kinds of out-of-range row end up as an invalid QModelIndex, but the negative ones
        // skip index() and state the intent directly.
        const QModelIndex index = c.row < 0 ? QModelIndex() : model->index(c.row, 0);
        EXPECT_EQ(model->data(index, c.role), c.expected);
    }
    EXPECT_EQ(Row(2).data(Model::ItemRole).value<IItemModelEffectPreset*>(), texture.get());
    // The role carries an IDownloadable pointer, so the expected side is converted to that type
    // first; converting to a base class may change the address.
    EXPECT_EQ(Row(2).data(Model::DownloadableItemRole).value<IDownloadable*>(),
              static_cast<IDownloadable*>(texture.get()));
    EXPECT_EQ(Row(0).data(Model::PreviewRole).value<QPixmap>().size(), QSize(210, 140));
    for (int row = 0; row < model->rowCount(); ++row)
        EXPECT_FALSE(model->flags(Row(row)) & Qt::ItemIsSelectable);
    // Nothing has been applied yet, so there is no pending preset to confirm and the command is
    // refused.
    EXPECT_FALSE(model->setData({}, true, Model::ApplyRole));
    EXPECT_FALSE(model->setData(Row(0), 1, Qt::EditRole));
}

TEST_F(ListModel, CommandsReachTheEngineAndReportUsage)
{
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Created before the first command so that the count of one covers exactly the signals of that
    // command.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // Setting AppliedRole starts a preview of the row: it marks the item, adds one history entry
    // and sends one click event with the group and preset names.
    ASSERT_TRUE(model->setData(Row(0), true, Model::AppliedRole));
    EXPECT_TRUE(slider->IsApplied());
    EXPECT_EQ(applier.GetAppliedPresetId(), "blue");
    EXPECT_EQ(model->data({}, Model::AppliedRowRole), 0);
    EXPECT_EQ(core->GetHistoryCount(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Events(), std::vector<std::string>{IStatisticsEventHandler::NAME_EFFECT_CLICK});
    EXPECT_EQ(workspace->statistics.last,
              (PictureCore::ParamListString{{IStatisticsEventHandler::KEY_EFFECT_GROUP, "Classic"},
                                            {IStatisticsEventHandler::KEY_EFFECT_NAME, "Blue glass"}}));

    // The slider already stands at 40, so the change is refused and no painting begins. Otherwise
    // a mere touch of the slider would open a drag.
    EXPECT_FALSE(model->setData(Row(0), 40, Model::IntensityChangeRole)) << "the value it has";
    EXPECT_FALSE(core->IsPainting());
    // The first real change, from 40 to 70, begins painting, and it stays open until
    // IntensityChangeEndRole. A caller that starts a drag therefore has to send the end role too.
    EXPECT_TRUE(model->setData(Row(0), 70, Model::IntensityChangeRole));
    EXPECT_TRUE(core->IsPainting());
    EXPECT_EQ(Row(0).data(Model::IntensityRole), 70);
    EXPECT_TRUE(model->setData({}, {}, Model::IntensityChangeEndRole));
    EXPECT_FALSE(core->IsPainting());
    EXPECT_EQ(core->GetHistoryCount(), 1) << "the drag amends the pending preview";

    // Choosing row 1 and then confirming it clears the mark on the item and the applier's id:
    // after ApplyRole no preset counts as pending.
    ASSERT_TRUE(model->setData(Row(1), true, Model::AppliedRole));
    ASSERT_TRUE(model->setData(Row(1), true, Model::ApplyRole));
    EXPECT_FALSE(plain->IsApplied());
    EXPECT_TRUE(applier.GetAppliedPresetId().empty());
    // A new preview is needed here because the confirmed one is no longer pending, and ResetRole
    // is meant to act on a pending preset.
    ASSERT_TRUE(model->setData(Row(1), true, Model::AppliedRole));
    ASSERT_TRUE(model->setData(Row(1), true, Model::ResetRole));
    // The five events match the five commands apart from the drag: click for row 0, click and
    // applied for row 1, then click and reset for row 1 again.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            IStatisticsEventHandler::NAME_EFFECT_CLICK, IStatisticsEventHandler::NAME_EFFECT_CLICK,
                            IStatisticsEventHandler::NAME_EFFECT_APPLIED, IStatisticsEventHandler::NAME_EFFECT_CLICK,
                            IStatisticsEventHandler::NAME_EFFECT_RESETED}))
        << "drags send none";
}

TEST_F(ListModel, FavouritesAreToldToTheGroupsEveryTime)
{
    // The second true changes nothing in the item, yet it is still forwarded and reported. Three
    // calls give three group records and three events, and the last call decides the item's state.
    for (const bool favourite : {true, true, false})
        EXPECT_TRUE(model->setData(Row(0), favourite, Model::FavouriteRole));
    EXPECT_FALSE(slider->IsFavourite());
    EXPECT_EQ(groups.favourites,
              (std::vector<Model::FavouriteChange>{{true, "blue"}, {true, "blue"}, {false, "blue"}}));
    EXPECT_EQ(Events(), (std::vector<std::string>{IStatisticsEventHandler::NAME_EFFECT_FAVORITES_ADDED,
                                                  IStatisticsEventHandler::NAME_EFFECT_FAVORITES_ADDED,
                                                  IStatisticsEventHandler::NAME_EFFECT_FAVORITES_REMOVED}));
}

TEST_F(ListModel, RowsAreRemovedAndAddedWithTheirSignals)
{
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // With three rows, 3 is the first position past the end. Refused removals must also emit no
    // row signals, which the tester would notice as a mismatch.
    EXPECT_FALSE(model->removeRows(3, 1));
    EXPECT_FALSE(model->removeRows(-1, 1));
    // Removing rows 0 and 1 leaves Stars as row 0. The items themselves live on in the fixture,
    // which is why plain can be inserted again below.
    EXPECT_TRUE(model->removeRows(0, 2));
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(Row(0).data(Model::IdRole), "Stars");
    model->InsertItem(0, plain.get());
    EXPECT_EQ(Row(0).data(Model::IdRole), "Plain");
    EXPECT_EQ(Row(1).data(Model::IdRole), "Stars");
}

TEST_F(ListModel, AnEntryMarksTheFirstPresetOfItsId)
{
    // Shares the id "blue" with the slider item under another name, to show that an id found twice
    // marks one row.
    ItemModelEffectPreset twin(Node(R"({"name": "Blue too", "id": "blue", "settings": )" + Effects(GLASS) + "}"),
                               Node(SLIDER));
    // The plain item comes first so that the match is not simply row 0; the twin comes last and
    // must stay unmarked.
    Model both({plain.get(), slider.get(), &twin}, &groups);
    PictureCore::EffectsSettings entry;
    // The entry takes over the slider item's effect pointers, so Density 65 is written to an
    // object the item uses as well. The item's intensity setting follows when the entry is loaded.
    entry.Effects() = slider->GetEffects();
    dynamic_cast<Proc::SettingsEffectColorFilter&>(entry.Effects().at(0)->GetSettings()).SetDensity(65);
    QSignalSpy changed(&both, &QAbstractItemModel::dataChanged);

    // An id that no item carries returns false and leaves the marks alone.
    EXPECT_FALSE((Model::MarkAppliedFromEntry{entry, "none"})(both));
    EXPECT_FALSE(slider->IsApplied());
    EXPECT_TRUE((Model::MarkAppliedFromEntry{entry, "blue"})(both));
    EXPECT_TRUE(slider->IsApplied());
    EXPECT_EQ(slider->GetIntensitySetting()->Value(), 65) << "the entry's intensity";
    EXPECT_FALSE(twin.IsApplied());
    EXPECT_FALSE(plain->IsApplied());
    EXPECT_EQ(changed.count(), 0) << "the caller emits";
}

TEST_F(ListModel, AFailingCommandIsPublishedAndStaysInTheModel)
{
    FailureSink sink;
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::THROW, &sink, &FailureSink::onThrow);
    // Has no workspace controller, so its command fails inside the engine call path. It replaces
    // the fixture's applier for this test.
    EffectApplier alone;
    model->setData({}, QVariant::fromValue(&alone), Model::EffectApplierRole);
    // The failure comes back as false plus one publication, not as an exception, and the item must
    // not stay marked as applied.
    EXPECT_FALSE(model->setData(Row(0), true, Model::AppliedRole));
    EXPECT_FALSE(slider->IsApplied());
    EXPECT_EQ(sink.failures, 1);

    // An empty QVariant removes the applier. Commands then fail in the same published way, and the
    // sink's count runs on from 1 to 2.
    model->setData({}, QVariant(), Model::EffectApplierRole);
    EXPECT_FALSE(model->setData(Row(0), true, Model::ApplyRole)) << "no applier";
    EXPECT_EQ(sink.failures, 2);
    // The tracker is still installed, so the empty list shows that failed commands are not
    // reported as usage.
    EXPECT_TRUE(Events().empty());
}

} // namespace
} // namespace Zantro::Varnel::VarnelEffects::Test

#include "ListModelTest.moc"
