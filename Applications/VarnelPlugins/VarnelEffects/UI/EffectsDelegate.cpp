/*
 * Keeps a live tile over each row in view and carries data between tiles and the preset list
 * model. Painting a row calls UpdateEditors, which closes the tiles of rows that left the viewport
 * and opens one for the painted row; the view then calls createEditor and setEditorData. A user's
 * action comes back as editingFinish, which OnEditingFinish turns into a commit, and setModelData
 * writes it to the model under the role of that action. Downloads are held by preset name in Data,
 * so they outlive the tiles that show them.
 */
#include "EffectsDelegate.h"

#include "EffectPresetWidget.h"

#include <VarnelEffects/ModelEffectPreset/Item/IDownloadable.h>
#include <VarnelEffects/ModelEffectPreset/ModelEffectPreset.h>

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <QAbstractItemView>
#include <QPixmap>
#include <QPointer>

#include <map>
#include <set>

namespace Zantro::Varnel::VarnelEffects {

namespace {

using Model = ModelEffectPreset;

// A texture pack of one preset: its status goes to the tile showing it now, the arrived folder
// to the preset.
class CustomDownloadableResource : public DownloadableResource
{
public:
    CustomDownloadableResource(EffectPresetWidget* editor, IDownloadable* item) : editor(editor), item(item) {}

    // A tile is deleted when its row leaves the view, while the download may go on; the pointer is
    // then null and the status skips the tile.
    QPointer<EffectPresetWidget> editor;
    // Not owned: it must live as long as this resource, which uses it when the download ends.
    IDownloadable* item;

protected:
    void SetStatus(const DownloadInfo& info) override
    {
        DownloadableResource::SetStatus(info);
        if (editor)
            editor->OnDownloadStatusChanged(info);
        // Does not depend on a tile, so a preset scrolled out of view gets its folder too.
        if (info.state == Downloaded)
            item->SetDownloadedResource(GetFolderPath().toStdString());
    }
};

// The first and last rows the viewport shows, -1 for none.
std::pair<int, int> VisibleRows(const QAbstractItemView& view)
{
    const QRect area = view.viewport()->rect();
    const int first = view.indexAt(QPoint(0, 0)).row();
    // Up from the bottom left, then left from the right, never beyond the viewport.
    QPoint point = area.bottomLeft();
    // The list may end above the viewport's bottom. Three unapplied rows without spacing take 152
    // + 152 + 140 = 444 pixels; in a viewport 600 high the search climbs from y 599 to 443, the
    // last row's lowest pixel.
    while (point.y() >= area.top() && !view.indexAt(point).isValid())
        point.ry() -= 1;
    // No row along the left edge: a last row of -1 makes UpdateEditors close every tile.
    if (point.y() < area.top())
        return {first, -1};
    point.setX(area.width());
    while (point.x() >= area.left() && !view.indexAt(point).isValid())
        point.rx() -= 1;
    return {first, view.indexAt(point).row()};
}

} // namespace

// Qt's delegate methods are const, yet painting opens and closes tiles; they can change this state
// because it lies behind a pointer.
struct EffectsDelegate::Data
{
    QAbstractItemView* view = nullptr;
    std::set<int> openRows;
    std::map<QString, std::unique_ptr<CustomDownloadableResource>> resources;
};

EffectsDelegate::EffectsDelegate(QAbstractItemView* view, QObject* parent)
    : QStyledItemDelegate(parent), d(std::make_unique<Data>())
{
    d->view = view;
}

EffectsDelegate::~EffectsDelegate() = default;

// With rows 2 to 5 in view and tiles open on 1 to 4, painting row 5 closes the tile of row 1 and
// opens one on row 5.
void EffectsDelegate::UpdateEditors(const QModelIndex& index) const
{
    QAbstractItemView* view = d->view;
    const auto [first, last] = VisibleRows(*view);
    for (auto it = d->openRows.begin(); it != d->openRows.end();) {
        if (last < 0 || *it < first || *it > last) {
            view->closePersistentEditor(view->model()->index(*it, 0));
            // Erasing invalidates the iterator, so the loop goes on from the one returned.
            it = d->openRows.erase(it);
        } else {
            ++it;
        }
    }
    if (last >= 0 && first <= index.row() && index.row() <= last) {
        // For a row already open this changes nothing: the set keeps one entry and the view its
        // present editor.
        d->openRows.insert(index.row());
        view->openPersistentEditor(index);
    }
}

void EffectsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A row is painted when it comes into view, so scrolling needs no handling of its own.
    UpdateEditors(index);
    QStyledItemDelegate::paint(painter, option, index);
}

