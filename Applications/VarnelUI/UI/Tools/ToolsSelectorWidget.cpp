/*
 * Builds a bar of tool buttons in left, centre and right rows and keeps the checked button, the
 * drawer's tool and the listening panels in step. Clicks by the user, by other code or on behalf
 * of the engine all end in OnButtonClicked, which asks the request manager, stores currentToolId,
 * tells the drawer and announces the tool. Buttons are registered first and enter their rows in
 * PlaceRegisteredButtons. Centre buttons then move between the row and the More menu as the width
 * changes or the user drags them; their order is read in the constructor and written in the
 * destructor.
 */
#include "ToolsSelectorWidget.h"

#include "MoreButtonsWidget.h"
#include "ToolSelectorButton.h"

#include <VarnelUI/UI/Constants.h>
#include <VarnelUI/UI/IObjectsConnectorID.h>

#include <VarnelUtil/Utils/StyleProvider.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PropertyConstants.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QButtonGroup>
#include <QDragMoveEvent>
#include <QEvent>
#include <QFrame>
#include <QGraphicsColorizeEffect>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMimeData>
#include <QSpacerItem>
#include <QStyle>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <map>
#include <vector>

namespace Zantro::Varnel {

namespace {

// The untranslated key of a tool button's tool tip.
constexpr char TOOL_TIP_KEY[] = "toolTipKey";

// Only CENTER makes a button movable. PlaceButton sends whatever is neither RIGHT nor LEFT to the
// centre row.
enum Placement
{
    CENTER = 0,
    RIGHT = 1,
    LEFT = 2,
};

// A registered button waiting for its row. index is the sort key, either the remembered position
// or the registration number; a savedIndex of -1 marks a button without a remembered position.
struct PendingButton
{
    QPointer<ToolSelectorButton> button;
    int index;
    int savedIndex;
    int placement;
};

QFrame* Container(QWidget* parent, const char* name, const char* layoutName)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(frame);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return frame;
}

int StyleInt(const std::string& option)
{
    return StyleProvider::Option(option).toInt();
}

} // namespace

struct ToolsSelectorWidget::Impl
{
    QFrame* content = nullptr;
    QFrame* leftContainer = nullptr;
    QFrame* centerContainer = nullptr;
    QHBoxLayout* centerLayout = nullptr;
    QFrame* rightContainer = nullptr;
    QFrame* dropLine = nullptr;
    MoreButtonsWidget* more = nullptr;

    QButtonGroup group;
    // Stays -1 until a tool has been accepted or taken over from the drawer.
    int currentToolId = -1;
    // Once true, PlaceButton no longer makes the first centre button the default.
    bool defaultSet = false;
    // True while an engine change is replayed as a click; the request then carries 3 instead of
    // clickReason.
    bool engineChange = false;
    // Carries the reason from ClickButtonById to OnButtonClicked, because a click has no parameter
    // for it.
    int clickReason = 0;
    // Goes on counting over later rounds of registration; it is the position of a button that has
    // no remembered one.
    int registered = 0;
    std::vector<PendingButton> pending;
    IRequestManager* requestManager = nullptr;
    // Positions of the remembered order, by button object name.
    std::map<QString, int> savedPositions;
    // The controller this bar is registered with for drawer events.
    std::weak_ptr<IWorkspaceController> registeredController;

    // An id without a button is ignored. click() runs OnButtonClicked before it returns, so flags
    // set around this call are seen there.
    void Click(int toolId)
    {
        if (QAbstractButton* button = group.button(toolId))
            button->click();
    }
    // The tool button of the centre row at p (centre-row coordinates), or null.
    ToolSelectorButton* CenterButtonAt(const QPoint& p) const
    {
        // childAt gives the deepest child, so the loop climbs to the direct child of the row. Over
        // a gap or the More widget the result is null.
        for (QWidget* widget = centerContainer->childAt(p); widget; widget = widget->parentWidget()) {
            if (widget->parentWidget() == centerContainer)
                return qobject_cast<ToolSelectorButton*>(widget);
        }
        return nullptr;
    }
    // The bar's own drag of one of its buttons, or null for any other drag.
    const ToolSelectorButton::MimeData* OwnDrag(const QMimeData* data) const
    {
        if (!data || !data->hasFormat(VarnelUI::Constants::TOOL_BUTTON_MIME_TYPE))
            return nullptr;
        const auto* own = dynamic_cast<const ToolSelectorButton::MimeData*>(data);
        // The source may have been deleted during the drag or belong to another bar. Since both
        // are turned away, callers may use GetSource() without a null test.
        if (!own || !own->GetSource() || !group.buttons().contains(own->GetSource().data()))
            return nullptr;
        return own;
    }
    std::string OrderKey(const ToolsSelectorWidget* bar) const
    {
        return PictureUtil::Settings::Name(VarnelUI::Constants::SERIALIZE_BTNS_ORDER, IRestorable::VALUE,
                                           bar->className(bar));
    }
};

