#include "MoreButtonsWidget.h"

#include <VarnelUtil/UI/Widgets/ToolButtonWithMenu.h>
#include <VarnelUtil/Utils/StyleProvider.h>

#include <Interfaces/PropertyConstants.h>

#include <QBoxLayout>
#include <QEvent>
#include <QToolButton>

#include <algorithm>

namespace Zantro::Varnel {

namespace {

// The width a box layout gives the widget when there is room: its size hint within its limits.
int RowHint(const QWidget& widget)
{
    return std::clamp(widget.sizeHint().width(), widget.minimumWidth(), widget.maximumWidth());
}

} // namespace

MoreButtonsWidget::MoreButtonsWidget(QWidget* parent) : QWidget(parent)
{
    moreButton = new ToolButtonWithMenu(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    barLayout = qobject_cast<QBoxLayout*>(parent ? parent->layout() : nullptr);

    moreButton->setObjectName(QStringLiteral("moreInstrumentsButton"));
    moreButton->hide();
    moreButton->setProperty(PropertyConstants::UI_INTERACTION, true);
    moreButton->SetMenuDirection(Orientation(StyleProvider::Option(StyleProvider::MenuOrientation).toInt()));
    moreButton->SetPosition(ToolButtonWithMenu::Below);
    // The menu opens below the bar: lifted into it, it would cover the button and the last tabs.
    const QPoint offset = StyleProvider::Option(StyleProvider::MenuOffset).toPoint();
    moreButton->SetMenuOffset(QPoint(offset.x(), std::min(0, offset.y())));
    // The whole button is its drop-down part, which lies over the "..." picture: held or hovered
    // while the menu is open, its own background would hide the picture.
    if (auto* indicator = moreButton->findChild<QToolButton*>(QStringLiteral("menuIndicator")))
        indicator->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; }"));
    layout->addWidget(moreButton);
    RetranslateUi();
}

MoreButtonsWidget::~MoreButtonsWidget() = default;

const std::vector<QPointer<QAbstractButton>>& MoreButtonsWidget::HiddenButtons() const
{
    return moreButton->MenuButtons();
}

void MoreButtonsWidget::AddHiddenButton(QAbstractButton* button)
{
    moreButton->AddButton(button, false);
    UpdateMoreButton();
}

bool MoreButtonsWidget::HasHiddenButtons() const
{
    return !moreButton->MenuButtons().empty();
}

QRect MoreButtonsWidget::DropArea() const
{
    QRect area = geometry();
    if (!HasHiddenButtons())
        area.setWidth(25);
    return area;
}

bool MoreButtonsWidget::RestoreButton(QAbstractButton* button, QWidget* target)
{
    const auto& hidden = moreButton->MenuButtons();
    if (!button || !barLayout || std::find(hidden.begin(), hidden.end(), button) == hidden.end())
        return false;
    const int index = barLayout->indexOf(this);
    auto* displaced = qobject_cast<QAbstractButton*>(RowWidget(index - 1));
    if (displaced && displaced->isChecked())
        displaced = qobject_cast<QAbstractButton*>(RowWidget(index - 2));
    // Without a button to displace the hidden one still comes back; the menu gets shorter.
    if (displaced) {
        rowWidths[displaced] = RowHint(*displaced);
        moreButton->AddButton(displaced, true);
    }
    moreButton->RemoveButton(button);
    const int targetIndex = target ? barLayout->indexOf(target) : -1;
    PutBack(button, targetIndex >= 0 ? targetIndex : barLayout->indexOf(this));
    UpdateMoreButton();
    // The two buttons need not be equally wide.
    FitAgain();
    return true;
}

int MoreButtonsWidget::UsedWidth() const
{
    if (!barLayout)
        return 0;
    // This widget counts too: the More button while it holds buttons, its minimum width otherwise.
    int used = RowHint(*this);
    int shown = 1;
    for (int i = 0; i < OwnIndex(); ++i) {
        const QWidget* widget = RowWidget(i);
        if (widget && !widget->isHidden()) {
            used += RowHint(*widget);
            ++shown;
        }
    }
    return used + (shown - 1) * std::max(0, barLayout->spacing());
}

void MoreButtonsWidget::SetAvailableWidth(int width)
{
    availableWidth = width;
    if (!barLayout)
        return;
    while (UsedWidth() > width) {
        QAbstractButton* last = LastUncheckedRowButton();
        if (!last)
            break;
        rowWidths[last] = RowHint(*last);
        moreButton->AddButton(last, true);
        UpdateMoreButton();
    }
    if (!HasHiddenButtons())
        return;
    // All of them back frees the More button's room too: that may fit where one more does not.
    const int spacing = std::max(0, barLayout->spacing());
    const int moreRoom = RowHint(*this) - minimumWidth();
    int all = UsedWidth() - moreRoom;
    for (const QPointer<QAbstractButton>& button : moreButton->MenuButtons())
        if (button)
            all += RowWidth(button) + spacing;
    const bool allFit = all <= width;
    while (HasHiddenButtons()) {
        QAbstractButton* first = moreButton->MenuButtons().front();
        if (!first || (!allFit && UsedWidth() + RowWidth(first) + spacing > width))
            break;
        moreButton->RemoveButton(first);
        UpdateMoreButton();
        PutBack(first, OwnIndex());
    }
}

void MoreButtonsWidget::FitAgain()
{
    if (availableWidth >= 0)
        SetAvailableWidth(availableWidth);
}

void MoreButtonsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void MoreButtonsWidget::RetranslateUi()
{
    moreButton->setText(tr("More"));
}

void MoreButtonsWidget::UpdateMoreButton()
{
    moreButton->setVisible(HasHiddenButtons());
}

void MoreButtonsWidget::PutBack(QAbstractButton* button, int index)
{
    rowWidths.remove(button);
    button->setParent(parentWidget());
    barLayout->insertWidget(index, button);
    button->show();
}

QAbstractButton* MoreButtonsWidget::LastUncheckedRowButton() const
{
    for (int i = OwnIndex() - 1; i >= 0; --i) {
        auto* button = qobject_cast<QAbstractButton*>(RowWidget(i));
        if (button && !button->isChecked())
            return button;
    }
    return nullptr;
}

int MoreButtonsWidget::RowWidth(QAbstractButton* button) const
{
    const auto known = rowWidths.constFind(button);
    return known != rowWidths.constEnd() ? *known : RowHint(*button);
}

int MoreButtonsWidget::OwnIndex() const
{
    // QLayout::indexOf takes a non-const widget but only compares it.
    return barLayout->indexOf(const_cast<MoreButtonsWidget*>(this));
}

QWidget* MoreButtonsWidget::RowWidget(int index) const
{
    if (!barLayout || index < 0 || index >= barLayout->count())
        return nullptr;
    return barLayout->itemAt(index)->widget();
}

} // namespace Zantro::Varnel
