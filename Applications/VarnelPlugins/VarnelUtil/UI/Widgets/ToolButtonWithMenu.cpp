/*
 * Lets one button stand for a list of alternatives kept in a popup frame. AddButton puts an
 * alternative into the popup's layout and watches its signals and events; a click on it runs
 * OnMenuButtonClicked, which makes it current, and UpdateCurrentButtonState then copies its mode,
 * picture and tip to the face. ShowDropDown places and opens the popup, while eventFilter tracks
 * how it closes. The "stateChecked" style property is kept apart from the buttons' own checked
 * state: it also marks the current alternative while the popup is open.
 */
#include <VarnelUtil/UI/Widgets/ToolButtonWithMenu.h>

#include <VarnelUtil/UI/StyleFix.h>
#include <VarnelUtil/UI/Widgets/PopupPlacement.h>

#include <Interfaces/PropertyConstants.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

namespace Zantro::Varnel {

namespace {

const char* const STATE_CHECKED = "stateChecked";
const char* const CLASS_NAME = "Zantro::Varnel::ToolButtonWithMenu";

// The casts give both branches one type. A widget takes just one layout, so the owner must have
// none when this is called.
QBoxLayout* MakeLayout(Orientation direction, QWidget* owner)
{
    QBoxLayout* layout = direction == Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(owner))
                                                 : static_cast<QBoxLayout*>(new QVBoxLayout(owner));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

void SetOrder(QWidget* widget, const QString& value)
{
    // A layout item that holds no widget yields null here and is passed over.
    if (widget)
        Util::ApplyWidgetStyle(widget, value, PropertyConstants::ORDER);
}

} // namespace

struct ToolButtonWithMenu::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* content = nullptr;
    QToolButton* menuIndicator = nullptr;

    // The children get the button as parent, so Qt frees them with it; the pointers in Form do not
    // own them.
    void Setup(QToolButton* button)
    {
        if (button->objectName().isEmpty())
            button->QObject::setObjectName("ToolButtonWithMenu");
        button->resize(117, 42);
        button->setCheckable(true);
        horizontalLayout = new QHBoxLayout(button);
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        content = new QLabel(button);
        content->setObjectName("content");
        content->setIndent(0);
        horizontalLayout->addWidget(content);
        menuIndicator = new QToolButton(button);
        menuIndicator->setObjectName("menuIndicator");
        menuIndicator->setProperty(PropertyConstants::UI_INTERACTION, true);
        horizontalLayout->addWidget(menuIndicator);
    }
};

ToolButtonWithMenu::ToolButtonWithMenu(QWidget* parent) : QToolButton(parent), ui(std::make_unique<Form>())
{
    ui->Setup(this);
    // The popup is a window of its own but still a child of the button, which deletes it. The
    // event filter is what notices presses, lost focus and hiding.
    menu = new QFrame(this, Qt::Popup);
    menu->setObjectName("menu");
    menu->installEventFilter(this);
    connect(ui->menuIndicator, &QToolButton::clicked, this, &ToolButtonWithMenu::ShowDropDown);
    // The label and the arrow are widgets of their own, so the button's checked state is handed on
    // to both for styling. Unchecked is an empty value here, whereas the alternatives get "false".
    connect(this, &QToolButton::toggled, this, [this](bool checked) {
        const QString value = checked ? "true" : "";
        Util::ApplyWidgetStyle(ui->content, value, STATE_CHECKED);
        Util::ApplyWidgetStyle(ui->menuIndicator, value, STATE_CHECKED);
    });
    MakeLayout(direction, menu);
    // The theme paints it like the panels it opens from; a translucent window would leave its
    // background unpainted, black where nothing composes it.
    menu->setAttribute(Qt::WA_StyledBackground);
    StyleFix::Instance().TrackHover(this, CLASS_NAME).TrackHover(ui->menuIndicator, CLASS_NAME);
}

ToolButtonWithMenu::~ToolButtonWithMenu() = default;

