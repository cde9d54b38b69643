/*
 * Shows three step cards over its parent and reports when it opens and when it goes away. The
 * constructor builds the form, collects the cards in step order and fills in their texts;
 * ShowGuide then lights one card, takes the focus and may lock the buttons for a time. The
 * buttons, a key press and losing the focus all call close, and hideEvent turns that into closed,
 * which in turn sends setActivated(false). The cards report their highlight back, so that lighting
 * one dims the rest. A language change renews the form's texts first and the cards' instructions
 * second.
 */
#include "GuideWidget.h"

#include "GuideInfoTipWidget.h"

#include <VarnelBackgroundRemove/Constants.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

// Milliseconds, shared by all guides and not constant because SetCloseLockDuration changes it.
// ShowGuide reads it when it starts the timer, so a change does not affect a lock already running.
int CLOSE_LOCK_MS = 3000;

const QString IMAGE_TAG = QStringLiteral("<img src=\"%1\"/>");

} // namespace

struct GuideWidget::Ui
{
    QToolButton* closeButton = nullptr;
    QLabel* labelTitle = nullptr;
    QToolButton* understandButton = nullptr;

    // The close bar spans all three columns of row 1, and the rest sits in column 1. The expanding
    // spacers in rows 2 and 8 take the spare height, which keeps the title, the cards and the
    // button together between them.
    void SetupUi(QFrame* guide)
    {
        if (guide->objectName().isEmpty())
            guide->setObjectName(QStringLiteral("GuideWidget"));
        guide->resize(937, 476);
        auto* grid = new QGridLayout(guide);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);

        auto* closeFrame = new QFrame(guide);
        closeFrame->setObjectName(QStringLiteral("closeFrame"));
        closeFrame->setFrameShape(QFrame::NoFrame);
        closeFrame->setFrameShadow(QFrame::Raised);
        auto* closeBar = new QHBoxLayout(closeFrame);
        closeBar->setObjectName(QStringLiteral("horizontalLayout_2"));
        closeBar->setSpacing(0);
        closeBar->setContentsMargins(0, 12, 12, 0);
        closeBar->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        closeButton = new QToolButton(closeFrame);
        closeButton->setObjectName(QStringLiteral("closeButton"));
        closeButton->setText(QString(QChar(0x0445)));
        closeBar->addWidget(closeButton);
        grid->addWidget(closeFrame, 1, 0, 1, 3);

        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), 2, 1);
        labelTitle = new QLabel(guide);
        labelTitle->setObjectName(QStringLiteral("labelTitle"));
        labelTitle->setAlignment(Qt::AlignCenter);
        labelTitle->setIndent(0);
        grid->addWidget(labelTitle, 3, 1);
        grid->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed), 4, 1);

        auto* cards = new QHBoxLayout;
        cards->setObjectName(QStringLiteral("horizontalLayout"));
        cards->setSpacing(0);
        const QMargins margins = cards->contentsMargins();
        cards->setContentsMargins(0, 0, 0, margins.bottom());
        const auto spacer = [&] {
            cards->addItem(new QSpacerItem(20, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
        };
        // HighlightStep looks the cards up by the names step1Frame to step3Frame, and the
        // constructor takes their creation order as the order of the steps; both must stay in line
        // with the step numbers.
        const auto card = [&](const char* name) {
            auto* step = new GuideInfoTipWidget(guide);
            step->setObjectName(QLatin1String(name));
            step->setMinimumSize(50, 0);
            step->setFrameShape(QFrame::NoFrame);
            step->setFrameShadow(QFrame::Raised);
            cards->addWidget(step);
        };
        const auto line = [&](const char* name) {
            auto* separator = new QFrame(guide);
            separator->setObjectName(QLatin1String(name));
            separator->setFrameShape(QFrame::VLine);
            separator->setFrameShadow(QFrame::Sunken);
            cards->addWidget(separator);
        };
        spacer();
        card("step1Frame");
        spacer();
        line("line");
        spacer();
        card("step2Frame");
        spacer();
        line("line_2");
        spacer();
        card("step3Frame");
        spacer();
        grid->addLayout(cards, 5, 1);
        grid->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed), 6, 1);

        auto* buttons = new QHBoxLayout;
        buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
        buttons->setSpacing(0);
        buttons->setContentsMargins(0, 0, 0, 0);
        understandButton = new QToolButton(guide);
        understandButton->setObjectName(QStringLiteral("understandButton"));
        QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        policy.setHeightForWidth(understandButton->sizePolicy().hasHeightForWidth());
        understandButton->setSizePolicy(policy);
        buttons->addWidget(understandButton);
        grid->addLayout(buttons, 7, 1);
        grid->addItem(new QSpacerItem(0, 12, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), 8, 1);
        RetranslateUi(guide);
    }

    // Also puts the cards back to their placeholder texts, so UpdateTexts has to run after it.
    void RetranslateUi(QFrame* guide)
    {
        const auto tr = [](const char* text) {
            return QCoreApplication::translate("GuideWidget", text);
        };
        guide->setWindowTitle(tr("Form"));
        labelTitle->setText(tr("How to erase and change photo background"));
        understandButton->setText(tr("I understand"));
        closeButton->setToolTip(tr("Close"));
        for (GuideInfoTipWidget* card : guide->findChildren<GuideInfoTipWidget*>())
            card->RetranslateUi();
    }
};

