#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <QPointer>
#include <QStyledItemDelegate>

namespace Zantro::Varnel::VarnelEffects {

// Draws the group chooser's tiles: the group's picture with its name across its lower part, in
// a grid of 120 x 68 tiles, 6 pixels between columns and 24 between rows.
class VARNELEFFECTS_EXPORT EffectGroupDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static const QSize GroupTileSize;
    static constexpr int COLUMN_GAP = 6;
    static constexpr int ROW_GAP = 24;

    // popupView: the view whose width gives the number of columns.
    explicit EffectGroupDelegate(QWidget* popupView, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPointer<QWidget> popupView_;
};

} // namespace Zantro::Varnel::VarnelEffects