ToolsSelectorWidget::ToolsSelectorWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(std::make_unique<Impl>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ToolsSelectorWidget"));
    resize(246, 121);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    d->content = new QFrame(this);
    d->content->setObjectName(QStringLiteral("content"));
    d->content->setFrameShape(QFrame::NoFrame);
    d->content->setFrameShadow(QFrame::Plain);
    d->content->setLineWidth(0);
    gridLayout->addWidget(d->content, 0, 0);

    auto* row = new QHBoxLayout(d->content);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    d->leftContainer = Container(d->content, "leftContainer", "horizontalLayout_4");
    d->centerContainer = Container(d->content, "centerContainer", "horizontalLayout_2");
    // Narrower than all its buttons when the window is: what does not fit goes into More.
    d->centerContainer->setMinimumSize(1, 0);
    d->centerContainer->setFrameShape(QFrame::NoFrame);
    // Container gives each frame a QHBoxLayout, which is what makes this cast valid.
    d->centerLayout = static_cast<QHBoxLayout*>(d->centerContainer->layout());
    d->rightContainer = Container(d->content, "rightContainer", "horizontalLayout_3");
    d->dropLine = new QFrame(d->content);
    d->dropLine->setObjectName(QStringLiteral("dropLine"));
    d->dropLine->setFrameShape(QFrame::VLine);
    d->dropLine->setFrameShadow(QFrame::Plain);
    d->dropLine->setLineWidth(4);
    row->addWidget(d->leftContainer);
    row->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    row->addWidget(d->centerContainer);
    row->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    row->addWidget(d->dropLine);
    row->addWidget(d->rightContainer);

    // The constructor of MoreButtonsWidget picks up its parent's layout, so the centre container
    // must already have one.
    d->more = new MoreButtonsWidget(d->centerContainer);
    d->more->setObjectName(QStringLiteral("moreInstrumentsWidget"));
    d->more->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The width of 10 is what the widget still takes with no hidden buttons; MoreButtonsWidget
    // deducts it when it works out how much room an empty menu would free.
    d->more->setMinimumSize(10, 10);
    // Stays the last item of the row: buttons are inserted at its index, which therefore equals
    // the number of items before it.
    d->centerLayout->addWidget(d->more);

    SetDropLineVisible(false);
    setAcceptDrops(true);
    // Has to run before the first RegisterButton, which looks up the remembered positions.
    LoadSettings();
    d->group.setExclusive(true);
    // idClicked follows click() but not setChecked(), so code here can mark a button without
    // starting a tool change.
    connect(&d->group, &QButtonGroup::idClicked, this, &ToolsSelectorWidget::OnButtonClicked);

    using Util::ObjectsConnector;
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this,
                                      &ToolsSelectorWidget::changeTool, false);
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::CHANGE_TAB_PANEL_DEFAULT, this,
                                      &ToolsSelectorWidget::changeTabDefault, false);
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::SET_WORKSPACE_FOCUS, this,
                                      &ToolsSelectorWidget::setWorkspaceFocus, false);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::EMULATE_USERCLICK_TOOL, this,
                                       &ToolsSelectorWidget::ClickButtonById, false);
}

ToolsSelectorWidget::~ToolsSelectorWidget()
{
    // The controller may be gone already; then there is nothing to unregister from.
    if (const auto controller = d->registeredController.lock())
        controller->UnregisterDrawerEventHandler(this);
    // The rows and their buttons still exist here, as the base class deletes child widgets only
    // after this body.
    SaveSettings();
}

