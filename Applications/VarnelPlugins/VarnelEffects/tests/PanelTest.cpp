// The effects panel on its own, over the shipped catalogue: wheel steps over the list, the
// group chooser switching the list, and favourites kept by a panel built again on the same
// data folder, also when the first one never closed (a crash).
#include <VarnelEffects/ModelEffectPreset/ModelEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/ModelEffectPresetGroup.h>
#include <VarnelEffects/UI/EffectsToolsWidget.h>
#include <VarnelEffects/UI/GroupCombobox.h>

#include <VarnelUtil/Workspace/tests/PanelRegistrationCheck.h>

#include <PanelLook.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace Zantro::Varnel::VarnelEffects::Test {
namespace {

using Groups = ModelEffectPresetGroup;
using List = ModelEffectPreset;

class Panel : public ::testing::Test
{
protected:
    Panel()
    {
        previousData_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    }
    ~Panel() override { qputenv("XDG_DATA_HOME", previousData_); }

    static std::unique_ptr<EffectsToolsWidget> Open()
    {
        auto panel = std::make_unique<EffectsToolsWidget>(std::weak_ptr<IPaintTool>());
        panel->resize(480, 700);
        panel->show();
        QApplication::processEvents();
        return panel;
    }
    static QListView& ListView(const EffectsToolsWidget& panel) { return *panel.findChild<QListView*>("effectsView"); }
    static QAbstractItemModel& GroupsOf(const EffectsToolsWidget& panel)
    {
        return *panel.findChild<GroupCombobox*>("effectGroupsButton")
                    ->popup()
                    ->findChild<QListView*>("groupComboBoxPopupView")
                    ->model();
    }
    static QModelIndex Group(const EffectsToolsWidget& panel, const char* name)
    {
        QAbstractItemModel& groups = GroupsOf(panel);
        return groups.match(groups.index(0, 0), Groups::GroupNameRole, QString::fromLatin1(name), 1).value(0);
    }
    static QStringList Ids(const QAbstractItemModel& list)
    {
        QStringList ids;
        for (int row = 0; row < list.rowCount(); ++row)
            ids << list.index(row, 0).data(List::IdRole).toString();
        return ids;
    }
    static QAbstractItemModel& Favourites(const EffectsToolsWidget& panel)
    {
        return *Group(panel, Groups::FAVOURITE_EFFECTS).data(Groups::PresetModelRole).value<QAbstractListModel*>();
    }
    static void Pick(const EffectsToolsWidget& panel, const char* group)
    {
        panel.findChild<GroupCombobox*>("effectGroupsButton")->SetCurrentIndex(Group(panel, group));
        QApplication::processEvents();
    }

    QTemporaryDir data_;
    QByteArray previousData_;
};

TEST_F(Panel, OpensOnThePopularEffectsAndTheChooserSwitchesTheList)
{
    const auto panel = Open();
    const QModelIndex popular = Group(*panel, Groups::POPULAR_EFFECTS);
    ASSERT_TRUE(popular.isValid());
    EXPECT_EQ(ListView(*panel).model(), popular.data(Groups::PresetModelRole).value<QAbstractListModel*>());

    for (const char* name : {Groups::ALL_EFFECTS, "Textures", Groups::POPULAR_EFFECTS}) {
        SCOPED_TRACE(name);
        Pick(*panel, name);
        const auto* list = Group(*panel, name).data(Groups::PresetModelRole).value<QAbstractListModel*>();
        EXPECT_EQ(ListView(*panel).model(), list);
        EXPECT_GT(list->rowCount(), 0);
        EXPECT_EQ(panel->findChild<GroupCombobox*>("effectGroupsButton")->text(),
                  Group(*panel, name).data(Qt::DisplayRole).toString());
    }
}

TEST_F(Panel, AWheelNotchMovesTheListByOneStepWhateverItsDelta)
{
    const auto panel = Open();
    Pick(*panel, Groups::ALL_EFFECTS);
    QListView& view = ListView(*panel);
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 200) << "the list is longer than the panel";
    const auto wheel = [&](int delta) {
        const QPoint inside = view.viewport()->rect().center();
        QWheelEvent event(inside, view.viewport()->mapToGlobal(inside), {}, QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
        return bar->value();
    };
    const struct
    {
        int delta;
        int value;
    } steps[] = {{-120, 35}, {-15, 70}, {-480, 105}, {120, 70}, {15, 35}, {120, 0}, {120, 0}};
    for (const auto& step : steps)
        EXPECT_EQ(wheel(step.delta), step.value) << "delta " << step.delta;
}

TEST_F(Panel, FavouritesSurviveAPanelBuiltAgainAndACrash)
{
    QString first;
    QString second;
    {
        const auto panel = Open();
        QAbstractItemModel& all =
            *Group(*panel, Groups::ALL_EFFECTS).data(Groups::PresetModelRole).value<QAbstractListModel*>();
        first = all.index(0, 0).data(List::IdRole).toString();
        second = all.index(3, 0).data(List::IdRole).toString();
        ASSERT_TRUE(all.setData(all.index(0, 0), true, List::FavouriteRole));
    }
    const auto rebuilt = Open();
    EXPECT_EQ(Ids(Favourites(*rebuilt)), QStringList{first}) << "kept when the panel closed";

    // The rebuilt panel stays open, as a crashed one would; a third one reads what it stored.
    QAbstractItemModel& all =
        *Group(*rebuilt, Groups::ALL_EFFECTS).data(Groups::PresetModelRole).value<QAbstractListModel*>();
    ASSERT_TRUE(all.setData(all.index(3, 0), true, List::FavouriteRole));
    ASSERT_TRUE(all.setData(all.index(0, 0), false, List::FavouriteRole));
    const auto afterCrash = Open();
    EXPECT_EQ(Ids(Favourites(*afterCrash)), QStringList{second});
}

TEST_F(Panel, HearsTheEngineOfTheImageItWasGivenLastAndNoneOnceGone)
{
    Varnel::Test::ExpectListensToOneControllerAtATime(Open());
}

// The tool column of the editor window at its smallest is 371 by 600: in English and the
// languages of the longest words, under the theme, with an effect's controls open, once the panel narrowed, each
// control stands inside the panel, or inside the scroll area that scrolls to it, and whole.
TEST_F(Panel, InTheColumnOfTheSmallestWindowEveryControlIsInsideThePanel)
{
    using Zantro::Testing::PanelLook;
    // The themes differ in their colours only: one gives every size.
    ASSERT_TRUE(PanelLook::ApplyTheme(PanelLook::Themes().front()));
    const std::unique_ptr<EffectsToolsWidget> panel = Open();
    QListView& list = ListView(*panel);
    list.setCurrentIndex(list.model()->index(0, 0));
    // Shown wider first, as when the window was larger before.
    panel->resize(640, 900);
    QApplication::processEvents();
    panel->resize(371, 600);
    for (const std::string locale : {"", "de_DE", "ru_RU"}) {
        const auto language = locale.empty() ? nullptr : PanelLook::SpeakLanguage(locale);
        ASSERT_TRUE(locale.empty() || language) << locale;
        QApplication::processEvents();
        const QStringList overflows = PanelLook::Overflows(*panel);
        EXPECT_TRUE(overflows.isEmpty()) << locale << ":\n" << overflows.join('\n').toStdString();
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace Zantro::Varnel::VarnelEffects::Test
