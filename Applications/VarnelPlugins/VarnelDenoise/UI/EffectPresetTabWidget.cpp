/*
 * Mirrors a two-level item model as tabs: each top-level row becomes a scrolling page and each of
 * its children a preset row in that page. SetModel stores the model, connects its signals and
 * builds the pages; from then on a data change runs LoadPresets, which adds missing rows and binds
 * them all again, while OnRowsRemoved alone takes rows away. The position in groups_ is at once
 * the tab index and the model row of the group, so these three have to stay in the same order.
 */
#include "EffectPresetTabWidget.h"

#include "EffectPresetItemWidget.h"

#include <VarnelPresetsUtil/EffectPresets/PresetRole.h>
#include <VarnelUtil/UI/Widgets/VerticalScrollArea.h>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelDenoise {

using VarnelPresets::PresetRole;

namespace {

// Whether a preset tab widget of this process has been shown with a model: only the first
// reveals the applied preset when it appears.
bool shownOnce = false;

// Pixels kept visible around a revealed row, so its neighbours show that the list goes on.
constexpr int REVEAL_MARGIN = 50;

} // namespace

EffectPresetTabWidget::EffectPresetTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setUsesScrollButtons(false);
}

EffectPresetTabWidget::~EffectPresetTabWidget() = default;

void EffectPresetTabWidget::SetModel(QAbstractItemModel* model)
{
    model_ = model;
    // Insertions are not connected: a new row appears here once the model also emits dataChanged
    // for it.
    connect(model, &QAbstractItemModel::dataChanged, this, &EffectPresetTabWidget::LoadPresets);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &EffectPresetTabWidget::OnRowsRemoved);
    InitGroups();
}

const std::vector<std::shared_ptr<EffectPresetTabWidget::PresetGroup>>& EffectPresetTabWidget::Groups() const
{
    return groups_;
}

void EffectPresetTabWidget::InitGroups()
{
    const int count = model_->rowCount();
    for (int i = 0; i < count; ++i) {
        const QModelIndex groupIndex = model_->index(i, 0);
        // On a group index IdRole is read as a flag, whereas on a preset it holds the preset's
        // identifier.
        const bool editable = groupIndex.data(PresetRole::IdRole).toBool();
        auto* page = new VerticalScrollArea(this);
        page->setContentsMargins(0, 0, 0, 0);
        page->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        page->setWidgetResizable(true);
        auto* content = new QWidget(page);
        content->setObjectName(QStringLiteral("content"));
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        if (editable) {
            auto* stub = new QFrame(content);
            stub->setObjectName(QStringLiteral("stubLabelFrame"));
            auto* stubLayout = new QVBoxLayout(stub);
            stubLayout->addStretch();
            auto* label = new QLabel(stub);
            label->setObjectName(QStringLiteral("stubLabel"));
            label->setWordWrap(true);
            stubLayout->addWidget(label);
            layout->addWidget(stub);
        }
        // The stretch must stay the last item: it pushes the rows to the top, and LoadPresets
        // inserts just before it.
        layout->addStretch();
        page->setWidget(content);
        addTab(page, QString());

        auto group = std::make_shared<PresetGroup>();
        group->name = groupIndex.data(PresetRole::NameRole).toString();
        group->editable = editable;
        group->layout = layout;
        groups_.push_back(std::move(group));
    }
    UpdateGroupNames();
    LoadPresets();
}

void EffectPresetTabWidget::UpdateGroupNames()
{
    for (int i = 0; i < int(groups_.size()); ++i) {
        const PresetGroup& group = *groups_[std::size_t(i)];
        // The model's name serves as the translation key; a name without a translation is shown as
        // it is.
        setTabText(i, tr(group.name.toUtf8().constData()));
        if (group.editable)
            if (auto* stub = widget(i)->findChild<QLabel*>(QStringLiteral("stubLabel")))
                stub->setText(tr("There are no saved presets yet"));
    }
}