QBoxLayout* ToolButtonWithMenu::MenuLayout() const
{
    return menu ? qobject_cast<QBoxLayout*>(menu->layout()) : nullptr;
}

// Takes the alternative over: it ends up as a child of the popup and is deleted with it unless
// RemoveButton hands it back. A null button, or a popup without a box layout, leaves everything
// unchanged.
void ToolButtonWithMenu::AddButton(QPointer<QAbstractButton> button, bool atFront)
{
    QBoxLayout* layout = MenuLayout();
    if (!button || !layout)
        return;
    if (atFront)
        menuButtons.insert(menuButtons.begin(), button);
    else
        menuButtons.push_back(button);
    button->setCheckable(true);
    button->installEventFilter(this);
    connect(button, &QAbstractButton::clicked, this, &ToolButtonWithMenu::OnMenuButtonClicked);
    connect(button, &QAbstractButton::toggled, this, &ToolButtonWithMenu::OnMenuButtonToggled);
    // A stop on the way: inserting into the layout below moves the button on to the popup, the
    // widget that the layout belongs to.
    button->setParent(this);
    // The neighbour at this end loses its place mark before the newcomer takes the end. Adding C
    // behind A and B clears B, and UpdateOrder then marks A "first" and C "last".
    if (layout->count() > 0)
        SetOrder(layout->itemAt(atFront ? 0 : layout->count() - 1)->widget(), "");
    if (atFront)
        layout->insertWidget(0, button);
    else
        layout->addWidget(button);
    // The first alternative becomes current without a click. The same happens after the current
    // one was deleted, since the QPointer is null by then.
    if (!currentControl) {
        currentControl = button;
        UpdateCurrentButtonState();
    }
    UpdateToolTip();
    UpdateOrder(layout);
}

void ToolButtonWithMenu::RemoveButton(QPointer<QAbstractButton> button)
{
    const auto found = std::find_if(menuButtons.begin(), menuButtons.end(),
                                    [&](const QPointer<QAbstractButton>& entry) { return entry == button; });
    // A null argument would equal an entry whose button has been deleted, so it is turned away
    // before anything is erased.
    if (!button || found == menuButtons.end())
        return;
    menuButtons.erase(found);
    button->removeEventFilter(this);
    disconnect(button, &QAbstractButton::clicked, this, &ToolButtonWithMenu::OnMenuButtonClicked);
    disconnect(button, &QAbstractButton::toggled, this, &ToolButtonWithMenu::OnMenuButtonToggled);
    // If the current alternative goes, the front one of the rest takes its place. The list has
    // already been shortened, so the removed button cannot be picked again.
    if (currentControl == button) {
        currentControl = menuButtons.empty() ? nullptr : menuButtons.front();
        UpdateCurrentButtonState();
    }
    QBoxLayout* layout = MenuLayout();
    if (layout)
        layout->removeWidget(button);
    button->setParent(nullptr);
    // The button leaves without a place mark; the remaining ends are marked anew below, so a
    // single survivor becomes "firstlast".
    SetOrder(button, "");
    if (layout && layout->count() > 0)
        UpdateOrder(layout);
}

QPointer<QAbstractButton> ToolButtonWithMenu::GetCurrentControl() const
{
    return currentControl;
}

std::string ToolButtonWithMenu::GetCurrentMode() const
{
    if (!currentControl)
        return {};
    return currentControl->property(PropertyConstants::MODE).toString().toStdString();
}

const std::vector<QPointer<QAbstractButton>>& ToolButtonWithMenu::MenuButtons() const
{
    return menuButtons;
}