GuideWidget::GuideWidget(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui>())
{
    ui->SetupUi(this);
    // A click on a child that takes no focus passes it up to the guide. Without this policy the
    // click could give the focus to a widget behind, and focusOutEvent would close the guide.
    setFocusPolicy(Qt::ClickFocus);
    steps = findChildren<GuideInfoTipWidget*>();
    const QString stepGifs[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3_win")};
    for (int i = 0; i < steps.size() && i < 3; ++i)
        steps[i]->SetGif(GUIDE_GIF_TEMPLATE.arg(stepGifs[i]));

    // The guide fills the parent through its layout. A layout made here stays with the parent
    // after the guide is deleted, and the next guide is added to the same one.
    if (parent) {
        QLayout* layout = parent->layout();
        if (!layout)
            layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(this);
    }
    // The leading 2 is the mark Qt's SIGNAL macro puts before a signature, written out here by
    // hand.
    Util::ObjectsConnector::registerEmitter(VarnelInt::IObjectsConnectorID::GUIDE_WIDGET_ACTIVATED, this,
                                            QStringLiteral("2setActivated(bool)"), false);
    connect(ui->closeButton, &QToolButton::clicked, this, &QWidget::close);
    connect(ui->understandButton, &QToolButton::clicked, this, &QWidget::close);
    // Connected before an owner can add its own handler, so setActivated(false) is out by the time
    // the owner hears that the guide has closed.
    connect(
        this, &GuideWidget::closed, this, [this] { emit setActivated(false); }, Qt::DirectConnection);
    UpdateTexts();
    for (GuideInfoTipWidget* card : steps)
        connect(card, &GuideInfoTipWidget::backlightActivated, this, &GuideWidget::OnBacklightActivated);
}

GuideWidget::~GuideWidget() = default;

void GuideWidget::SetCloseLockDuration(int milliseconds)
{
    CLOSE_LOCK_MS = milliseconds;
}

void GuideWidget::ShowGuide(int step, bool closableAtOnce)
{
    HighlightStep(step);
    show();
    // The guide needs the focus to receive key presses and to notice when the user turns to
    // something else.
    setFocus(Qt::OtherFocusReason);
    emit setActivated(true);
    if (!closableAtOnce) {
        SetClosable(false);
        // With the guide as context, the timer's call is dropped if the guide is deleted before
        // the time is up.
        QTimer::singleShot(CLOSE_LOCK_MS, this, [this] { SetClosable(true); });
    }
}

// Step 0 lights step1Frame and step 2 lights step3Frame; a negative or too large step lights none.
// SetBacklight emits its signal, so a card lit before is dimmed by OnBacklightActivated.
void GuideWidget::HighlightStep(int step)
{
    if (step < 0)
        return;
    const QString name = QStringLiteral("step%1Frame").arg(step + 1);
    for (GuideInfoTipWidget* card : steps) {
        if (card->objectName() == name) {
            card->SetBacklight(true);
            return;
        }
    }
}

// While locked, the close button disappears but the understand button stays in view, greyed out.
void GuideWidget::SetClosable(bool closable)
{
    ui->closeButton->setVisible(closable);
    ui->understandButton->setEnabled(closable);
}

// Any key that arrives here closes the guide, and accepting the event keeps it from going on to
// the parent.
void GuideWidget::keyPressEvent(QKeyEvent* event)
{
    close();
    event->accept();
}

void GuideWidget::focusOutEvent(QFocusEvent* /*event*/)
{
    close();
}

// The signal is tied to hiding and not to a close event, so a parent being hidden ends the guide
// the same way as its own buttons.
void GuideWidget::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit closed();
}

void GuideWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->RetranslateUi(this);
        UpdateTexts();
    }
}