void EffectPresetTabWidget::UpdateTabUI(const std::shared_ptr<PresetGroup>& group)
{
    if (!group->editable)
        return;
    // The group must be one of groups_, since its position there selects the page.
    const int i = int(std::find(groups_.begin(), groups_.end(), group) - groups_.begin());
    if (auto* stub = widget(i)->findChild<QFrame*>(QStringLiteral("stubLabelFrame")))
        stub->setVisible(group->items.isEmpty());
}

void EffectPresetTabWidget::LoadPresets(const QModelIndex& indexFirst, const QModelIndex&, const QVector<int>& roles)
{
    if (!model_)
        return;
    EffectPresetItemWidget* revealed = nullptr;
    for (int i = 0; i < int(groups_.size()); ++i) {
        const std::shared_ptr<PresetGroup>& group = groups_[std::size_t(i)];
        const QModelIndex parent = model_->index(i, 0);
        const int n = model_->rowCount(parent);
        // Only fills up to the model's count: with 3 widgets for 5 model rows it adds 2, and
        // surplus widgets are left to OnRowsRemoved.
        while (group->items.size() < n) {
            auto* row = new EffectPresetItemWidget(this);
            connect(row, &EffectPresetItemWidget::renamed, this, &EffectPresetTabWidget::presetRenamed);
            auto* layout = static_cast<QVBoxLayout*>(group->layout);
            // In an empty user group the layout holds the notice and the stretch, so the first row
            // goes in at 1, between them.
            layout->insertWidget(layout->count() - 1, row);
            group->items.append(row);
        }
        UpdateTabUI(group);
        for (int j = 0; j < n; ++j) {
            EffectPresetItemWidget* row = group->items[j];
            row->SetPersistentIndex(model_->index(j, 0, parent));
            if (row->IsApplied()) {
                // The applied preset's tab comes forward on any reload, even one that does not
                // scroll.
                setCurrentIndex(i);
                revealed = row;
            }
        }
    }
    // An empty role list, as InitGroups passes, selects the tab but scrolls nothing.
    bool scroll = roles.contains(PresetRole::AppliedRole);
    // A newly created preset takes precedence over the applied one found above.
    if (roles.contains(PresetRole::CreateUserPresetRole) && indexFirst.isValid()) {
        const int groupRow = indexFirst.parent().row();
        if (groupRow >= 0 && groupRow < int(groups_.size()) &&
            indexFirst.row() < groups_[std::size_t(groupRow)]->items.size()) {
            setCurrentIndex(groupRow);
            revealed = groups_[std::size_t(groupRow)]->items[indexFirst.row()];
            scroll = true;
        }
    }
    // Wherever revealed is set, its tab was made current as well, so the current page is the one
    // that holds it.
    if (revealed && scroll)
        if (auto* page = qobject_cast<QScrollArea*>(currentWidget()))
            page->ensureWidgetVisible(revealed, REVEAL_MARGIN, REVEAL_MARGIN);
}

void EffectPresetTabWidget::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    // Lets through only rows directly beneath a group; for a removed group the parent is invalid
    // and its row is -1.
    if (parent.parent().isValid() || parent.row() < 0 || parent.row() >= int(groups_.size()))
        return;
    const std::shared_ptr<PresetGroup>& group = groups_[std::size_t(parent.row())];
    // Every removed row goes, not only the first; later rows keep their moved indexes.
    for (int row = std::min(last, group->items.size() - 1); row >= first; --row) {
        // Going downwards keeps the remaining positions right: removing 1 to 2 of four rows takes
        // 2, then 1, and leaves the old 0 and 3.
        EffectPresetItemWidget* item = group->items.takeAt(row);
        group->layout->removeWidget(item);
        // Deferred, because a click on the row's own remove button can lead here while its handler
        // is still running.
        item->deleteLater();
    }
    UpdateTabUI(group);
}

void EffectPresetTabWidget::showEvent(QShowEvent* event)
{
    QTabWidget::showEvent(event);
    if (shownOnce || !model_)
        return;
    shownOnce = true;
    LoadPresets({}, {}, {PresetRole::AppliedRole});
}

void EffectPresetTabWidget::changeEvent(QEvent* event)
{
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateGroupNames();
}

} // namespace Zantro::Varnel::VarnelDenoise
