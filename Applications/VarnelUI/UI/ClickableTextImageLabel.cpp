/*
 * Builds a card from a picture, a title and an eliding link, and turns mouse events into style
 * hints and a click signal. SetContent loads and fits the picture, keeps title and link as
 * untranslated keys and calls Translate, which changeEvent runs again when the language changes.
 * The mouse handlers go through SetStyleHint, and paintEvent draws the background that the style
 * sheet gives the card.
 */
#include "ClickableTextImageLabel.h"

#include <QtPixmapUtil/ImageUtils.h>
#include <VarnelUtil/UI/Widgets/ElidedLabel.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>

namespace Zantro::Varnel {

namespace {
const char* const STYLE_HINT = "styleHint";
// A long path is elided past this width.
constexpr int MAX_LINK_WIDTH = 360;
} // namespace

ClickableTextImageLabel::ClickableTextImageLabel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ClickableTextImageLabel"));
    resize(377, 68);
    setWindowTitle(QStringLiteral("Form"));

    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(12);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    imageLabel = new QLabel(this);
    imageLabel->setObjectName(QStringLiteral("imageLabel"));
    horizontalLayout->addWidget(imageLabel, 0, Qt::AlignCenter);

    auto* verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(12);
    verticalLayout->setContentsMargins(0, 12, 0, 12);
    textLabel = new QLabel(this);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    verticalLayout->addWidget(textLabel);
    linkLabel = new ElidedLabel(this);
    linkLabel->setObjectName(QStringLiteral("linkLabel"));
    verticalLayout->addWidget(linkLabel, 0, Qt::AlignBottom);
    horizontalLayout->addLayout(verticalLayout);
}

ClickableTextImageLabel::~ClickableTextImageLabel() = default;

QPixmap ClickableTextImageLabel::FitPicture(const QPixmap& picture, const QSize& size)
{
    // An empty size has a side of zero or less, which must not reach the divisions below.
    if (picture.isNull() || size.isEmpty())
        return picture;
    // Whole-number division, and the smaller quotient wins, so the side with more to spare is
    // cropped. A 400x300 picture for 90x60 gives min(300 / 60, 400 / 90) = 4, is scaled to 100x75
    // and loses the rest in the cut at (5, 7).
    const int k = std::min(picture.height() / size.height(), picture.width() / size.width());
    // Also catches 0, the quotient for a picture smaller than the size, before it is used as a
    // divisor.
    if (k <= 1)
        return picture;
    const QPixmap scaled =
        picture.scaled(picture.width() / k, picture.height() / k, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QRect centre((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(),
                       size.height());
    return scaled.copy(centre);
}

void ClickableTextImageLabel::SetContent(const QString& path, const QSize& size, const QString& title,
                                         const QString& link)
{
    QPixmap picture;
    // When the file does not open, the picture stays null and the label shows none, but title and
    // link are still set.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        picture = PictureUtil::ImageUtils::LoadPixmap(file.readAll());
    imageLabel->setPixmap(FitPicture(picture, size));
    // Both keys must be stored before Translate, which reads them from the fields.
    titleKey = title;
    linkKey = link;
    Translate();
}

void ClickableTextImageLabel::Translate()
{
    const QByteArray title = titleKey.toUtf8();
    const QByteArray link = linkKey.toUtf8();
    textLabel->setText(QCoreApplication::translate("ClickableTextImageLabel", title.constData()));
    const QString linkText = QCoreApplication::translate("ClickableTextImageLabel", link.constData());
    linkLabel->SetOriginText(linkText);
    // The eliding label asks for no room of its own: one line of its text, elided beyond a limit.
    const QFontMetrics metrics = linkLabel->fontMetrics();
    // A text 200 pixels wide asks for 202, and one of 500 pixels is held at 360.
    linkLabel->setMinimumSize(std::min(metrics.horizontalAdvance(linkText) + 2, MAX_LINK_WIDTH), metrics.lineSpacing());
}

void ClickableTextImageLabel::SetStyleHint(const QString& hint)
{
    // Picture, link and card each carry the property, so style-sheet rules can match on any of
    // them; the title label gets none. An empty hint stands for the normal look.
    Util::ApplyWidgetStyle(imageLabel, hint, STYLE_HINT);
    Util::ApplyWidgetStyle(linkLabel, hint, STYLE_HINT);
    Util::ApplyWidgetStyle(this, hint, STYLE_HINT);
}

void ClickableTextImageLabel::enterEvent(QEvent* event)
{
    SetStyleHint(QStringLiteral("hover"));
    QWidget::enterEvent(event);
}

void ClickableTextImageLabel::leaveEvent(QEvent* event)
{
    SetStyleHint(QString());
    QWidget::leaveEvent(event);
}

void ClickableTextImageLabel::mousePressEvent(QMouseEvent* event)
{
    SetStyleHint(QStringLiteral("pressed"));
    QWidget::mousePressEvent(event);
}

void ClickableTextImageLabel::mouseReleaseEvent(QMouseEvent* event)
{
    SetStyleHint(QString());
    QWidget::mouseReleaseEvent(event);
    // Emitted last, so connected handlers run after the look is reset and the base class has had
    // the event.
    emit clicked();
}

void ClickableTextImageLabel::paintEvent(QPaintEvent* event)
{
    // A plain QWidget draws no style-sheet background unless asked to.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // A widget takes one active painter at a time, so this one ends before control goes to the
    // base class.
    painter.end();
    QWidget::paintEvent(event);
}

void ClickableTextImageLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        textLabel->clear();
        Translate();
    }
    QWidget::changeEvent(event);
}

} // namespace Zantro::Varnel
