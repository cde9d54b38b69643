#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <QStyledItemDelegate>

#include <memory>

class QAbstractItemView;

namespace Zantro::Varnel::VarnelEffects {

// Draws the effects list: every row in view shows a preset tile (EffectPresetWidget) as its
// persistent editor, rows out of view have none. Tiles are filled from the preset list model
// and their actions become its commands; a texture preset's download reaches the preset.
class VARNELEFFECTS_EXPORT EffectsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The width of a row, which its tile needs whole.
    static constexpr int TILE_WIDTH = 210;

    explicit EffectsDelegate(QAbstractItemView* view, QObject* parent = nullptr);
    ~EffectsDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private slots:
    void OnEditingFinish();

private:
    void UpdateEditors(const QModelIndex& index) const;

    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Zantro::Varnel::VarnelEffects