// Creates the button and adds it to the group, but leaves it outside the rows until
// PlaceRegisteredButtons is called.
void ToolsSelectorWidget::RegisterButton(const QString& name, int toolId, int placement)
{
    auto* button = new ToolSelectorButton(this, placement == CENTER);
    button->setObjectName(name + "TabButton");
    button->setProperty(PropertyConstants::NAME, name);
    // Kept under a name of its own: the More menu translates PropertyConstants::TOOLTIP in its
    // own context, where the tools' keys are not.
    button->setProperty(TOOL_TIP_KEY, name);
    button->setCheckable(true);
    UpdateButtonText(button);
    UpdateButtonToolTip(button);
    style()->unpolish(button);
    style()->polish(button);
    d->group.addButton(button, toolId);

    const auto saved = d->savedPositions.find(button->objectName());
    if (saved != d->savedPositions.end())
        d->pending.push_back({button, saved->second, saved->second, placement});
    else
        d->pending.push_back({button, d->registered, -1, placement});
    ++d->registered;
}

// Takes effect as the default only when called before PlaceRegisteredButtons. The button is just
// checked: nobody is asked and currentToolId stays as it is until SetWorkspaceController clicks
// the checked button.
void ToolsSelectorWidget::SetDefaultButton(int toolId)
{
    d->defaultSet = true;
    if (QAbstractButton* button = d->group.button(toolId))
        button->setChecked(true);
}

void ToolsSelectorWidget::PlaceRegisteredButtons()
{
    auto& pending = d->pending;
    std::stable_sort(pending.begin(), pending.end(),
                     [](const PendingButton& a, const PendingButton& b) { return a.index < b.index; });
    // New buttons go back to their registration position, between the remembered ones.
    const int count = int(pending.size());
    // Example: A is remembered at 0, B at 5, and X is new with index 2. Sorting gives A, X, B; X
    // stands at 1 and swaps with place 2, which gives A, B, X. An index beyond the pending list,
    // as in a later round of registration, leaves the button where the sort put it.
    for (int i = 0; i < count; ++i) {
        const PendingButton& record = pending[std::size_t(i)];
        if (record.savedIndex == -1 && record.index != i && record.index >= 0 && record.index < count)
            std::swap(pending[std::size_t(i)], pending[std::size_t(record.index)]);
    }
    for (const PendingButton& record : pending)
        if (record.button)
            PlaceButton(record.button, record.placement);
    pending.clear();
    // A bar already on screen gets no resize for its new buttons.
    if (isVisible())
        FitCenterRow();
}

void ToolsSelectorWidget::PlaceButton(ToolSelectorButton* button, int placement)
{
    if (placement == RIGHT) {
        d->rightContainer->layout()->addWidget(button);
        return;
    }
    if (placement == LEFT) {
        d->leftContainer->layout()->addWidget(button);
        return;
    }
    // The index of More is the number of buttons in the row, and inserting there appends behind
    // the last of them.
    const int inBar = d->centerLayout->indexOf(d->more);
    if (inBar >= StyleInt(StyleProvider::ToolsSelectorMaxCenterElements)) {
        d->more->AddHiddenButton(button);
        return;
    }
    button->setParent(d->centerContainer);
    d->centerLayout->insertWidget(inBar, button);
    // setParent hides a widget, so it has to be shown again.
    button->show();
    const int toolId = d->group.id(button);
    // Without a chosen default the first centre button is announced and checked, but not clicked.
    // The id test leaves out -1, the group's answer for a button it does not know.
    if (inBar == 0 && !d->defaultSet && toolId >= 0) {
        emit changeTabDefault(static_cast<PictureCore::IToolsId::Value>(toolId), true);
        button->setChecked(true);
    }
}

// The manager is not owned and must stay alive while it is set. With null, OnButtonClicked allows
// each change.
void ToolsSelectorWidget::SetRequestManager(IRequestManager* manager)
{
    d->requestManager = manager;
}

