#include "EffectGroupDelegate.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

#include <algorithm>

namespace Zantro::Varnel::VarnelEffects {

namespace {

// The name's band starts this far down the tile.
constexpr int NAME_TOP = 40;

} // namespace

const QSize EffectGroupDelegate::GroupTileSize(120, 68);

EffectGroupDelegate::EffectGroupDelegate(QWidget* popupView, QObject* parent)
    : QStyledItemDelegate(parent), popupView_(popupView)
{}

void EffectGroupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The style draws the tile's hover and selection only: picture and name are drawn here, once.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    background.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    painter->save();
    const QVariant decoration = index.data(Qt::DecorationRole);
    const QIcon icon = decoration.canConvert<QIcon>() ? decoration.value<QIcon>() : QIcon();
    const QRect& rect = option.rect;
    const QPixmap pixmap =
        icon.pixmap(rect.size(), option.state & QStyle::State_MouseOver ? QIcon::Active : QIcon::Normal, QIcon::Off);
    painter->drawPixmap(rect.topLeft(), pixmap);
    // Without a picture the name still sits in the band of the tile's own size.
    const int height = pixmap.isNull() ? GroupTileSize.height() : pixmap.height();
    painter->drawText(
        QRect(rect.x(), rect.y() + NAME_TOP, std::min(rect.width(), GroupTileSize.width()), height - NAME_TOP),
        Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize EffectGroupDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // A pop-up narrower than a tile (at its first layout) still has one column.
    const int columns = std::max(1, (popupView_ ? popupView_->width() : 0) / GroupTileSize.width());
    const int row = index.row();
    const int rows = index.model() ? index.model()->rowCount(index.parent()) : 0;
    QSize size = GroupTileSize;
    if ((row + 1) % columns != 0)
        size.rwidth() += COLUMN_GAP;
    if (!(row + 1 > rows - columns))
        size.rheight() += ROW_GAP;
    return size;
}

} // namespace Zantro::Varnel::VarnelEffects
