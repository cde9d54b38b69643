/*
 * Paints a text as wrapped lines from the top and elides the rest into the last line that fits.
 * The stored text is the untranslated source: each paint translates it and lays it out again, so a
 * new text or language only needs a repaint. Width and PrepareLastRowText are hooks that the paint
 * calls for the elided line alone.
 */
#include <VarnelUtil/UI/Widgets/ElidedLabel.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QTextLayout>

namespace Zantro::Varnel {

ElidedLabel::ElidedLabel(QWidget* parent) : QFrame(parent) {}

ElidedLabel::~ElidedLabel() = default;

void ElidedLabel::SetOriginText(const QString& text)
{
    originText = text;
    update();
    setToolTip(text);
}

QString ElidedLabel::GetOriginText() const
{
    return originText;
}

void ElidedLabel::SetAlignment(Qt::Alignment value)
{
    alignment = value;
}

int ElidedLabel::Width() const
{
    return width();
}

void ElidedLabel::PrepareLastRowText(QString&) {}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineSpacing = metrics.lineSpacing();
    const QString content = QCoreApplication::translate("QFrame", originText.toUtf8().constData());

    QTextLayout layout(content, painter.font());
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        // No room for another full line after this one, so it takes all the remaining text. With
        // 16-pixel lines and a height of 40, y = 0 draws normally (40 >= 32) and y = 16 elides (40
        // < 48).
        if (height() < y + 2 * lineSpacing) {
            QString last = metrics.elidedText(content.mid(line.textStart()), Qt::ElideRight, Width());
            PrepareLastRowText(last);
            painter.drawText(QRect(0, y, width(), lineSpacing), static_cast<int>(alignment), last);
            break;
        }
        line.draw(&painter, QPointF(0, y));
        y += lineSpacing;
    }
    layout.endLayout();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        update();
}

} // namespace Zantro::Varnel