void ToolsSelectorWidget::OnButtonClicked(int toolId)
{
    // Also ends the recursion after a refusal, where the current tool's button is clicked and
    // control comes back here with the same id.
    if (toolId == d->currentToolId)
        return;
    // allowed starts as true, so listeners that leave the response alone agree.
    RequestResponse request{toolId, d->engineChange ? 3 : d->clickReason, true};
    bool allowed = true;
    try {
        allowed = !d->requestManager || d->requestManager->RequestToolChange(request);
    } catch (...) {
        // A panel that fails while asked cannot have agreed; the tool stays.
        LOG(ERROR) << "Asking the panels about tool " << toolId
                   << " failed: " << boost::current_exception_diagnostic_information();
        allowed = false;
    }
    // The exclusive group has already checked the new button; clicking the current one moves the
    // mark back.
    if (!allowed) {
        d->clickReason = 0;
        d->Click(d->currentToolId);
        d->clickReason = 0;
        return;
    }
    // Stored before the drawer is told, so a drawer event that reports this same id is recognised
    // and ignored.
    d->currentToolId = toolId;
    emit setWorkspaceFocus(true);
    // The bar is meant for an open image; without one the tool still changes on screen.
    try {
        if (const auto controller = GetWorkspaceController(false))
            if (const auto drawer = controller->GetVarnelDrawer())
                drawer->SetToolId(toolId);
    } catch (...) {
        // A click runs in a slot: the engine's failure is logged and the bar goes on.
        LOG(ERROR) << "The engine refused tool " << toolId << ": " << boost::current_exception_diagnostic_information();
    }
    ShowCurrentButton();
}

// RestoreButton does nothing for a button that is already in the row. A hidden one comes to the
// row's end, so the current tool does not stay in the menu.
void ToolsSelectorWidget::ShowCurrentButton()
{
    d->more->RestoreButton(d->group.button(d->currentToolId), nullptr);
    emit changeTool(d->currentToolId);
}

void ToolsSelectorWidget::ClickButtonById(int id, int reason)
{
    d->clickReason = reason;
    d->Click(id);
    // Reset so that the user's next click does not inherit the reason.
    d->clickReason = 0;
}

// The engine has changed its tool already and the bar follows. A click, not a mere check, is used
// so that the panels are asked and changeTool is emitted as for a user's choice.
void ToolsSelectorWidget::HandleToolIdChangeInternal(const DrawerEventToolIdChange& event)
{
    if (event.toolId == -1 || event.toolId == d->currentToolId)
        return;
    d->engineChange = true;
    d->clickReason = 0;
    d->Click(event.toolId);
    d->clickReason = 0;
    d->engineChange = false;
}

void ToolsSelectorWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // Done before the base class takes the new controller, while the old one can still be reached
    // through the weak pointer.
    if (const auto previous = d->registeredController.lock()) {
        previous->UnregisterDrawerEventHandler(this);
        DropPendingEvents();
    }
    d->registeredController.reset();
    IWorkspaceUser::SetWorkspaceController(controller);
    const auto current = GetWorkspaceController(false);
    if (!current)
        return;
    const auto drawer = current->GetVarnelDrawer();
    // A tool already set in the drawer wins over the bar's default: it is taken over without
    // asking the panels.
    const int engineTool = drawer ? drawer->GetToolId() : -1;
    if (engineTool != -1) {
        if (QAbstractButton* button = d->group.button(engineTool)) {
            d->currentToolId = engineTool;
            button->setChecked(true);
            ShowCurrentButton();
        }
    }
    // After a takeover above this click returns at once, because the id is already current.
    // Otherwise a checked default that is not yet current goes through the whole request and
    // reaches the drawer.
    if (QAbstractButton* checked = d->group.checkedButton())
        checked->click();
    // Registered only after the bar and the drawer agree, so the click above runs before drawer
    // events are handled.
    current->RegisterDrawerEventHandler(this);
    d->registeredController = current;
}

void ToolsSelectorWidget::LoadSettings()
{
    if (!settingsManager)
        return;
    const QString order = QString::fromStdString(settingsManager->GetString(d->OrderKey(this), ""));
    if (order.isEmpty())
        return;
    // The text has the form "a,0;b,1". An entry without a comma is skipped, a number that cannot
    // be read counts as 0, and the last of several entries with one name wins.
    for (const QString& entry : order.split(';')) {
        const int comma = entry.indexOf(',');
        if (comma < 0)
            continue;
        d->savedPositions[entry.left(comma)] = entry.mid(comma + 1).toInt();
    }
}

