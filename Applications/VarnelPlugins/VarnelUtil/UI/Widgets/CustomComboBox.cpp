/*
 * Runs a button whose popup holds one checkable button per item, with the item's index as its id
 * in a button group. A user's click and SetCurrentIndex both work by checking a button; the
 * group's idToggled then leads to OnButtonToggled, which updates the face and the index and emits
 * currentItemChanged. SetItems rebuilds the buttons and selects the first one by the same path.
 */
#include <VarnelUtil/UI/Widgets/CustomComboBox.h>

#include <VarnelUtil/UI/StyleFix.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {

const char* const HOVER = "hover";

// Returned without a parent; the label gets its owner when FaceLayout adds it to a widget's
// layout.
QLabel* NamedLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    return label;
}

QHBoxLayout* FaceLayout(QWidget* owner, std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    // The stretching spacer takes the spare width and keeps the labels at the left.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return layout;
}

} // namespace

CustomComboBox::CustomComboBox(QWidget* parent) : ButtonWithPopup<QPushButton>(parent)
{
    setText(QString());
    if (QWidget* list = popup()) {
        // SetItems adds its buttons to this layout.
        auto* layout = new QVBoxLayout(list);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        list->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    }
    mainTextLabel = NamedLabel("mainTextLabel");
    mainIconLabelFirst = NamedLabel("mainIconLabelFirst");
    mainIconLabelSecond = NamedLabel("mainIconLabelSecond");
    FaceLayout(this, {mainIconLabelFirst, mainTextLabel, mainIconLabelSecond});
    connect(&group, &QButtonGroup::idToggled, this, &CustomComboBox::OnButtonToggled);
    // During construction metaObject() gives this class, even when the object is of a derived one.
    StyleFix::Instance().TrackHover(this, metaObject()->className());
}

CustomComboBox::~CustomComboBox() = default;

void CustomComboBox::SetItems(std::vector<Item> newItems)
{
    items = std::move(newItems);
    currentIndex = -1;
    // Deleting a button takes it out of the group and the popup's layout.
    qDeleteAll(group.buttons());
    QWidget* list = popup();
    for (std::size_t i = 0; i < items.size() && list; ++i) {
        auto* button = new QPushButton(list);
        button->setCheckable(true);
        button->setFlat(true);
        // OnButtonToggled uses this id as an index into items, so the two must stay equal.
        group.addButton(button, static_cast<int>(i));
        list->layout()->addWidget(button);
        auto* iconLabel = NamedLabel("iconLabel");
        auto* textLabel = NamedLabel("textLabel");
        textLabel->setText(tr(items[i].text.toUtf8().constData()));
        FaceLayout(button, {iconLabel, textLabel});
    }
    // The new buttons start unchecked, so this emits currentItemChanged for item 0. With no items
    // or no popup there is no button 0, and the index stays -1.
    SetCurrentIndex(0);
}

void CustomComboBox::SetCurrentIndex(int index)
{
    QAbstractButton* button = group.button(index);
    if (!button)
        return;
    // Checking an unchecked button runs OnButtonToggled before the next line; one already checked
    // emits nothing.
    button->setChecked(true);
    currentIndex = index;
}

int CustomComboBox::GetCurrentIndex() const
{
    return currentIndex;
}

const CustomComboBox::Item& CustomComboBox::GetCurrentItem() const
{
    // Static, so the returned reference stays valid. A reference to a real item lasts only until
    // the next SetItems.
    static const Item none;
    if (currentIndex < 0 || currentIndex >= static_cast<int>(items.size()))
        return none;
    return items[static_cast<std::size_t>(currentIndex)];
}

void CustomComboBox::SetClosePopupOnSelect(bool close)
{
    closePopupOnSelect = close;
}

void CustomComboBox::OnButtonToggled(int id, bool checked)
{
    // Moving from item 0 to 2 toggles both buttons; the unchecking of 0 is ignored here, which
    // leaves one signal per selection.
    if (!checked || id < 0 || id >= static_cast<int>(items.size()))
        return;
    const Item& item = items[static_cast<std::size_t>(id)];
    mainTextLabel->setText(tr(item.text.toUtf8().constData()));
    currentIndex = id;
    emit currentItemChanged(item, id);
    if (closePopupOnSelect)
        ShowPopup(false);
}

bool CustomComboBox::event(QEvent* event)
{
    // Property changes can arrive before the labels exist. Any dynamic property, not just hover,
    // passes the current hover value on to the labels.
    if (event->type() == QEvent::DynamicPropertyChange && mainTextLabel) {
        const QString hover = property(HOVER).toString();
        for (QLabel* label : {mainTextLabel, mainIconLabelFirst, mainIconLabelSecond})
            Util::ApplyWidgetStyle(label, hover, HOVER);
    }
    return ButtonWithPopup<QPushButton>::event(event);
}

} // namespace Zantro::Varnel