// A box layout class fixes its axis here, so a change of direction rebuilds the layout and moves
// the widgets over in their old order. The place marks therefore stay valid.
void ToolButtonWithMenu::SetMenuDirection(Orientation newDirection)
{
    if (!menu)
        return;
    auto* layout = MenuLayout();
    if (!layout) {
        MakeLayout(newDirection, menu);
    } else if (newDirection != direction) {
        std::vector<QWidget*> widgets;
        while (QLayoutItem* item = layout->takeAt(0)) {
            if (QWidget* widget = item->widget()) {
                widget->setParent(nullptr);
                widgets.push_back(widget);
            }
            // takeAt hands the item to the caller. Deleting it frees the layout's wrapper, not the
            // widget collected above.
            delete item;
        }
        // The old layout has to go first, because the popup would not accept a second one.
        delete layout;
        layout = MakeLayout(newDirection, menu);
        for (QWidget* widget : widgets) {
            widget->setParent(this);
            layout->addWidget(widget);
        }
    }
    direction = newDirection;
}

void ToolButtonWithMenu::SetPosition(MenuPosition value)
{
    position = value;
}

void ToolButtonWithMenu::SetMenuOffset(const QPoint& offset)
{
    menuOffset = offset;
}

void ToolButtonWithMenu::SetMenuOffset(int x, int y)
{
    menuOffset = QPoint(x, y);
}

// QObject::setObjectName is not virtual, so a call through a base class pointer changes the name
// without the hover tracking done here.
void ToolButtonWithMenu::setObjectName(const QString& name)
{
    QObject::setObjectName(name);
    StyleFix::Instance().TrackHover(this, name).TrackHover(ui->menuIndicator, name);
}

void ToolButtonWithMenu::UpdateOrder(QBoxLayout* layout)
{
    if (layout->count() == 0)
        return;
    SetOrder(layout->itemAt(0)->widget(), "first");
    // A single widget is both ends: it was just marked "first" and now becomes "firstlast".
    SetOrder(layout->itemAt(layout->count() - 1)->widget(), layout->count() == 1 ? "firstlast" : "last");
}

// Relies on sender(), so it works only as a slot run by an alternative's signal. The current
// button is replaced before the popup hides, because the Hide event clears the mark of whichever
// one is current by then.
void ToolButtonWithMenu::OnMenuButtonClicked()
{
    currentControl = qobject_cast<QAbstractButton*>(sender());
    UpdateCurrentButtonState();
    if (menu)
        menu->hide();
}

// Qt emits toggled before clicked, so the old marks are already cleared when OnMenuButtonClicked
// runs. Just the style property changes here; the other buttons' checked state is left alone.
void ToolButtonWithMenu::OnMenuButtonToggled(bool checked)
{
    if (checked)
        for (const auto& button : menuButtons)
            if (button)
                Util::ApplyWidgetStyle(button, "false", STATE_CHECKED);
    if (auto* button = qobject_cast<QWidget*>(sender()))
        Util::ApplyWidgetStyle(button, checked ? "true" : "false", STATE_CHECKED);
}

void ToolButtonWithMenu::UpdateCurrentButtonState()
{
    if (!currentControl)
        return;
    Util::ApplyWidgetStyle(ui->content, currentControl->property(PropertyConstants::MODE).toString(),
                           PropertyConstants::MODE);
    // The button shows the picture of the alternative it stands for, beside its drop-down arrow.
    // The style may give the alternative its picture: it is asked first.
    currentControl->ensurePolished();
    const QIcon icon = currentControl->icon();
    // An empty label also makes paintEvent fall back to the button's ordinary look.
    if (icon.isNull())
        ui->content->clear();
    else
        ui->content->setPixmap(icon.pixmap(currentControl->iconSize()));
    UpdateToolTip();
}

void ToolButtonWithMenu::UpdateToolTip()
{
    // The property holds the untranslated source text, which is kept so that the tip can be
    // translated again after a language change. Without a translation Qt returns the source text
    // itself.
    const auto translated = [](const QAbstractButton* button) {
        return QCoreApplication::translate(
            CLASS_NAME, button->property(PropertyConstants::TOOLTIP).toString().toUtf8().constData());
    };
    for (const auto& button : menuButtons)
        if (button && button->property(PropertyConstants::TOOLTIP).isValid())
            button->setToolTip(translated(button));
    if (currentControl && currentControl->property(PropertyConstants::TOOLTIP).isValid())
        ui->content->setToolTip(translated(currentControl));
    MirrorCurrentToolTip();
    ui->menuIndicator->setToolTip(QCoreApplication::translate(CLASS_NAME, "Other choices"));
}