// Numbers the centre row first and the More menu after it, so hidden buttons are remembered behind
// the shown ones. The side rows are not written, and their buttons keep their registration order.
void ToolsSelectorWidget::SaveSettings() const
{
    if (!settingsManager)
        return;
    QStringList entries;
    const auto add = [&entries](const QObject* button) {
        // The number is the count of entries so far, as it is read before the new entry is
        // appended: 0, 1, 2 and so on.
        entries << QStringLiteral("%1,%2").arg(button->objectName()).arg(entries.size());
    };
    for (int i = 0; i < d->centerLayout->count(); ++i)
        if (const auto* button = qobject_cast<ToolSelectorButton*>(d->centerLayout->itemAt(i)->widget()))
            add(button);
    for (const QPointer<QAbstractButton>& button : d->more->HiddenButtons())
        if (button)
            add(button);
    settingsManager->SetString(d->OrderKey(this), entries.join(';').toStdString());
}

void ToolsSelectorWidget::UpdateButtonText(ToolSelectorButton* button)
{
    // The property keeps the untranslated key, so a change of language translates from the source
    // again and not from the text shown.
    const QVariant name = button->property(PropertyConstants::NAME);
    if (!name.isValid())
        return;
    const QString text = tr(name.toString().toUtf8().constData());
    button->setText(text);
    // A text of two lines gives 2. Style sheet rules that select on a property are evaluated again
    // only after the repolish below.
    button->setProperty("textLines", text.split('\n').size());
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void ToolsSelectorWidget::UpdateButtonToolTip(ToolSelectorButton* button)
{
    const QVariant tip = button->property(TOOL_TIP_KEY);
    if (tip.isValid())
        button->setToolTip(tr(tip.toString().toUtf8().constData()));
}

void ToolsSelectorWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    for (QAbstractButton* button : d->group.buttons())
        if (auto* toolButton = qobject_cast<ToolSelectorButton*>(button)) {
            UpdateButtonText(toolButton);
            UpdateButtonToolTip(toolButton);
        }
    // Texts of another language have other widths.
    FitCenterRow();
}

void ToolsSelectorWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitCenterRow();
}

void ToolsSelectorWidget::FitCenterRow()
{
    // The spacers beside the centre row shrink to nothing; the side containers and the drop line
    // keep their width.
    int fixed = 0;
    for (const QWidget* widget : {static_cast<QWidget*>(d->leftContainer), static_cast<QWidget*>(d->rightContainer),
                                  static_cast<QWidget*>(d->dropLine)})
        if (!widget->isHidden())
            fixed += widget->sizeHint().width();
    // Example: in a bar 800 wide with sides of 100 and 150 and a line of 4, the centre row gets
    // 546. The line counts even when it cannot be seen, since only its opacity changes.
    d->more->SetAvailableWidth(width() - fixed);
}

void ToolsSelectorWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends move and drop events only to a widget that accepted the enter event.
    if (d->OwnDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ToolsSelectorWidget::IgnoreDrag(QDragMoveEvent* event)
{
    event->ignore();
    SetDropLineVisible(false);
}

// Decides where a drop would go and writes it into the drag's own data, from which dropEvent reads
// it. The hit tests use centre-row coordinates, those of DropArea.
void ToolsSelectorWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint p = d->centerContainer->mapFrom(this, event->pos());
    const QRect dropArea = d->more->DropArea();
    const auto* data = d->OwnDrag(event->mimeData());
    // With an empty menu DropArea is widened to 25 and may reach beyond the row, so both areas are
    // tested.
    if (!data || (!d->centerContainer->rect().contains(p) && !dropArea.contains(p)))
        return IgnoreDrag(event);
    // Qt hands the data out as const, but the object was created non-const by the dragged button.
    auto* drag = const_cast<ToolSelectorButton::MimeData*>(data);
    const ToolSelectorButton* source = data->GetSource();

    QWidget* candidate = nullptr;
    if (dropArea.contains(p)) {
        QRect intoMore = dropArea;
        // The left quarter still means the row's end. With an area 40 wide that starts at 200,
        // positions 200 to 209 insert before More and those from 210 on go into the menu.
        intoMore.setLeft(dropArea.left() + qRound(dropArea.width() / 4.0));
        // Only an unchecked button of the row can be put away, and only when a hidden one can take
        // its place in the row.
        if (d->more->HasHiddenButtons() && intoMore.contains(p) && !source->isChecked() &&
            source->parentWidget() == d->centerContainer) {
            SetDropLineVisible(false);
            SetMoreTinted(true);
            drag->SetTarget(d->more);
            drag->SetIntoMore(true);
            event->acceptProposedAction();
            return;
        }
        // Before More is the end of the row.
        candidate = d->more;
    } else {
        candidate = d->CenterButtonAt(p);
        if (!candidate || candidate->objectName() == source->objectName())
            return IgnoreDrag(event);
    }
    const QPoint corner = candidate->mapTo(this, QPoint(0, 0));
    // Looks 5 pixels to the left of the candidate. If the dragged button is found there, it
    // already stands before the candidate and a drop would change nothing.
    const ToolSelectorButton* left = d->CenterButtonAt(d->centerContainer->mapFrom(this, corner - QPoint(5, 0)));
    if (left && left->objectName() == source->objectName())
        return IgnoreDrag(event);
    SetDropLineVisible(true);
    // The corner is in bar coordinates, which are also those of the line's parent, because content
    // fills the bar without margins.
    d->dropLine->move(corner.x(), 0);
    drag->SetTarget(candidate);
    // Clears what an earlier move over More may have set in the same drag.
    drag->SetIntoMore(false);
    event->acceptProposedAction();
}

void ToolsSelectorWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    SetDropLineVisible(false);
}

void ToolsSelectorWidget::dropEvent(QDropEvent* event)
{
    SetDropLineVisible(false);
    const auto* data = d->OwnDrag(event->mimeData());
    // The target is a guarded pointer: if that widget was deleted since the last move, the drop is
    // ignored.
    QWidget* target = data ? data->GetTarget().data() : nullptr;
    ToolSelectorButton* source = data ? data->GetSource().data() : nullptr;
    if (!target || !source) {
        event->ignore();
        return;
    }
    // A movable button that is not in the centre row comes out of the More menu.
    if (d->centerLayout->indexOf(source) < 0) {
        d->more->RestoreButton(source, target);
    } else {
        // Removed first, so that the target's index no longer counts the source. Moving A before C
        // in A, B, C leaves B, C, finds C at 1 and gives B, A, C.
        d->centerLayout->removeWidget(source);
        if (data->IsIntoMore()) {
            // Placed right before More, the unchecked source is the button that RestoreButton
            // sends into the menu in exchange for the first hidden one.
            d->centerLayout->insertWidget(d->centerLayout->indexOf(d->more), source);
            const auto& hidden = d->more->HiddenButtons();
            if (!hidden.empty())
                d->more->RestoreButton(hidden.front(), nullptr);
        } else {
            d->centerLayout->insertWidget(d->centerLayout->indexOf(target), source);
        }
    }
    event->acceptProposedAction();
}

void ToolsSelectorWidget::SetDropLineVisible(bool visible)
{
    // Opacity is used and not hide(), so the line keeps its place in the layout and the row does
    // not jump. The line takes ownership of the effect and deletes the one it had.
    auto* opacity = new QGraphicsOpacityEffect(d->dropLine);
    opacity->setOpacity(visible ? 1.0 : 0.0);
    d->dropLine->setGraphicsEffect(opacity);
    // Each change of the line also clears the tint, so SetMoreTinted(true) has to come after this
    // method, as it does in dragMoveEvent.
    SetMoreTinted(false);
}

void ToolsSelectorWidget::SetMoreTinted(bool tinted)
{
    if (!tinted) {
        d->more->setGraphicsEffect(nullptr);
        return;
    }
    auto* tint = new QGraphicsColorizeEffect(d->more);
    tint->setColor(QColor("#042a59"));
    d->more->setGraphicsEffect(tint);
}

} // namespace Zantro::Varnel
