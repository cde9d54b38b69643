/*
 * Builds the welcome page as a centred column of two texts and two buttons over a picture. The
 * constructor creates the widgets and has Retranslate fill in their texts, which a language change
 * does again. A resize caches a rescaled copy of the picture and hides the texts; the next paint
 * shows them and draws that copy. Either button hides the page and then emits closed with its
 * answer.
 */
#include "OfferDemoWidget.h"

#include <VarnelUI/UI/Constants.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QToolButton>

namespace Zantro::Varnel {

namespace {

QLabel* Label(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QToolButton* Button(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

OfferDemoWidget::OfferDemoWidget(QWidget* parent) : DropFrame(parent), picture(VarnelUI::Constants::DEMO_OFFER_PICTURE)
{
    setObjectName(QStringLiteral("OfferDemoWidget"));
    resize(789, 295);
    setAcceptDrops(true);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // This spacer and the one in row 9 both expand and so share the spare height, which keeps the
    // block in row 1 near the middle. The rows between them are empty and take no room.
    grid->addItem(new QSpacerItem(20, 65, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);

    auto* block = new QVBoxLayout;
    block->setObjectName(QStringLiteral("verticalLayout_3"));
    block->setSpacing(44);
    auto* labels = new QVBoxLayout;
    labels->setObjectName(QStringLiteral("verticalLayout"));
    labels->setSpacing(12);
    welcomeLabel = Label(this, "welcomeLabel");
    offerLabel = Label(this, "offerLabel");
    labels->addWidget(welcomeLabel);
    labels->addWidget(offerLabel);
    block->addLayout(labels);
    auto* buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("verticalLayout_2"));
    buttons->setSpacing(21);
    QToolButton* startButton = Button(this, "startButton");
    QToolButton* closeButton = Button(this, "closeButton");
    buttons->addWidget(startButton, 0, Qt::AlignHCenter);
    buttons->addWidget(closeButton, 0, Qt::AlignHCenter);
    block->addLayout(buttons);
    grid->addLayout(block, 1, 0);
    grid->addItem(new QSpacerItem(20, 63, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 0);
    // Needs the labels and both named buttons to exist already.
    Retranslate();

    // The page is hidden before the signal, so a directly connected slot already finds it gone.
    connect(startButton, &QToolButton::clicked, this, [this] {
        hide();
        emit closed(true);
    });
    connect(closeButton, &QToolButton::clicked, this, [this] {
        hide();
        emit closed(false);
    });
}

OfferDemoWidget::~OfferDemoWidget() = default;

// The buttons are not members but are found by object name, so the names here must match those
// given in the constructor.
void OfferDemoWidget::Retranslate()
{
    const auto text = [](const char* source) {
        return QCoreApplication::translate("OfferDemoWidget", source);
    };
    setWindowTitle(text("Dialog"));
    welcomeLabel->setText(text("Welcome to Zantro Solvari!"));
    offerLabel->setText(text("Pass a short training mode"));
    findChild<QToolButton*>("startButton")->setText(text("Start training"));
    findChild<QToolButton*>("closeButton")->setText(text("No, thanks"));
}

void OfferDemoWidget::resizeEvent(QResizeEvent* event)
{
    DropFrame::resizeEvent(event);
    // The labels come back with the next paint, over the rescaled picture.
    welcomeLabel->hide();
    offerLabel->hide();
    // The copy covers the whole page and may overhang it: a 1600 x 900 picture on an 800 x 300
    // page becomes 800 x 450, and paintEvent then draws it from y = -75, cutting both edges
    // equally.
    if (!picture.isNull())
        scaled = picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::FastTransformation);
}

void OfferDemoWidget::paintEvent(QPaintEvent* event)
{
    welcomeLabel->show();
    offerLabel->show();
    DropFrame::paintEvent(event);
    // Without a loaded picture there is no copy, and the page keeps the base frame's look.
    if (scaled.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void OfferDemoWidget::changeEvent(QEvent* event)
{
    DropFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

} // namespace Zantro::Varnel