// If the button shows "Brush" taken from one alternative, the next may replace it with "Eraser",
// since the tip still equals mirroredTip. A tip "Tools" set by the owner differs from it and
// stays. One character of text does not count as words.
void ToolButtonWithMenu::MirrorCurrentToolTip()
{
    // The button is the current alternative to the user, and to a reader through its tip; a button
    // with words of its own, or a tip its owner gave it, keeps them.
    if (!currentControl || currentControl->toolTip().isEmpty() || text().trimmed().size() > 1 ||
        (!toolTip().isEmpty() && toolTip() != mirroredTip))
        return;
    mirroredTip = currentControl->toolTip();
    setToolTip(mirroredTip);
}

void ToolButtonWithMenu::ShowDropDown()
{
    if (!menu)
        return;
    // The press on the arrow was noted while the popup was open, so this click closes the menu
    // instead of opening it again.
    if (pressOnIndicator) {
        menu->hide();
        pressOnIndicator = false;
        return;
    }
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // The size must be settled before the position is worked out from it.
    menu->adjustSize();
    // Right edges line up. For a button at (500, 300) sized 117 by 42, a menu of 200 by 90 and
    // offset (0, 5), x is 500 + 117 - 200 = 417; y is 300 - 90 - 5 = 205 above, or 300 + 42 - 5 =
    // 337 below.
    const int x = origin.x() + width() - menu->width() - menuOffset.x();
    const int y =
        position == Above ? origin.y() - menu->height() - menuOffset.y() : origin.y() + height() - menuOffset.y();
    // A button at the screen's edge keeps its menu on the screen.
    menu->move(PopupPlacement::OnScreen({x, y}, PopupPlacement::OuterSize(*menu), origin));
    if (currentControl)
        Util::ApplyWidgetStyle(currentControl, "true", STATE_CHECKED);
    menu->show();
    // The popup needs the focus for the FocusOut case in eventFilter to close it.
    menu->setFocus(Qt::OtherFocusReason);
    pressOnIndicator = false;
}

// Serves both the popup and the alternatives. It returns false throughout, so the events still
// reach their widgets.
bool ToolButtonWithMenu::eventFilter(QObject* watched, QEvent* event)
{
    // An owner may retranslate an alternative's tip itself.
    if (watched == currentControl && event->type() == QEvent::ToolTipChange)
        MirrorCurrentToolTip();
    if (watched == menu) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The arrow lies outside the popup, so the cursor's global position is mapped into the
            // arrow's own coordinates.
            pressOnIndicator = ui->menuIndicator->rect().contains(ui->menuIndicator->mapFromGlobal(QCursor::pos()));
            break;
        case QEvent::FocusOut:
            menu->hide();
            break;
        case QEvent::Hide:
            if (currentControl)
                Util::ApplyWidgetStyle(currentControl, "false", STATE_CHECKED);
            break;
        default:
            break;
        }
    }
    return false;
}

void ToolButtonWithMenu::paintEvent(QPaintEvent* event)
{
    if (ui->content->pixmap(Qt::ReturnByValue).isNull()) {
        QToolButton::paintEvent(event);
        return;
    }
    // The chosen alternative's picture is the face: the button's own text and icon stay away.
    QStylePainter painter(this);
    // The style still draws the frame and its checked or hover state from this option; the label
    // child paints the picture itself.
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void ToolButtonWithMenu::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateToolTip();
}

bool ToolButtonWithMenu::event(QEvent* event)
{
    // A new theme redraws the alternatives' pictures first; the copy shown here follows after.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::PaletteChange)
        QTimer::singleShot(0, this, [this] { UpdateCurrentButtonState(); });
    return QToolButton::event(event);
}

} // namespace Zantro::Varnel
