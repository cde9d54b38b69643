#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <QStyledItemDelegate>

#include <memory>

class QAbstractItemView;

namespace Zantro::Varnel::VarnelCollage {

// Draws the layout list's previews and the settings button of the selected one; a click on an
// item chooses it, a click on the button's area opens the layout's settings. The list ignores
// the keyboard.
class VARNELCOLLAGE_EXPORT CollageDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CollageDelegate(QAbstractItemView* view, QObject* parent = nullptr);
    ~CollageDelegate() override;

    bool eventFilter(QObject* object, QEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The settings button's square in the top-right corner of an item.
    static QRect SettingsButtonRect(const QRect& item);

signals:
    void settingsClicked();
    void itemClicked(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QPoint CursorInViewport() const;
    void Repaint() const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