void GuideWidget::UpdateTexts()
{
    // This context has to match the one in the QT_TRANSLATE_NOOP calls below; the form's texts use
    // the short one, GuideWidget.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("Zantro::Varnel::VarnelBackgroundRemove::GuideWidget", text);
    };
    static const char* const step1 = QT_TRANSLATE_NOOP(
        "Zantro::Varnel::VarnelBackgroundRemove::GuideWidget",
        "<html><head/><body>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<style> P { margin-bottom: 18px; } </style>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<P>A. Brush. Use %1 to mark the foreground<br/>object you want to keep and %2 to mark the<br/>background "
        "ares.</P>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<P>B. Lasso. Use %3 to outline the object and<br/>%4 to outline background areas.</P>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<P>C. Click \"Next Step\".</P>"
        "\t\t\t\t\t\t\t\t\t\t"
        "</body></html>");
    static const char* const step2 = QT_TRANSLATE_NOOP(
        "Zantro::Varnel::VarnelBackgroundRemove::GuideWidget",
        "<html><head/><body>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<style> P { margin-bottom: 18px; } </style>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<style> PSmall { margin-bottom: 16px; } </style>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<PSmall>A. Use the Mask Brush  to correct the<br/>selected area. %1 adds to the mask, %2<br/>subtracts from "
        "it.</PSmall>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<P>B. Refine the selection using the %3 Refine<br/>brush if needed.</P>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<P>C. Click \"Next Step\".</P>"
        "\t\t\t\t\t\t\t\t\t\t"
        "</body></html>");
    static const char* const step3 = QT_TRANSLATE_NOOP(
        "Zantro::Varnel::VarnelBackgroundRemove::GuideWidget",
        "<html><head/><body>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<style> P { margin-bottom: 18px; } </style>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<P>A. Choose the background color or click \"Add<br/>Image\".</P>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<P>B. Blend and shift the edges if needed using<br/>the \"Blur edges\" and \"Shift edges\" sliders.</P>"
        "\t\t\t\t\t\t\t\t\t\t\t"
        "<P>C. Click \"Apply\".</P>"
        "\t\t\t\t\t\t\t\t\t\t"
        "</body></html>");
    // Each arg call replaces the lowest numbered marker left, so the icons go in as listed: in
    // step 1 the first fills %1 and the fourth %4. The list must be as long as the text has
    // markers, which is four for step 1 and three for step 2.
    const auto fill = [](QString text, std::initializer_list<QString> icons) {
        for (const QString& icon : icons)
            text = text.arg(IMAGE_TAG.arg(icon));
        return text;
    };
    // Gives null for a card that does not exist, and the blocks below then skip that step.
    const auto card = [this](int index) {
        return index < steps.size() ? steps[index] : nullptr;
    };
    if (GuideInfoTipWidget* step = card(0)) {
        const QString text = tr(step1);
        step->SetTexts(tr("Step 1"), tr("Select the object"),
                       fill(text, {GUIDE_ICON_BRUSH_PLUS_NORMAL, GUIDE_ICON_BRUSH_MINUS_NORMAL,
                                   GUIDE_ICON_LASSO_PLUS_NORMAL, GUIDE_ICON_LASSO_MINUS_NORMAL}),
                       fill(text, {GUIDE_ICON_BRUSH_PLUS_HOVER, GUIDE_ICON_BRUSH_MINUS_HOVER,
                                   GUIDE_ICON_LASSO_PLUS_HOVER, GUIDE_ICON_LASSO_MINUS_HOVER}));
    }
    if (GuideInfoTipWidget* step = card(1)) {
        const QString text = tr(step2);
        step->SetTexts(
            tr("Step 2"), tr("Adjust edges"),
            fill(text, {GUIDE_ICON_BRUSH_PLUS_NORMAL, GUIDE_ICON_BRUSH_MINUS_NORMAL, GUIDE_ICON_EDGE_NORMAL}),
            fill(text, {GUIDE_ICON_BRUSH_PLUS_HOVER, GUIDE_ICON_BRUSH_MINUS_HOVER, GUIDE_ICON_EDGE_HOVER}));
    }
    if (GuideInfoTipWidget* step = card(2)) {
        const QString text = tr(step3);
        step->SetTexts(tr("Step 3"), tr("Repace background"), text, text);
    }
}

// The signal's bool is not needed: whichever way the sender changed, every other lit card is
// switched off.
void GuideWidget::OnBacklightActivated()
{
    const QObject* source = sender();
    for (GuideInfoTipWidget* card : steps) {
        if (card == source || !card->IsBacklight())
            continue;
        // SetBacklight emits even while dimming. Unblocked, when card 2 lights up and card 1 is
        // dimmed, card 1's signal would re-enter this method with card 1 as the sender and switch
        // card 2 off again.
        const QSignalBlocker blocker(card);
        card->SetBacklight(false);
    }
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
