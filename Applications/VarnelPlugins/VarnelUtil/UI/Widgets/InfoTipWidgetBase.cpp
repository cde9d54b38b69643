/*
 * Builds the info tip's widget tree and fills it from the tool tip provider. The constructor lays
 * out the form, then places the check box and close button, which the abstract base class
 * supplies, into two layouts left empty for them. PrepareUI refreshes text, link button and
 * animation together, while UpdateText refreshes only the texts. A language change first resets
 * the form's own strings and then calls UpdateText, so the provider's text has the last word.
 */
#include <VarnelUtil/UI/Widgets/InfoTipWidgetBase.h>

#include <VarnelUtil/UI/Widgets/GifLabel.h>

#include <Interfaces/IToolTipProvider.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {

// Only web pages: the link comes from a tool's description, never a local program or file.
void OpenLink(const IToolTipProvider::Link& link)
{
    const QUrl url(link.url);
    if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http"))
        QDesktopServices::openUrl(url);
}

} // namespace

// Plain pointers into the widget tree; Qt's parent-child ownership deletes the widgets, so this
// struct has nothing to free.
struct InfoTipWidgetBase::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QHBoxLayout* closeButtonLayout = nullptr;
    QLabel* tipInfoLabel = nullptr;
    GifLabel* gifLabel = nullptr;
    QFrame* bottomFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QVBoxLayout* checkLayout = nullptr;
    QPushButton* learnMoreBtn = nullptr;

    void Setup(QWidget* tip)
    {
        // The QObject version is named explicitly: the tip's own setObjectName would read the
        // stored choice again.
        if (tip->objectName().isEmpty())
            tip->QObject::setObjectName("InfoTipWidgetBase");
        tip->resize(458, 137);
        tip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        tip->setMinimumSize(458, 0);
        tip->setMaximumSize(458, 16777215);
        verticalLayout = new QVBoxLayout(tip);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(0);
        // Keeps the tip at its layout's size hint, so it grows and shrinks by itself when the text
        // changes or the animation or link button is hidden.
        verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        content = new QWidget(tip);
        content->setObjectName("content");
        content->setMinimumSize(0, 100);
        verticalLayout_2 = new QVBoxLayout(content);
        verticalLayout_2->setObjectName("verticalLayout_2");
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setSpacing(0);
        horizontalLayout->addItem(new QSpacerItem(40, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
        closeButtonLayout = new QHBoxLayout();
        closeButtonLayout->setObjectName("closeButtonLayout");
        closeButtonLayout->setSpacing(0);
        horizontalLayout->addLayout(closeButtonLayout);
        verticalLayout_2->addLayout(horizontalLayout);

        tipInfoLabel = new QLabel(content);
        tipInfoLabel->setObjectName("tipInfoLabel");
        tipInfoLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
        tipInfoLabel->setMinimumSize(0, 0);
        tipInfoLabel->setMaximumSize(16777215, 16777215);
        tipInfoLabel->setFrameShape(QFrame::NoFrame);
        // Text without tags is still parsed as HTML, so a literal "<" has to arrive escaped.
        tipInfoLabel->setTextFormat(Qt::RichText);
        tipInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        tipInfoLabel->setWordWrap(true);
        tipInfoLabel->setMargin(0);
        tipInfoLabel->setIndent(-1);
        tipInfoLabel->setOpenExternalLinks(true);
        tipInfoLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        verticalLayout_2->addWidget(tipInfoLabel);

        gifLabel = new GifLabel(content);
        gifLabel->setObjectName("gifLabel");
        gifLabel->setAlignment(Qt::AlignCenter);
        gifLabel->setIndent(0);
        verticalLayout_2->addWidget(gifLabel);

        bottomFrame = new QFrame(content);
        bottomFrame->setObjectName("bottomFrame");
        horizontalLayout_2 = new QHBoxLayout(bottomFrame);
        horizontalLayout_2->setObjectName("horizontalLayout_2");
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        checkLayout = new QVBoxLayout();
        checkLayout->setObjectName("checkLayout");
        checkLayout->setSpacing(0);
        horizontalLayout_2->addLayout(checkLayout);
        horizontalLayout_2->addItem(new QSpacerItem(0, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
        learnMoreBtn = new QPushButton(bottomFrame);
        learnMoreBtn->setObjectName("learnMoreBtn");
        learnMoreBtn->setFlat(true);
        learnMoreBtn->setText("Learn more");
        horizontalLayout_2->addWidget(learnMoreBtn);
        verticalLayout_2->addWidget(bottomFrame);
        verticalLayout->addWidget(content);
        Retranslate();
    }

    // Sets a placeholder, not the provider's text, so PrepareUI or UpdateText has to run after it.
    void Retranslate()
    {
        tipInfoLabel->setText(QCoreApplication::translate("InfoTipWidgetBase", "TextLabel"));
        gifLabel->setText(QString());
    }
};

// The provider is dereferenced here, so it must not be null.
InfoTipWidgetBase::InfoTipWidgetBase(IToolTipProvider* provider, QWidget* parent)
    : InfoTipWidgetAbstract(provider, parent), ui(std::make_unique<Form>())
{
    ui->Setup(this);
    // Adding to a layout also reparents: the two widgets become children of the form's inner
    // widgets.
    ui->checkLayout->addWidget(DontShowCheckBox());
    ui->closeButtonLayout->addWidget(CloseButton());
    ui->tipInfoLabel->setContentsMargins(0, 0, 0, 0);
    ui->gifLabel->setContentsMargins(0, 0, 0, 0);
    ui->learnMoreBtn->setText(provider->GetLearnMoreUrl().caption);
    // The link is read at click time, so a changed answer from the provider is followed without
    // reconnecting.
    connect(ui->learnMoreBtn, &QPushButton::clicked, this, [this] { OpenLink(Provider()->GetLearnMoreUrl()); });
}

InfoTipWidgetBase::~InfoTipWidgetBase() = default;

void InfoTipWidgetBase::PrepareUI(bool showCheckbox)
{
    InfoTipWidgetAbstract::PrepareUI(showCheckbox);
    ui->tipInfoLabel->setText(Provider()->GetToolTipText());
    const QString caption = Provider()->GetLearnMoreUrl().caption;
    ui->learnMoreBtn->setText(caption);
    // Visibility follows the caption alone, not the URL.
    ui->learnMoreBtn->setVisible(!caption.isEmpty());
    // Hidden first, so an animation from an earlier call does not stay when the provider now names
    // none; it returns only if Init gives true.
    ui->gifLabel->hide();
    const QString animation = Provider()->GetAnimationPath();
    if (!animation.isEmpty())
        ui->gifLabel->setVisible(ui->gifLabel->Init(animation, false));
}

// Leaves the link button's visibility and the animation as the last PrepareUI set them.
void InfoTipWidgetBase::UpdateText()
{
    InfoTipWidgetAbstract::UpdateText();
    ui->tipInfoLabel->setText(Provider()->GetToolTipText());
    ui->learnMoreBtn->setText(Provider()->GetLearnMoreUrl().caption);
}

void InfoTipWidgetBase::changeEvent(QEvent* event)
{
    // Goes straight to QWidget, bypassing the abstract class's handler for this event. UpdateText
    // must come after Retranslate, which has just overwritten the description with the
    // placeholder.
    if (event->type() == QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        ui->Retranslate();
        UpdateText();
        return;
    }
    InfoTipWidgetAbstract::changeEvent(event);
}

} // namespace Zantro::Varnel
