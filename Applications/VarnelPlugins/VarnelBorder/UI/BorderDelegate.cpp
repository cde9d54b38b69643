/*
 * Draws the rows of the border list and turns mouse events on them into signals. Painting, hit
 * tests and tips all take their geometry from the same static rectangle functions, so a button is
 * hit where it is drawn. A press is kept in PressState until the release, which decides between a
 * click on the row and one on a button; DrawButton reads the same state to show the pressed look.
 * Titles go through TitleShown both for drawing and for deciding whether a tip with the whole name
 * is needed. Row heights depend on the selection, so the view has to be laid out again when that
 * changes.
 */
#include "BorderDelegate.h"

#include <VarnelBorder/BorderConstants.h>
#include <VarnelBorder/Models/ModelBorder.h>

#include <VarnelUtil/UI/FontFit.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace Zantro::Varnel::VarnelBorder {

namespace {

// Pixels that sizeHint adds to a row's height: 38 for a selected row, ROW_GAP for another one that
// is not the last.
constexpr int SELECTED_EXTRA = 26 + 12;
constexpr int ROW_GAP = 12;
constexpr int TITLE_GAP = 10;
constexpr int TITLE_MARGIN = 6;

// The order of the tests is the priority: disabled wins over pressed, and pressed over hover.
QString StateName(const QStyleOptionViewItem& option, bool pressed, bool hovered)
{
    if (!(option.state & QStyle::State_Enabled))
        return QStringLiteral("disabled");
    if (pressed)
        return QStringLiteral("pressed");
    return hovered ? QStringLiteral("hover") : QStringLiteral("normal");
}

// Without the button pictures the buttons are drawn: a rounded plate with a caption or a gear.
void DrawPlainButton(QPainter* painter, const QRect& rect, const QString& state, const QString& caption)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor plate = state == QLatin1String("pressed")    ? QColor(20, 90, 170)
                         : state == QLatin1String("hover")    ? QColor(60, 140, 230)
                         : state == QLatin1String("disabled") ? QColor(120, 120, 120)
                                                              : QColor(40, 115, 205);
    painter->setPen(Qt::NoPen);
    painter->setBrush(plate);
    painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter->setPen(Qt::white);
    // An empty caption is what selects the gear; DrawButton leaves it empty for the settings
    // button alone.
    if (caption.isEmpty()) {
        // A gear: a ring with six teeth.
        const QPointF c = QRectF(rect).center();
        const double r = rect.width() * 0.28;
        QPainterPath gear;
        gear.addEllipse(c, r, r);
        for (int i = 0; i < 6; ++i) {
            QTransform turn;
            // Qt applies the rotation to the points first and the shift second, so the tooth below
            // is laid out around the origin, pointing up.
            turn.translate(c.x(), c.y()).rotate(60.0 * i);
            QPainterPath tooth;
            // With r = 10 the tooth reaches from 14.5 to 8.5 above the centre, overlapping the
            // ring's edge at 10, so the union makes one shape.
            tooth.addRect(QRectF(-r * 0.25, -r * 1.45, r * 0.5, r * 0.6));
            gear = gear.united(turn.map(tooth));
        }
        QPainterPath hole;
        hole.addEllipse(c, r * 0.45, r * 0.45);
        painter->fillPath(gear.subtracted(hole), Qt::white);
        return;
    }
    painter->drawText(rect, Qt::AlignCenter, caption);
}

