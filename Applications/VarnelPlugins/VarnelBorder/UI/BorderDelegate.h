#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <QStyledItemDelegate>

#include <memory>

class QAbstractItemView;

namespace Zantro::Varnel::VarnelBorder {

// Paints the border list's thumbnails; the selected row grows and carries a settings button and
// Apply and Cancel. Clicks become the four signals; the list takes no keyboard input. Hit tests
// read the global cursor position, not the event's.
class VARNELBORDER_EXPORT BorderDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Button
    {
        ButtonNone = 0,
        ButtonSettings = 1,
        ButtonApply = 2,
        ButtonCancel = 3,
    };

    BorderDelegate(QAbstractItemView* view, QObject* parent = nullptr);
    ~BorderDelegate() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The row's name as drawn: its room beside the thumbnail, the font (smaller than the list's
    // where that lets its longest word fit) and the text, wrapped at its spaces, a word too wide
    // for the room cut short; the whole name is then the tip over it.
    struct ShownTitle
    {
        QRect room;
        QFont font;
        QString text;
    };
    ShownTitle TitleShown(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QRect TitleRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    static QRect SettingsButtonRect(const QRect& row);
    static QRect ApplyButtonRect(const QRect& row);
    static QRect CancelButtonRect(const QRect& row);

signals:
    void settingsClicked();
    void applyClicked();
    void cancelClicked();
    void itemClicked(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    QPoint CursorInViewport() const;
    Button HitTest(const QStyleOptionViewItem& option, const QPoint& point, bool press);
    bool ShowButtonToolTip(const QStyleOptionViewItem& option, const QPoint& point);
    void DrawButton(QPainter* painter, const QStyleOptionViewItem& option, Button button) const;

    struct PressState;
    QAbstractItemView* view;
    std::unique_ptr<PressState> d;
};

} // namespace Zantro::Varnel::VarnelBorder
