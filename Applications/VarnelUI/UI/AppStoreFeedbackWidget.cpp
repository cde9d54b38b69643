/*
 * Shows a flat button that runs the review prompt through the shared prompt manager on each press.
 * The constructor lays out the strip and sets the button text through Retranslate, which
 * changeEvent calls again when the language changes, so both paths use the same wording.
 */
#include "AppStoreFeedbackWidget.h"

#include <PromptHub/PromptManager.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Zantro::Varnel {

namespace {
const QString REVIEW_PROMPT = QStringLiteral("ask_for_review");
}

// The button is created in the initializer list, before Retranslate uses it; as a child of the
// frame it is deleted by Qt.
AppStoreFeedbackWidget::AppStoreFeedbackWidget(QWidget* parent) : QFrame(parent), rateButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("AppStoreFeedbackWidget"));
    resize(378, 32);
    setWindowTitle(QStringLiteral("Form"));
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(12);
    horizontalLayout->setContentsMargins(16, 0, 0, 0);
    auto* iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setIndent(0);
    horizontalLayout->addWidget(iconLabel);
    rateButton->setObjectName(QStringLiteral("rateButton"));
    rateButton->setFlat(true);
    horizontalLayout->addWidget(rateButton);
    Retranslate();

    // The prompt's answer is the store's business.
    connect(rateButton, &QPushButton::clicked, this, [] { PromptHub::PromptManager::Shared()->Exec(REVIEW_PROMPT); });
}

AppStoreFeedbackWidget::~AppStoreFeedbackWidget() = default;

// Qt sends LanguageChange when a translator is installed or removed. Every event still goes on to
// QFrame, which handles the other changes.
void AppStoreFeedbackWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QFrame::changeEvent(event);
}

void AppStoreFeedbackWidget::Retranslate()
{
    rateButton->setText(QCoreApplication::translate("AppStoreFeedbackWidget", "Please rate our app in the AppStore"));
}

} // namespace Zantro::Varnel