QSize EffectsDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // The last row is lower: of ten rows, row 9 gets 172 when applied and 140 otherwise, the
    // others 178 and 152.
    const bool lastRow = index.model() && index.row() + 1 == index.model()->rowCount();
    const bool applied = index.data(Model::AppliedRole).toBool();
    return QSize(TILE_WIDTH, applied ? (lastRow ? 172 : 178) : (lastRow ? 140 : 152));
}

QWidget* EffectsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new EffectPresetWidget(index.data(Model::PreviewSizeRole).toSize(), parent);
    connect(editor, &EffectPresetWidget::editingFinish, this, &EffectsDelegate::OnEditingFinish);
    return editor;
}

// Also called by setModelData to undo a refused activation.
void EffectsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* tile = static_cast<EffectPresetWidget*>(editor);
    tile->SetIntensity(index.data(Model::IntensityMinRole).toInt(), index.data(Model::IntensityMaxRole).toInt(),
                       index.data(Model::IntensityRole).toInt());
    tile->SetPresetName(index.data(Model::NameRole).toString().toStdString());
    tile->SetApplied(index.data(Model::AppliedRole).toBool(), index.data(Model::HasIntensityRole).toBool());
    tile->SetFavourite(index.data(Model::FavouriteRole).toBool());
    const QVariant preview = index.data(Model::PreviewRole);
    tile->SetPreview(preview.canConvert<QPixmap>() ? preview.value<QPixmap>() : QPixmap());
    IDownloadable* item = index.data(Model::DownloadableItemRole).value<IDownloadable*>();
    // Before the resource is set up, because the tile drops a status that comes while it has no
    // download button.
    tile->SetDownloadable(item && item->IsDownloadable());
    if (!item || !item->IsDownloadable())
        return;
    const QString name = index.data(Model::NameRole).toString();
    // A new name gets an empty pointer here, which is the sign to create the resource.
    auto& resource = d->resources[name];
    if (!resource) {
        resource = std::make_unique<CustomDownloadableResource>(tile, item);
        resource->Init(name, "png", "textures");
    } else {
        // The row has come back with a new tile, which takes over the reports of the same
        // resource.
        resource->editor = tile;
    }
}

void EffectsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* tile = static_cast<const EffectPresetWidget*>(editor);
    if (!tile)
        return;
    switch (tile->GetAction()) {
    case EffectPresetWidget::Activate:
        // A preview cancelled or refused leaves the preset as it was, and so its tile: unpressed,
        // with its thumbnail.
        if (!model->setData(index, {}, Model::AppliedRole))
            setEditorData(editor, index);
        break;
    case EffectPresetWidget::Apply:
        model->setData(index, {}, Model::ApplyRole);
        break;
    case EffectPresetWidget::None:
        // Qt also commits a tile when it loses focus: without an action of the user's that must
        // not take the preset out of the image.
        break;
    case EffectPresetWidget::Reset:
        model->setData(index, {}, Model::ResetRole);
        break;
    case EffectPresetWidget::IntensityChange:
        model->setData(index, tile->GetIntensity(), Model::IntensityChangeRole);
        break;
    case EffectPresetWidget::IntensityChangeEnd:
        model->setData(index, tile->GetIntensity(), Model::IntensityChangeEndRole);
        break;
    case EffectPresetWidget::Favourite:
        model->setData(index, tile->IsFavourite(), Model::FavouriteRole);
        break;
    // Goes to the resource instead of the model; find is used so that an unknown name leaves no
    // empty entry.
    case EffectPresetWidget::Download: {
        const auto found = d->resources.find(index.data(Model::NameRole).toString());
        if (found != d->resources.end())
            found->second->StartDownload(false);
        break;
    }
    }
}

void EffectsDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void EffectsDelegate::OnEditingFinish()
{
    // sender() is the tile only while its signal is being delivered, so this must stay a directly
    // connected slot.
    auto* editor = qobject_cast<QWidget*>(sender());
    // Makes the view call setModelData. The closeEditor after it leaves the tile in place, since
    // it is a persistent editor.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace Zantro::Varnel::VarnelEffects
