/*
 * Serves the layout catalogue to the views as a flat list and takes back the changes a panel
 * makes. Deserialize fills the rows, each built from its layout node and a copy of the catalogue's
 * default controls. data hands out raw provider pointers into those rows, and setData copies
 * another provider's description over a row's own. Previews depend on shared state: one item size
 * for the whole model, which must be set before PreviewRole yields a picture, and the panel's
 * cache.
 */
#include "ModelCollage.h"

#include <VarnelCollage/Models/ItemModelCollage.h>
#include <VarnelCollage/Models/PreviewCache.h>

#include <PictureCore/CollageInfo.h>

#include <CoreIface/JsonException.h>

#include <QIcon>
#include <QPainter>

#include <glog/logging.h>

#include <stdexcept>
#include <vector>

namespace Zantro::Varnel::VarnelCollage {

namespace {

// The tint has the same RGB as PreviewCache's backdrop, so a higher alpha fades the preview
// further into it: 155 of 255 covers about 61 percent, 204 covers 80. Painting detaches the copy,
// which leaves the cached pixmap in full colour.
QPixmap Dimmed(const QPixmap& pixmap, int alpha)
{
    QPixmap dimmed = pixmap;
    QPainter painter(&dimmed);
    painter.fillRect(dimmed.rect(), QColor(28, 47, 71, alpha));
    return dimmed;
}

// Dimmed in the list, in full colour under the mouse or when selected.
QIcon PreviewIcon(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QIcon();
    QIcon icon;
    icon.addPixmap(Dimmed(pixmap, 155), QIcon::Normal, QIcon::Off);
    icon.addPixmap(Dimmed(pixmap, 204), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(pixmap, QIcon::Active, QIcon::Off);
    icon.addPixmap(pixmap, QIcon::Selected, QIcon::Off);
    return icon;
}

} // namespace

struct ModelCollage::Impl
{
    PreviewCache* previews = nullptr;
    // Held by pointer so that the providers handed out by data stay valid when the vector
    // reallocates.
    std::vector<std::unique_ptr<IItemModelCollage>> items;
    QSize itemSize;
};

ModelCollage::ModelCollage(PreviewCache* previews, QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<Impl>())
{
    d->previews = previews;
}

ModelCollage::~ModelCollage() = default;

int ModelCollage::rowCount(const QModelIndex&) const
{
    return int(d->items.size());
}

// Null for a row out of range, including the -1 of an invalid index; data and setData rely on this
// as their bounds check.
IItemModelCollage* ModelCollage::GetItem(int row) const
{
    return row >= 0 && row < rowCount() ? d->items[std::size_t(row)].get() : nullptr;
}

QVariant ModelCollage::data(const QModelIndex& index, int role) const
{
    IItemModelCollage* item = GetItem(index.row());
    if (!item)
        return {};
    switch (role) {
    case NameRole:
        return QString::fromStdString(item->GetInfoProvider()->GetInfo().name);
    case InfoProviderRole:
        return QVariant::fromValue(item->GetInfoProvider());
    case ControlsProviderRole:
        return QVariant::fromValue(item->GetControlsProvider());
    case ItemSizeRole:
        return d->itemSize;
    case PreviewRole:
        return PreviewIcon(d->previews && d->itemSize.isValid()
                               ? d->previews->Get(d->itemSize, item->GetInfoProvider()->GetPreviewInfo())
                               : QPixmap());
    default:
        return {};
    }
}

bool ModelCollage::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Handled before the row lookup because the size belongs to the whole model, so even an
    // invalid index will do. A value that is not a size resets it to an invalid QSize, after which
    // PreviewRole returns an empty icon.
    if (role == ItemSizeRole) {
        d->itemSize = value.canConvert<QSize>() ? value.toSize() : QSize();
        return true;
    }
    IItemModelCollage* item = GetItem(index.row());
    if (!item)
        return false;
    if (role == InfoProviderRole && value.canConvert<IItemInfoProvider::Ptr>()) {
        if (const IItemInfoProvider* source = value.value<IItemInfoProvider::Ptr>()) {
            PictureCore::CollageInfo& info = item->GetInfoProvider()->GetInfo();
            // Replaces the row's whole description, grid included, so the id and the ranges are
            // put right after the copy; a spacing of 1.4, for example, ends as 1.0. A null
            // provider leaves the row as it was.
            info = source->GetInfo();
            info.SetId(-1);
            // The values a panel sends stay within the engine's ranges.
            info.spacing = std::clamp(info.spacing, 0.0, 1.0);
            info.rounding = std::clamp(info.rounding, 0.0, 1.0);
        }
    }
    return true;
}

void ModelCollage::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    // Read before the layouts, since each row's constructor starts from these defaults.
    ItemModelCollage::Controls defaults;
    if (const auto settings = node->GetChild("settings")) {
        if (const auto controls = settings->GetCollection("controls")) {
            for (std::size_t i = 0; i < controls->GetCount(); ++i) {
                bool visible = true;
                auto control = ItemModelCollage::ReadControl(controls->GetItem(i), visible);
                if (visible)
                    defaults.push_back(std::move(control));
            }
        }
    }
    const auto items = node->GetCollection("items");
    if (!items)
        return;
    d->items.reserve(d->items.size() + items->GetCount());
    for (std::size_t i = 0; i < items->GetCount(); ++i) {
        try {
            // The row is built before it is appended, so a refused layout leaves no gap. Row
            // numbers can therefore differ from catalogue positions: if layout 1 of 0 to 2 is
            // refused, layout 2 becomes row 1.
            d->items.push_back(std::make_unique<ItemModelCollage>(items->GetItem(i), defaults));
        } catch (const std::invalid_argument& e) {
            LOG(ERROR) << "Collage layout " << i << " left out: " << e.what();
        } catch (const JsonException& e) {
            // A field of the wrong kind costs its layout only.
            LOG(ERROR) << "Collage layout " << i << " left out: " << e.what();
        }
    }
}

} // namespace Zantro::Varnel::VarnelCollage
