/*
 * Both painters of the style samples, the delegate for the list entries and paintEvent for the
 * closed box, go through DrawSample, which turns a style value into a dash pattern and strokes one
 * line. The constructor fills the list with text-free entries, measures the arrow and installs the
 * delegate. The list reads the style from an entry's user data, whereas the closed box passes its
 * current index.
 */
#include "LineTypeComboBox.h"

#include <VarnelUtil/Utils/LineStyleUtils.h>

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace Zantro::Varnel {

namespace {

using Line = PictureCore::RenderingTypeLineBase;

constexpr int INSET = 8;

// A 2-pixel sample line of `style` across the middle of `rect`, from INSET pixels inside its
// left edge to `right`; the painter's pen is restored afterwards.
void DrawSample(QPainter* painter, int style, const QRect& rect, int right)
{
    QPen pen = painter->pen();
    const QPen previous = pen;
    const QVector<qreal> pattern = ConvertPenStyleToPattern(PictureCore::StyleType(style));
    pen.setWidth(2);
    // An empty pattern stands for an unbroken line; QPen ignores an empty dash pattern, so the
    // solid style has to be set explicitly.
    if (pattern.isEmpty())
        pen.setStyle(Qt::SolidLine);
    else
        pen.setDashPattern(pattern);
    painter->setPen(pen);
    const int y = rect.y() + rect.height() / 2;
    painter->drawLine(rect.left() + INSET, y, right, y);
    painter->setPen(previous);
}

class LineTypeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class paints the selection and hover background first; the sample would be
        // hidden beneath it otherwise.
        QStyledItemDelegate::paint(painter, option, index);
        DrawSample(painter, index.data(Qt::UserRole).toInt(), option.rect, option.rect.right() - INSET);
    }
};

} // namespace

LineTypeComboBox::LineTypeComboBox(QWidget* parent) : QComboBox(parent)
{
    // The order matters: paintEvent takes the index as the style, so a style must sit at the index
    // equal to its value.
    for (int style :
         {Line::STYLE_SOLID, Line::STYLE_DASH, Line::STYLE_DOT, Line::STYLE_DASH_DOT, Line::STYLE_DASH_DOT_DOT})
        addItem(QIcon(), QString(), style);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    arrowWidth_ = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).width();
    setItemDelegate(new LineTypeDelegate(this));
}

void LineTypeComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    QPainter painter(this);
    const QRect& rect = event->rect();
    DrawSample(&painter, currentIndex(), rect, rect.right() - arrowWidth_ - 4);
}

} // namespace Zantro::Varnel
