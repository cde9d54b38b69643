/*
 * Makes a push button look and behave like the tab of a tool box. The box hands it an index and a
 * selected state; painting gathers these, the button's own state and the parent's count and
 * current page into a style option, which the platform style draws. The neighbour details come
 * from the direct parent, so the button must be a child of a CustomToolBox to get them.
 */
#include "CustomToolBoxButton.h"

#include "CustomToolBox.h"

#include <QStyleOptionToolBox>
#include <QStylePainter>

namespace Zantro::Varnel::VarnelPresets {

CustomToolBoxButton::CustomToolBoxButton(QWidget* parent) : QPushButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
}

void CustomToolBoxButton::setSelected(bool selected)
{
    selected_ = selected;
    setChecked(selected);
}

void CustomToolBoxButton::mouseReleaseEvent(QMouseEvent* event)
{
    // An open page under a header that does not collapse stays open: the release only clicks.
    if (collapsable_ || !isChecked())
        QAbstractButton::mouseReleaseEvent(event);
    else
        click();
}

void CustomToolBoxButton::initStyleOption(QStyleOptionToolBox* option) const
{
    if (!option)
        return;
    // initFrom resets the state flags from the widget, so the selected and sunken bits have to be
    // added after it.
    option->initFrom(this);
    if (selected_)
        option->state |= QStyle::State_Selected;
    if (isDown())
        option->state |= QStyle::State_Sunken;
    option->text = text();
    option->icon = icon();

    const auto* box = qobject_cast<const CustomToolBox*>(parentWidget());
    if (!box)
        return;
    const int count = box->count();
    const int current = box->currentIndex();
    if (count == 1)
        option->position = QStyleOptionToolBox::OnlyOneTab;
    else if (index_ == 0)
        option->position = QStyleOptionToolBox::Beginning;
    else if (index_ == count - 1)
        option->position = QStyleOptionToolBox::End;
    else
        option->position = QStyleOptionToolBox::Middle;
    // Tells the style which neighbour is open, for the edge they share: with page 2 current,
    // button 3 gets PreviousIsSelected and button 1 gets NextIsSelected.
    if (index_ == current + 1)
        option->selectedPosition = QStyleOptionToolBox::PreviousIsSelected;
    else if (current == index_ + 1)
        option->selectedPosition = QStyleOptionToolBox::NextIsSelected;
    else
        option->selectedPosition = QStyleOptionToolBox::NotAdjacent;
}

void CustomToolBoxButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolBox option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_ToolBoxTab, option);
}

} // namespace Zantro::Varnel::VarnelPresets
