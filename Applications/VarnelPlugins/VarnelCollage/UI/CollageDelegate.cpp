/*
 * Paints the rows of an item view from their preview icons and turns mouse releases into one of
 * two signals. A press stores the view's current item and whether the pointer is on the settings
 * button, moves refresh that flag, and the release decides what to emit. Painting and hit testing
 * share SettingsButtonRect and the live pointer position, so the button reacts where it is drawn.
 * The pressed flag belongs to the delegate and not to a row, and it shows on the selected row, the
 * one whose button is painted.
 */
#include "CollageDelegate.h"

#include <VarnelCollage/Models/ModelCollage.h>

#include <QAbstractItemView>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

namespace Zantro::Varnel::VarnelCollage {

namespace {
const QString SETTINGS_PIXMAP = QStringLiteral(":/VarnelUI/Background/settings/%1.png");
}

struct CollageDelegate::Impl
{
    QAbstractItemView* view = nullptr;
    int pressed = 0;
    QModelIndex pressIndex;
};

CollageDelegate::CollageDelegate(QAbstractItemView* view, QObject* parent)
    : QStyledItemDelegate(parent), d(std::make_unique<Impl>())
{
    d->view = view;
    view->installEventFilter(this);
}

CollageDelegate::~CollageDelegate() = default;

QRect CollageDelegate::SettingsButtonRect(const QRect& item)
{
    // QRect counts both corners as inside, so the square is 25 pixels wide: an item at 0,0 with
    // side 102 has right() 101, which gives x 71 to 95 and y 6 to 30.
    return QRect(QPoint(item.right() - 30, item.top() + 6), QPoint(item.right() - 6, item.top() + 30));
}

// The hover look follows the real pointer, not the option's mouse-over state.
QPoint CollageDelegate::CursorInViewport() const
{
    return d->view->viewport()->mapFromGlobal(QCursor::pos());
}

void CollageDelegate::Repaint() const
{
    d->view->viewport()->update();
}

bool CollageDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (object != d->view)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    // The view gets this event because the tool panel sets WA_Hover on it; without the repaint the
    // hover looks would lag behind the pointer.
    case QEvent::HoverMove:
        Repaint();
        return false;
    default:
        return false;
    }
}

QSize CollageDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return index.data(ModelCollage::ItemSizeRole).toSize();
}

void CollageDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    const QRect r = option.rect;
    const QPoint cursor = CursorInViewport();
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool selected = option.state & QStyle::State_Selected;
    QIcon::Mode mode = QIcon::Normal;
    if (!enabled)
        mode = QIcon::Disabled;
    else if (selected)
        mode = QIcon::Selected;
    else if (r.contains(cursor))
        mode = QIcon::Active;
    const QIcon icon = index.data(ModelCollage::PreviewRole).value<QIcon>();
    painter->drawPixmap(QPointF(r.topLeft()), icon.pixmap(r.size(), mode, QIcon::Off));
    if (selected) {
        painter->save();
        const QRect button = SettingsButtonRect(r);
        const char* state = !enabled                  ? "disabled"
                            : d->pressed == 1         ? "pressed"
                            : button.contains(cursor) ? "hover"
                                                      : "normal";
        painter->drawPixmap(button, QPixmap(SETTINGS_PIXMAP.arg(QLatin1String(state))));
        painter->restore();
    }
    painter->restore();
}

bool CollageDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    const bool onButton = SettingsButtonRect(option.rect).contains(CursorInViewport());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        d->pressed = onButton ? 1 : 0;
        if (onButton)
            Repaint();
        // This is still the item that was current before the press, because the view asks the
        // delegate before it moves its current index.
        d->pressIndex = d->view->currentIndex();
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        d->pressed = 0;
        if (!onButton) {
            emit itemClicked(index);
        } else {
            // The button was used on an item that was not current: choose its layout first, since
            // the settings slot works on the collage already on the canvas.
            if (d->pressIndex != index)
                emit itemClicked(index);
            emit settingsClicked();
        }
        Repaint();
        break;
    case QEvent::MouseMove:
        d->pressed = onButton ? 1 : 0;
        Repaint();
        break;
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace Zantro::Varnel::VarnelCollage
