/*
 * Builds a step card from labels and an animation and switches it between a normal and a
 * highlighted look. SetTexts stores both versions of the instruction, and SetBacklight picks one
 * of them, restyles the labels and emits backlightActivated. The pointer entering or leaving calls
 * SetBacklight, and the owner can call it too. The labels first hold placeholders, so SetTexts has
 * to follow each RetranslateUi.
 */
#include "GuideInfoTipWidget.h"

#include "GifLabelWithPlayIcon.h"

#include <ZQtUtil/WidgetStyle.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelBackgroundRemove {

struct GuideInfoTipWidget::Ui
{
    QLabel* headLabel = nullptr;
    QLabel* captureLabel = nullptr;
    QLabel* infoLabel = nullptr;
    GifLabelWithPlayIcon* gifLabel = nullptr;

    void SetupUi(QFrame* card)
    {
        if (card->objectName().isEmpty())
            card->setObjectName(QStringLiteral("GuideInfoTipWidget"));
        card->resize(324, 350);
        auto* layout = new QVBoxLayout(card);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* heads = new QVBoxLayout;
        heads->setObjectName(QStringLiteral("verticalLayout_2"));
        heads->setSpacing(4);
        const QMargins margins = heads->contentsMargins();
        heads->setContentsMargins(margins.left(), margins.top(), margins.right(), 12);
        headLabel = new QLabel(card);
        headLabel->setObjectName(QStringLiteral("headLabel"));
        heads->addWidget(headLabel);
        captureLabel = new QLabel(card);
        captureLabel->setObjectName(QStringLiteral("captureLabel"));
        heads->addWidget(captureLabel);
        layout->addLayout(heads);
        infoLabel = new QLabel(card);
        infoLabel->setObjectName(QStringLiteral("infoLabel"));
        // A narrow guide wraps the steps instead of cutting them off.
        infoLabel->setWordWrap(true);
        layout->addWidget(infoLabel);
        layout->addItem(new QSpacerItem(0, 12, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
        auto* animation = new QHBoxLayout;
        animation->setObjectName(QStringLiteral("horizontalLayout"));
        animation->setSpacing(0);
        gifLabel = new GifLabelWithPlayIcon(card);
        gifLabel->setObjectName(QStringLiteral("gifLabel"));
        animation->addWidget(gifLabel);
        animation->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        layout->addLayout(animation);
        // Comes last because it writes into the labels created above.
        RetranslateUi(card);
    }

    void RetranslateUi(QFrame* card)
    {
        const auto tr = [](const char* text) {
            return QCoreApplication::translate("GuideInfoTipWidget", text);
        };
        card->setWindowTitle(tr("Form"));
        headLabel->setText(tr("Head"));
        captureLabel->setText(tr("Capture"));
        infoLabel->setText(tr("Info"));
        gifLabel->setText(tr("Gif"));
    }
};

GuideInfoTipWidget::GuideInfoTipWidget(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui>())
{
    ui->SetupUi(this);
}

// Defaulted here because unique_ptr needs the complete Ui to delete it, and the header only
// declares that type.
GuideInfoTipWidget::~GuideInfoTipWidget() = default;

void GuideInfoTipWidget::SetTexts(const QString& head, const QString& caption, const QString& info,
                                  const QString& highlightedInfo)
{
    ui->headLabel->setText(head);
    ui->captureLabel->setText(caption);
    // The label wraps to the card's width: the texts' fixed line breaks would leave ragged lines.
    const auto flowing = [](QString text) {
        // A break between two words becomes one space, so the words do not run together; another
        // spelling of the tag would stay in the text.
        return text.replace(QLatin1String("<br/>"), QLatin1String(" "));
    };
    // Index 0 is the normal text and index 1 the highlighted one; SetBacklight reads them by the
    // same rule.
    infoTexts = {flowing(info), flowing(highlightedInfo)};
    ui->infoLabel->setText(infoTexts[underMouse() ? 1 : 0]);
}

// The text is swapped along with the style because the two versions can carry different icon
// images. The signal goes out last, when this card already shows its new state, and lets the guide
// dim the other cards.
void GuideInfoTipWidget::SetBacklight(bool on)
{
    backlight = on;
    ui->infoLabel->setText(infoTexts[on ? 1 : 0]);
    const QString style = on ? QStringLiteral("custom") : QStringLiteral("normal");
    // The search is recursive, so the play mark inside the animation label is restyled too.
    for (QLabel* label : findChildren<QLabel*>())
        Util::ApplyWidgetStyle(label, style, "SubStyle");
    emit backlightActivated(on);
}

bool GuideInfoTipWidget::IsBacklight() const
{
    return backlight;
}

void GuideInfoTipWidget::SetGif(const QString& path)
{
    // Without the animation the card still explains the step.
    ui->gifLabel->Init(path, true);
}

void GuideInfoTipWidget::RetranslateUi()
{
    ui->RetranslateUi(this);
}

void GuideInfoTipWidget::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    SetBacklight(true);
}

void GuideInfoTipWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    SetBacklight(false);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
