/*
 * Drives the delegate inside a real list view and checks how its tiles are sized, which rows have
 * a live tile and which commands a tile sends. A standard item model takes the place of the preset
 * list: it answers from stored roles and records command roles instead of running them, so a test
 * can read back what a tile asked for. The tests that look for tiles set delegate and model, show
 * the view and force a repaint first.
 */
#include <VarnelEffects/ModelEffectPreset/ModelEffectPreset.h>
#include <VarnelEffects/UI/EffectPresetWidget.h>
#include <VarnelEffects/UI/EffectsDelegate.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <set>

namespace Zantro::Varnel::VarnelEffects::Test {
namespace {

using Model = ModelEffectPreset;

// Preset rows as the list model answers them, and the commands it is sent.
class Presets : public QStandardItemModel
{
public:
    explicit Presets(int rows) : QStandardItemModel(rows, 1)
    {
        for (int row = 0; row < rows; ++row) {
            setItemData(index(row, 0), {{Model::NameRole, QString("Preset %1").arg(row)},
                                        {Model::PreviewSizeRole, QSize(210, 140)},
                                        {Model::IntensityMaxRole, 100},
                                        {Model::IntensityRole, 50},
                                        {Model::HasIntensityRole, true}});
        }
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // The range test rests on the order of the role enum: a role added between AppliedRole and
        // FavouriteRole is recorded as a command unless it is excluded here, as the id and the
        // name are.
        if (role < Model::AppliedRole || role > Model::FavouriteRole || role == Model::IdRole ||
            role == Model::NameRole)
            return QStandardItemModel::setData(index, value, role);
        // The value is dropped and nothing is stored, so no dataChanged follows a command; the
        // return value is the answer the tile gets.
        commands.push_back({index.row(), role});
        return !refuse;
    }
    std::vector<std::pair<int, int>> commands;
    // The model turns commands down, as it does a preview whose Cancel was pressed.
    bool refuse = false;
};

// Maps visible tiles back to rows by their centre point. The set is sorted, so its first and last
// elements are the top and bottom rows; a tile whose centre lies over no item would add -1.
std::set<int> EditorRows(const QListView& view)
{
    std::set<int> rows;
    for (auto* editor : view.viewport()->findChildren<EffectPresetWidget*>()) {
        if (editor->isVisible())
            rows.insert(view.indexAt(editor->geometry().center()).row());
    }
    return rows;
}

TEST(EffectsList, RowsAreSizedByTheirMarkAndPlace)
{
    Presets presets(3);
    QListView view;
    EffectsDelegate delegate(&view);
    const int applied = Model::AppliedRole;
    // The qualified call goes round the override, which would log a command and leave the stored
    // mark as it was.
    presets.QStandardItemModel::setData(presets.index(1, 0), true, applied);
    presets.QStandardItemModel::setData(presets.index(2, 0), true, applied);
    // The preview is 210 by 140. A row with another below it gets a height of 152, or 178 when
    // applied; the last row gets 140, or 172 when applied.
    EXPECT_EQ(delegate.sizeHint({}, presets.index(0, 0)), QSize(210, 152));
    EXPECT_EQ(delegate.sizeHint({}, presets.index(1, 0)), QSize(210, 178));
    EXPECT_EQ(delegate.sizeHint({}, presets.index(2, 0)), QSize(210, 172));
    presets.QStandardItemModel::setData(presets.index(2, 0), false, applied);
    EXPECT_EQ(delegate.sizeHint({}, presets.index(2, 0)), QSize(210, 140));
}

TEST(EffectsList, OnlyTheRowsInViewHaveTiles)
{
    Presets presets(30);
    QListView view;
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setEditTriggers(QAbstractItemView::CurrentChanged);
    EffectsDelegate delegate(&view);
    view.setItemDelegate(&delegate);
    view.setModel(&presets);
    view.resize(240, 480);
    view.show();
    QApplication::processEvents();
    view.viewport()->repaint();
    const std::set<int> top = EditorRows(view);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(*top.begin(), 0);
    // Unmarked rows are 152 high, so 480 pixels touch four of them from the top; five leaves one
    // to spare.
    EXPECT_LE(top.size(), 5u) << "a screenful, not the whole group";

    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    QApplication::processEvents();
    view.viewport()->repaint();
    // Tiles released with deleteLater() stay children of the viewport until the deferred delete is
    // delivered, which processEvents() does not do here; without this line the count below could
    // include them.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::set<int> bottom = EditorRows(view);
    ASSERT_FALSE(bottom.empty());
    EXPECT_EQ(*bottom.rbegin(), 29);
    EXPECT_EQ(view.viewport()->findChildren<EffectPresetWidget*>().size(), int(bottom.size()))
        << "the tiles that left the view are gone";

    // A tile's click becomes the model's preview command.
    auto* tile = view.indexWidget(presets.index(29, 0));
    ASSERT_NE(tile, nullptr);
    tile->findChild<QAbstractButton*>("activateButton")->click();
    EXPECT_EQ(presets.commands, (std::vector<std::pair<int, int>>{{29, Model::AppliedRole}}));
    tile->findChild<QAbstractButton*>("favouriteButton")->click();
    EXPECT_EQ(presets.commands.back(), std::make_pair(29, int(Model::FavouriteRole)));

    // A tile committed without an action of the user's (Qt does so when it loses focus) sends
    // nothing: it must not reset the preset.
    const auto sent = presets.commands.size();
    auto* other = view.indexWidget(presets.index(28, 0));
    ASSERT_NE(other, nullptr);
    // The view answers this signal by calling the delegate's setModelData() with the tile, so the
    // commit is tested without a click.
    emit delegate.commitData(other);
    EXPECT_EQ(presets.commands.size(), sent);
}

TEST(EffectsList, ATileWhosePreviewWasCancelledShowsItsPresetAsBefore)
{
    Presets presets(2);
    presets.refuse = true;
    QListView view;
    EffectsDelegate delegate(&view);
    view.setItemDelegate(&delegate);
    view.setModel(&presets);
    view.resize(240, 480);
    view.show();
    QApplication::processEvents();
    view.viewport()->repaint();
    auto* tile = view.indexWidget(presets.index(0, 0));
    ASSERT_NE(tile, nullptr);
    auto* button = tile->findChild<QAbstractButton*>("activateButton");
    auto* applyRow = tile->findChild<QWidget*>("applyContainer");
    ASSERT_NE(applyRow, nullptr);

    button->click();
    // A refused command is still recorded, so this shows that the click reached the model before
    // the tile went back.
    EXPECT_EQ(presets.commands, (std::vector<std::pair<int, int>>{{0, Model::AppliedRole}}));
    EXPECT_FALSE(button->isChecked()) << "a pressed tile paints its plate over the thumbnail";
    EXPECT_FALSE(applyRow->isVisible());

    // Accepted, the tile stays pressed until the model says otherwise.
    presets.refuse = false;
    button->click();
    // The stored mark is still unset, so the pressed state rests on the accepted setData() alone.
    EXPECT_TRUE(button->isChecked());
}

TEST(EffectsList, AViewShowingNoRowOpensNoTile)
{
    Presets presets(0);
    QListView view;
    EffectsDelegate delegate(&view);
    view.setItemDelegate(&delegate);
    view.setModel(&presets);
    view.resize(240, 480);
    view.show();
    QApplication::processEvents();
    presets.appendRow(new QStandardItem);
    // No events run between adding the row and this resize, so the row gets no paint at full
    // height first.
    view.resize(240, 0);
    view.viewport()->repaint();
    QApplication::processEvents();
    EXPECT_TRUE(view.viewport()->findChildren<EffectPresetWidget*>().empty());
}

} // namespace
} // namespace Zantro::Varnel::VarnelEffects::Test
