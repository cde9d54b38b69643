/*
 * Shows the rows of a model as a grid of tiles in a button's pop-up and turns a pick into a signal
 * and a new look of the button. SetModel ties the list to the model; a pick, by click or through
 * SetCurrentIndex, reaches OnCurrentChanged by way of the selection model. That slot emits the
 * index first and only then reads the current group's name and icon back from the model. A
 * listener must therefore have switched the model to the new group before the emit returns.
 */
#include "GroupCombobox.h"

#include "EffectGroupDelegate.h"

#include <VarnelEffects/ModelEffectPreset/ModelEffectPresetGroup.h>

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace Zantro::Varnel::VarnelEffects {

GroupCombobox::GroupCombobox(QWidget* parent) : ButtonWithPopup<QToolButton>(parent)
{
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* layout = new QVBoxLayout(popup());
    layout->setContentsMargins(12, 12, 0, 0);
    layout->setSpacing(20);
    SetPopupOffset(QPoint(12, -12));

    auto* title = new QLabel(popup());
    title->setIndent(0);
    title->setObjectName("menuTitle");
    layout->addWidget(title);

    // Made without a parent; adding it to the layout below hands it to the pop-up, which then owns
    // it.
    view_ = new QListView;
    view_->setObjectName("groupComboBoxPopupView");
    view_->setFlow(QListView::LeftToRight);
    view_->setViewMode(QListView::IconMode);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Groups beyond the screen's height stay in reach.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view_->setResizeMode(QListView::Adjust);
    view_->setFrameShape(QFrame::NoFrame);
    view_->viewport()->setAttribute(Qt::WA_Hover);
    layout->addWidget(view_);
    // Parented to the view, so that it goes with it.
    view_->setItemDelegate(new EffectGroupDelegate(view_, view_));

    StyleFix::Instance().TrackOpacity(this, 0.5);
    Retranslate();
}

GroupCombobox::~GroupCombobox() = default;

void GroupCombobox::SetModel(QAbstractItemModel* model)
{
    view_->setModel(model);
    FitView();
    connect(model, &QAbstractItemModel::rowsInserted, this, &GroupCombobox::FitView);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GroupCombobox::FitView);
    connect(model, &QAbstractItemModel::modelReset, this, &GroupCombobox::FitView);
    // setModel gives the view its selection model, so this connection can only be made after that
    // call.
    connect(
        view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current, const QModelIndex&) { OnCurrentChanged(current); }, Qt::DirectConnection);
}

void GroupCombobox::SetCurrentIndex(const QModelIndex& index)
{
    // Before SetModel the view has no selection model, and there is nothing to pick from.
    if (!index.isValid() || !view_->selectionModel())
        return;
    view_->selectionModel()->clearSelection();
    view_->selectionModel()->select(index, QItemSelectionModel::Select);
    // This fires currentChanged, so OnCurrentChanged has run in full by the time the call returns.
    view_->setCurrentIndex(index);
}

void GroupCombobox::FitView()
{
    // Every column of tiles, and as many rows as the screen has room for; the rest scrolls.
    const int count = view_->model() ? view_->model()->rowCount() : 0;
    // Seven groups make 5 columns and (7 + 4) / 5 = 2 rows, three groups make 3 columns and 1 row.
    // An empty model still gets one column and one row, which also keeps the division from having
    // a zero divisor.
    const int columns = std::max(1, std::min(count, MAX_COLUMNS));
    const int rows = std::max(1, (count + columns - 1) / columns);
    const QSize tile = EffectGroupDelegate::GroupTileSize;
    // The scroll bar's width is reserved even while it is hidden; otherwise its appearance would
    // take room from the last column.
    const int width = columns * (tile.width() + EffectGroupDelegate::COLUMN_GAP) + 2 * view_->frameWidth() +
                      view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int wanted = rows * (tile.height() + EffectGroupDelegate::ROW_GAP);
    const QScreen* screen = this->screen();
    // The list takes at most two thirds of the screen's usable height, but never less than one
    // tile.
    const int room = screen ? screen->availableGeometry().height() * 2 / 3 : wanted;
    view_->setFixedSize(width, std::max(tile.height(), std::min(wanted, room)));
}

void GroupCombobox::OnCurrentChanged(const QModelIndex& current)
{
    // Resetting the current index further down calls this slot again with an invalid index; the
    // second call ends here.
    if (!current.isValid())
        return;
    emit currentIndexChanged(current);
    // No current row between picks: the next pick, of the same group too, is a change again.
    view_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    ShowPopup(false);

    QAbstractItemModel* model = view_->model();
    setText(model->data({}, ModelEffectPresetGroup::CurrentGroupNameRole).toString());
    const QVariant decoration = model->data({}, ModelEffectPresetGroup::CurrentGroupIconRole);
    const QIcon icon = decoration.canConvert<QIcon>() ? decoration.value<QIcon>() : QIcon();
    // An icon without fixed sizes leaves the button's icon size as it was.
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (!sizes.isEmpty())
        setIconSize(sizes.front());
    setIcon(icon);
    // The pop-up closed over the button: drop the hover look.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(this, &leave);
}

void GroupCombobox::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    Retranslate();
    if (view_->model())
        setText(view_->model()->data({}, ModelEffectPresetGroup::CurrentGroupNameRole).toString());
}

void GroupCombobox::Retranslate()
{
    if (auto* title = popup()->findChild<QLabel*>("menuTitle"))
        title->setText(tr("menuTitle"));
}

} // namespace Zantro::Varnel::VarnelEffects
