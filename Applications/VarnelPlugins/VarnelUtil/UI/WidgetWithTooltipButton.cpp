/*
 * Builds a row of caption, stretching gap and info tip button, and supplies the text and name of
 * the tip. The constructor fills in a default caption; Setup() replaces it and creates the tip.
 * Title and description are kept as untranslated source text and translated on use, so a language
 * change only has to translate them again.
 */
#include "WidgetWithTooltipButton.h"

#include <VarnelUtil/UI/Widgets/InfoTipStatisticButton.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>

#include <Interfaces/Position.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSpacerItem>
#include <QVariant>

namespace Zantro::Varnel {

WidgetWithTooltipButton::WidgetWithTooltipButton(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), infoTipButton_(new InfoTipStatisticButton(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WidgetWithTooltipButton"));
    resize(189, 23);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    label_->setObjectName(QStringLiteral("label"));
    grid->addWidget(label_, 0, 0);
    grid->addItem(new QSpacerItem(40, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    infoTipButton_->setObjectName(QStringLiteral("infoTipButton"));
    grid->addWidget(infoTipButton_, 0, 2);
    Retranslate();
}

WidgetWithTooltipButton::~WidgetWithTooltipButton() = default;

void WidgetWithTooltipButton::Setup(TooltipInfo&& info)
{
    auto* tip = new InfoTipWidget(this, this, infoTipButton_, false, false);
    tip->setObjectName(info.name);
    tip->SetTipOffset(info.offsetX, info.offsetY);
    tip->SetAnchorPosition(static_cast<Position>(int(Position::Bottom) | int(Position::Left)));
    // Only the pointers are kept, so the three strings must outlive this widget, as string
    // literals do; later translations read them again.
    context_ = info.context;
    title_ = info.title;
    text_ = info.text;
    label_->setText(title_ ? QCoreApplication::translate(context_, title_) : QString());
    infoTipButton_->Setup(QPointer<InfoTipWidget>(tip), info.addToMenu, info.toolName);
    infoTipButton_->SetStatisticToolName(info.statisticName);
}

QString WidgetWithTooltipButton::GetToolTipText()
{
    return text_ ? QCoreApplication::translate(context_, text_) : QString();
}

std::string WidgetWithTooltipButton::GetToolTipName()
{
    // metaObject() is virtual, so a subclass with its own Q_OBJECT reports its own class name,
    // namespaces included.
    return metaObject()->className();
}

void WidgetWithTooltipButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Retranslate() puts the default caption back into the label, so the title from Setup() has to
    // be written after it.
    Retranslate();
    if (title_)
        label_->setText(QCoreApplication::translate(context_, title_));
}

void WidgetWithTooltipButton::Retranslate()
{
    setWindowTitle(tr("Form"));
    label_->setText(tr("Fast enhance"));
    infoTipButton_->setText(QString());
    infoTipButton_->setProperty("styleTag", tr("hintButton"));
}

} // namespace Zantro::Varnel
