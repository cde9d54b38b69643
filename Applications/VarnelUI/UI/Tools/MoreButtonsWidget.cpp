#include "MoreButtonsWidget.h"

#include <VarnelUtil/UI/Widgets/ToolButtonWithMenu.h>
#include <VarnelUtil/Utils/StyleProvider.h>

#include <Interfaces/PropertyConstants.h>

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>

namespace Zantro::Varnel {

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
    moreButton->SetMenuOffset(StyleProvider::Option(StyleProvider::MenuOffset).toPoint());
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
    if (displaced)
        moreButton->AddButton(displaced, true);
    moreButton->RemoveButton(button);
    const int targetIndex = target ? barLayout->indexOf(target) : -1;
    PutBack(button, targetIndex >= 0 ? targetIndex : barLayout->indexOf(this));
    UpdateMoreButton();
    return true;
}

int MoreButtonsWidget::UsedWidth() const
{
    if (!barLayout)
        return 0;
    int used = 0;
    for (int i = 1; i <= trackedCount; ++i) {
        const QWidget* widget = RowWidget(barLayout->count() - 1 - i);
        if (widget && widget->isVisible())
            used += widget->width();
    }
    return used;
}

void MoreButtonsWidget::SetAvailableWidth(int width)
{
    availableWidth = width;
    if (!barLayout)
        return;
    if (width - UsedWidth() < 0) {
        int skipped = 1;
        while (width - UsedWidth() < 0 && trackedCount > 1) {
            auto* button = qobject_cast<QAbstractButton*>(RowWidget(barLayout->count() - skipped - 1));
            if (!button)
                break;
            if (button->isChecked()) {
                ++skipped;
                continue;
            }
            moreButton->AddButton(button, true);
            --trackedCount;
            UpdateMoreButton();
        }
        return;
    }
    while (HasHiddenButtons()) {
        QAbstractButton* first = moreButton->MenuButtons().front();
        if (!first || width - UsedWidth() < first->width())
            break;
        moreButton->RemoveButton(first);
        UpdateMoreButton();
        PutBack(first, barLayout->indexOf(this));
        ++trackedCount;
    }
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
    button->setParent(parentWidget());
    barLayout->insertWidget(index, button);
    button->show();
}

QWidget* MoreButtonsWidget::RowWidget(int index) const
{
    if (!barLayout || index < 0 || index >= barLayout->count())
        return nullptr;
    return barLayout->itemAt(index)->widget();
}

} // namespace Zantro::Varnel
