#include "AutomaticallyWidget.h"

#include "../RetouchConstants.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

const char* const CONTEXT = "Zantro::Varnel::VarnelRetouch::AutomaticallyWidget";

} // namespace

AutomaticallyWidget::AutomaticallyWidget(const std::string& retouchName, const std::vector<const std::string*>& modes)
    : BrushWidget(modes), retouchName_(retouchName)
{
    Grid()->setVerticalSpacing(12);
    Grid()->setContentsMargins(0, 0, 0, 0);
    Container()->hide();
    processButton_ = new QToolButton(this);
    processButton_->setObjectName(QStringLiteral("processAutomaticallyButton"));
    processButton_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    connect(processButton_, &QToolButton::clicked, this, &AutomaticallyWidget::processAutomatically);
    Grid()->addWidget(processButton_, 0, 0, 1, 3);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    Grid()->addWidget(line, 1, 0, 1, 3);
    modeLabel_ = new QLabel(this);
    modeLabel_->setIndent(0);
    Grid()->addWidget(modeLabel_, 2, 0);
    processButton_->setEnabled(false);
    AutomaticallyWidget::UpdateTexts();
}

AutomaticallyWidget::~AutomaticallyWidget() = default;

void AutomaticallyWidget::SetProcessButtonEnabled(bool enabled)
{
    processButton_->setEnabled(enabled);
    UpdateTexts();
}

void AutomaticallyWidget::UpdateTexts()
{
    const char* caption =
        retouchName_ == RetouchConstants::GLARE_REMOVE ? QT_TRANSLATE_NOOP(CONTEXT, "Unglare automatically")
        : retouchName_ == RetouchConstants::RED_EYES   ? QT_TRANSLATE_NOOP(CONTEXT, "Remove automatically")
                                                       : "";
    BrushWidget::UpdateTexts();
    if (!processButton_)
        return;
    modeLabel_->setText(QCoreApplication::translate(CONTEXT, "Manual mode"));
    processButton_->setText(*caption ? QCoreApplication::translate(CONTEXT, caption) : QString());
    processButton_->setToolTip(
        processButton_->isEnabled()
            ? QString()
            : QCoreApplication::translate(CONTEXT, "Please wait while recognition library is being downloaded"));
}

} // namespace Zantro::Varnel::VarnelRetouch