// The names the list shows beside the thumbnails, by the border's style name.
const struct
{
    const char* style;
    const char* title;
} TITLES[] = {
    {"BorderSimple", QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelBorder::BorderDelegate", "Simple")},
    {"BorderDouble", QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelBorder::BorderDelegate", "Double")},
    {"Border2D", QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelBorder::BorderDelegate", "Solid")},
    {"PostageStamp", QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelBorder::BorderDelegate", "Postage stamp")},
    {"Polaroid", QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelBorder::BorderDelegate", "Instant photo")},
    {"Corner", QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelBorder::BorderDelegate", "Cut corners")},
    {"Rect", QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelBorder::BorderDelegate", "Frame")},
    {"RectDouble", QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelBorder::BorderDelegate", "Double frame")},
    {"RectDoubleCrossed", QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelBorder::BorderDelegate", "Crossed frame")},
};

// The table holds source texts and the translation happens at each lookup, so titles follow a
// change of language. The match is exact in case, and an unknown style gives an empty title.
QString Title(const QString& style)
{
    for (const auto& title : TITLES) {
        if (style == QLatin1String(title.style))
            return BorderDelegate::tr(title.title);
    }
    return QString();
}

// An empty list gives 0, so an empty title fits at the first font tried.
int WidestWord(const QStringList& words, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& word : words)
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

// What the delegate remembers between mouse events. The indexes are persistent so that they still
// name the same entries if the model's rows move between press and release.
struct BorderDelegate::PressState
{
    int pressedButton = ButtonNone;
    QPersistentModelIndex pressedIndex;
    QPersistentModelIndex currentAtPress;
};

BorderDelegate::BorderDelegate(QAbstractItemView* view, QObject* parent)
    : QStyledItemDelegate(parent), view(view), d(std::make_unique<PressState>())
{
    // The filter sits on the view itself, not its viewport, because eventFilter is there to catch
    // the view's key events and compares the watched object with it.
    view->installEventFilter(this);
}

BorderDelegate::~BorderDelegate() = default;

QRect BorderDelegate::SettingsButtonRect(const QRect& row)
{
    // Both corner points belong to a QRect, so this is 25 by 25 pixels: for a row starting at 0 it
    // covers 12 to 36 from the top. TitleRect derives its free band from this bottom edge.
    return QRect(QPoint(row.right() - 42, row.top() + 12), QPoint(row.right() - 18, row.top() + 36));
}

QRect BorderDelegate::ApplyButtonRect(const QRect& row)
{
    // Measured up from the row's bottom, as the Cancel button is, so both move down when the
    // selected row grows.
    return QRect(QPoint(row.left(), row.bottom() - BUTTON_SIZE.height() - 6), BUTTON_SIZE);
}

QRect BorderDelegate::CancelButtonRect(const QRect& row)
{
    return QRect(QPoint(row.right() - BUTTON_SIZE.width() - 6, row.bottom() - BUTTON_SIZE.height() - 6), BUTTON_SIZE);
}

QPoint BorderDelegate::CursorInViewport() const
{
    return view->viewport()->mapFromGlobal(QCursor::pos());
}

void BorderDelegate::DrawButton(QPainter* painter, const QStyleOptionViewItem& option, Button button) const
{
    QRect rect;
    QString images;
    QString caption;
    switch (button) {
    case ButtonSettings:
        rect = SettingsButtonRect(option.rect);
        images = SETTINGS_BUTTON_IMAGES;
        break;
    case ButtonApply:
        rect = ApplyButtonRect(option.rect);
        images = APPLY_BUTTON_IMAGES;
        caption = tr("Apply");
        break;
    case ButtonCancel:
        rect = CancelButtonRect(option.rect);
        images = CANCEL_BUTTON_IMAGES;
        caption = tr("Cancel");
        break;
    case ButtonNone:
        return;
    }
    // The pressed look comes from the state kept by HitTest, the hover look from where the cursor
    // is at this moment, so a move of the cursor shows only after a repaint.
    const QString state = StateName(option, d->pressedButton == button, rect.contains(CursorInViewport()));
    const QPixmap pixmap(images.arg(state));
    painter->save();
    // A picture that cannot be loaded gives a null pixmap, and the button is then drawn by hand in
    // the same rectangle.
    if (pixmap.isNull())
        DrawPlainButton(painter, rect, state, caption);
    else
        painter->drawPixmap(rect, pixmap);
    painter->restore();
}

void BorderDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base class paints first, so the thumbnail, the title and the buttons lie over its
    // background.
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    // The first state that applies picks the icon mode: disabled, then selected, then under the
    // cursor.
    QIcon::Mode mode = QIcon::Normal;
    if (!(option.state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (option.state & QStyle::State_Selected)
        mode = QIcon::Selected;
    else if (option.rect.contains(CursorInViewport()))
        mode = QIcon::Active;
    const QIcon icon = index.data(ModelBorder::RoleIcon).value<QIcon>();
    const QPixmap thumbnail = icon.pixmap(option.rect.size(), mode, QIcon::Off);
    painter->drawPixmap(option.rect.topLeft(), thumbnail);
    const ShownTitle title = TitleShown(option, index);
    // A thumbnail that takes up the row's width leaves no room beside it, and the title is then
    // left out.
    if (title.room.width() > 0) {
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(title.font);
        painter->drawText(title.room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title.text);
    }
    if (option.state & QStyle::State_Selected) {
        DrawButton(painter, option, ButtonSettings);
        DrawButton(painter, option, ButtonApply);
        DrawButton(painter, option, ButtonCancel);
    }
    painter->restore();
}

QRect BorderDelegate::TitleRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Beside the thumbnail to the row's end, centred on it and clear of the band of the settings
    // button of a selected row above and the same band below.
    const QPixmap thumbnail = index.data(ModelBorder::RoleIcon).value<QIcon>().pixmap(option.rect.size());
    // A pixmap's size is in device pixels, the row's in logical ones: 200 pixels at a ratio of 2
    // take up 100 in the row.
    const QSize shown = thumbnail.size() / thumbnail.devicePixelRatio();
    const int left = option.rect.left() + shown.width() + TITLE_GAP;
    const int band = SettingsButtonRect(option.rect).bottom() + 1 - option.rect.top();
    return QRect(QPoint(left, option.rect.top() + band),
                 QPoint(option.rect.right() - TITLE_MARGIN, option.rect.top() + shown.height() - 1 - band));
}

BorderDelegate::ShownTitle BorderDelegate::TitleShown(const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    ShownTitle shown{TitleRect(option, index), option.font, {}};
    QStringList words = Title(index.data(ModelBorder::RoleName).toString()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A smaller font, down to three quarters of the list's, until the longest word fits; a word
    // that still does not is cut short.
    constexpr double SMALLEST = 0.75;
    // Only the widest word is tested, as the text wraps at its spaces; value_or supplies the
    // smallest font when no size tried was narrow enough.
    shown.font = ShrunkToFit(option.font, SMALLEST, 5, [&](const QFont& font) {
                     return WidestWord(words, QFontMetrics(font)) <= shown.room.width();
                 }).value_or(ScaledFont(option.font, SMALLEST));
    const QFontMetrics metrics(shown.font);
    // Each word is shortened on its own, so one that is too long does not cost the words after it.
    for (QString& word : words)
        if (metrics.horizontalAdvance(word) > shown.room.width())
            word = metrics.elidedText(word, Qt::ElideRight, shown.room.width());
    // The words are joined with single spaces again, as they stand in the titles, so helpEvent
    // finds a difference only when a word was cut.
    shown.text = words.join(QLatin1Char(' '));
    return shown;
}

// An entry 100 high takes 138 when selected, 112 otherwise and 100 in the last row, which needs no
// gap below. The selection model is tested for null because a view without a model has none.
QSize BorderDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    QSize size = index.data(ModelBorder::RoleSize).toSize();
    const QItemSelectionModel* selection = view->selectionModel();
    if (selection && selection->selectedIndexes().contains(index))
        size.rheight() += SELECTED_EXTRA;
    else if (index.row() + 1 != index.model()->rowCount())
        size.rheight() += ROW_GAP;
    return size;
}

// Finds the button under the point and also updates the pressed state: a hit with press set marks
// that button, while a release or a miss clears the mark.
BorderDelegate::Button BorderDelegate::HitTest(const QStyleOptionViewItem& option, const QPoint& point, bool press)
{
    for (const auto& [button, rect] : {std::make_pair(ButtonSettings, SettingsButtonRect(option.rect)),
                                       std::make_pair(ButtonApply, ApplyButtonRect(option.rect)),
                                       std::make_pair(ButtonCancel, CancelButtonRect(option.rect))}) {
        if (rect.contains(point)) {
            d->pressedButton = press ? button : ButtonNone;
            return button;
        }
    }
    d->pressedButton = ButtonNone;
    return ButtonNone;
}

// A press records the row and the entry that was current; the matching release emits the signals.
// The other mouse buttons are swallowed, so they neither choose a border nor reach the base class
// here.
bool BorderDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        if (HitTest(option, CursorInViewport(), true) != ButtonNone)
            view->viewport()->update();
        d->pressedIndex = index;
        d->currentAtPress = view->currentIndex();
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        // A press on one row released over another counts as a click on the row of the release,
        // and its buttons are not tested.
        if (index != d->pressedIndex) {
            emit itemClicked(index);
        } else {
            switch (HitTest(option, CursorInViewport(), false)) {
            case ButtonNone:
                emit itemClicked(index);
                break;
            case ButtonSettings:
                // The settings belong to the chosen border, so a row that was not current at the
                // press is chosen first and its settings open after that.
                if (d->currentAtPress != index)
                    emit itemClicked(index);
                emit settingsClicked();
                break;
            case ButtonApply:
                emit applyClicked();
                break;
            case ButtonCancel:
                emit cancelClicked();
                break;
            }
        }
        // Forgetting the row keeps a later release without a press of its own from matching this
        // one.
        d->pressedIndex = QPersistentModelIndex();
        view->viewport()->update();
        break;
    }
    case QEvent::MouseMove:
        // Passing press as set moves the pressed mark to the button now under the cursor, or
        // clears it between the buttons.
        HitTest(option, CursorInViewport(), true);
        view->viewport()->update();
        break;
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool BorderDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Returning true ends the event before the view sees it, so the arrow keys cannot move the
        // selection.
        return true;
    case QEvent::HoverMove:
        // Hover looks are worked out from the cursor while painting, so each move needs a repaint;
        // returning false still lets the view handle the event.
        view->viewport()->update();
        return false;
    default:
        return false;
    }
}

bool BorderDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* itemView, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    // Button tips go first. When no captioned button is under the cursor, ShowButtonToolTip hides
    // the tip on show and the title gets its turn.
    if (index.isValid() && event->type() == QEvent::ToolTip && ShowButtonToolTip(option, CursorInViewport()))
        return true;
    // A name cut short shows whole in the tip.
    if (index.isValid() && event->type() == QEvent::ToolTip && TitleRect(option, index).contains(event->pos())) {
        const QString title = Title(index.data(ModelBorder::RoleName).toString());
        if (TitleShown(option, index).text != title) {
            QToolTip::showText(event->globalPos(), title, itemView);
            return true;
        }
    }
    return QAbstractItemDelegate::helpEvent(event, itemView, option, index);
}

// Covers Apply and Cancel only; the settings button counts as a miss here.
bool BorderDelegate::ShowButtonToolTip(const QStyleOptionViewItem& option, const QPoint& point)
{
    QString text;
    if (ApplyButtonRect(option.rect).contains(point))
        text = tr("Apply");
    else if (CancelButtonRect(option.rect).contains(point))
        text = tr("Cancel");
    if (text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(QCursor::pos(), text);
    QTimer::singleShot(3000, [] { QToolTip::hideText(); });
    return true;
}

} // namespace Zantro::Varnel::VarnelBorder
