/*
 * Serves the border catalogue to Qt views, one row per entry. Deserialize collects the visible
 * default controls and passes them to each new ItemModelBorder; data() then answers from the
 * entry's providers and has sizes and icons computed by the shared BorderPreview. The thumbnail
 * size is common to all rows and has to be set through setData with RoleSize before icons can be
 * drawn.
 */
#include "ModelBorder.h"

#include "BorderPreview.h"
#include "ItemModelBorder.h"

#include <PictureCore/BorderInfo.h>

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace Zantro::Varnel::VarnelBorder {

namespace {

QPixmap Veiled(const QPixmap& pixmap, int alpha)
{
    // The copy shares its pixels until the painter opens it, which detaches it; the caller's
    // pixmap stays unveiled.
    QPixmap veiled = pixmap;
    QPainter painter(&veiled);
    painter.fillRect(veiled.rect(), QColor(28, 47, 71, alpha));
    return veiled;
}

} // namespace

struct ModelBorder::Impl
{
    BorderPreview* preview = nullptr;
    // Held by pointer so that entries stay at their address when the vector grows, and provider
    // pointers handed out by data() stay valid.
    std::vector<std::unique_ptr<IItemModelBorder>> items;
    // Invalid (-1 x -1) until RoleSize is set; MakePixmap then returns a null pixmap and MakeIcon
    // an empty icon.
    QSize itemSize;
};

ModelBorder::ModelBorder(BorderPreview* preview, QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<Impl>())
{
    d->preview = preview;
}

ModelBorder::~ModelBorder() = default;

QIcon ModelBorder::MakeIcon(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QIcon();
    QIcon icon;
    // The veil covers 155 / 255, about 61 %, in the normal state and 204 / 255 = 80 % when
    // disabled.
    icon.addPixmap(Veiled(pixmap, 155), QIcon::Normal, QIcon::Off);
    icon.addPixmap(Veiled(pixmap, 204), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(pixmap, QIcon::Active, QIcon::Off);
    icon.addPixmap(pixmap, QIcon::Selected, QIcon::Off);
    return icon;
}

int ModelBorder::rowCount(const QModelIndex&) const
{
    return int(d->items.size());
}

IItemModelBorder* ModelBorder::GetItem(int row) const
{
    // An invalid index has row -1 and gets null here, which data() turns into an empty QVariant.
    return row >= 0 && row < rowCount() ? d->items[std::size_t(row)].get() : nullptr;
}

QVariant ModelBorder::data(const QModelIndex& index, int role) const
{
    IItemModelBorder* item = GetItem(index.row());
    if (!item)
        return {};
    switch (role) {
    case RoleName:
        return QString::fromStdString(item->GetInfoProvider()->GetInfo().name);
    case RoleInfoProvider:
        return QVariant::fromValue(item->GetInfoProvider());
    case RoleControlsProvider:
        return QVariant::fromValue(item->GetControlsProvider());
    case RoleSize:
        return d->preview->GetSize(d->itemSize, item->GetInfoProvider()->GetPreviewInfo());
    case RoleIcon:
        // Drawn anew on every request, at the screen's pixels.
        return MakeIcon(d->preview->MakePixmap(d->itemSize, item->GetInfoProvider()->GetPreviewInfo(),
                                               qGuiApp ? qGuiApp->devicePixelRatio() : 1.0));
    default:
        return {};
    }
}

bool ModelBorder::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Handled before the row lookup, so an invalid index will do.
    if (role == RoleSize) {
        d->itemSize = value.toSize();
        return true;
    }
    IItemModelBorder* item = GetItem(index.row());
    if (!item)
        return false;
    if (role == RoleInfoProvider) {
        const auto* given = value.value<IItemInfoProvider::Ptr>();
        // A value of another type converts to null as well; the row is then left unchanged.
        if (!given)
            return true;
        PictureCore::BorderInfo& info = item->GetInfoProvider()->GetInfo();
        // This replaces only the record returned by GetInfo. Thumbnails are drawn from the preview
        // record and look the same afterwards.
        info = static_cast<const IItemInfoProvider*>(given)->GetInfo();
        // The assignment copies the source's id too, so it is reset to keep the row from referring
        // to a shape in an image.
        info.SetId(-1);
    }
    return true;
}

void ModelBorder::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ItemModelBorder::Controls defaults;
    if (const auto settings = node->GetChild("settings")) {
        if (const auto controls = settings->GetCollection("controls")) {
            const std::size_t count = std::min(controls->GetCount(), ItemModelBorder::CONTROLS_MAX);
            for (std::size_t i = 0; i < count; ++i) {
                bool visible = true;
                auto control = ItemModelBorder::ReadControl(controls->GetItem(i), visible);
                // A hidden default is left out for all entries, but an entry can bring it in by
                // listing it as visible itself.
                if (visible)
                    defaults.push_back(std::move(control));
            }
        }
    }
    const auto items = node->GetCollection("items");
    if (!items)
        return;
    const std::size_t count = std::min(items->GetCount(), ITEMS_MAX);
    // Counts the rows already present, since entries are appended to those of an earlier document.
    d->items.reserve(d->items.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        d->items.push_back(std::make_unique<ItemModelBorder>(items->GetItem(i), defaults));
    }
}

} // namespace Zantro::Varnel::VarnelBorder
