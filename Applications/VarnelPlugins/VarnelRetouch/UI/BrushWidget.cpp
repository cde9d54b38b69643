#include "BrushWidget.h"

#include "../RetouchConstants.h"

#include <Interfaces/PropertyConstants.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>

namespace Zantro::Varnel::VarnelRetouch {

BrushWidget::BrushWidget(const std::vector<const std::string*>& modes)
    : grid_(new QGridLayout(this)), container_(new QFrame(this)),
      rightSpacer_(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum))
{
    setObjectName(QStringLiteral("BrushWidget"));
    resize(148, 86);
    grid_->setHorizontalSpacing(1);
    grid_->setVerticalSpacing(0);
    grid_->setContentsMargins(12, 0, 12, 0);
    grid_->addItem(new QSpacerItem(1, 29, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    container_->setObjectName(QStringLiteral("container"));
    container_->setFrameShape(QFrame::NoFrame);
    container_->setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(container_);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    grid_->addWidget(container_, 0, 1);
    grid_->addItem(rightSpacer_, 0, 2);

    for (const std::string* mode : modes) {
        const bool erase = boost::algorithm::ends_with(*mode, "ERASE");
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromStdString(boost::algorithm::to_lower_copy(*mode)));
        button->setProperty(PropertyConstants::TYPE,
                            erase ? RetouchConstants::ERASE_TYPE : RetouchConstants::BRUSH_TYPE);
        button->setProperty(
            PropertyConstants::NAME,
            erase ? QStringLiteral(QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::BrushWidget", "Erase"))
                  : QStringLiteral(QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::BrushWidget", "Brush")));
        connect(button, &QAbstractButton::clicked, this, [this, button] { currentButton_ = button; });
        row->addWidget(button);
        buttons_.emplace_back(button);
    }
    if (!buttons_.empty())
        currentButton_ = buttons_.front();
    BrushWidget::UpdateTexts();
}

BrushWidget::~BrushWidget() = default;

IControlPane::Buttons BrushWidget::GetButtons() const
{
    return buttons_;
}

QPointer<QAbstractButton> BrushWidget::GetCurrentButton() const
{
    return currentButton_;
}

void BrushWidget::ActivateCurrentButton()
{
    if (currentButton_ && !currentButton_->isChecked())
        currentButton_->click();
}

void BrushWidget::ResetCurrentButton()
{
    currentButton_ = buttons_.empty() ? nullptr : buttons_.front();
}

void BrushWidget::UpdateTexts()
{
    setWindowTitle(QCoreApplication::translate("BrushWidget", "Form"));
    for (const QPointer<QAbstractButton>& button : buttons_)
        if (button)
            button->setText(QCoreApplication::translate("Zantro::Varnel::VarnelRetouch::BrushWidget",
                                                        button->property(PropertyConstants::NAME).toByteArray()));
}

void BrushWidget::changeEvent(QEvent* event)
{
    IControlPane::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateTexts();
}

} // namespace Zantro::Varnel::VarnelRetouch
