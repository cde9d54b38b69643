/*
 * Creates the edit actions and connects them to menus, hotkeys, the clipboard and the
 * application's signals. OnCopyEnable and OnSelectedAreaClickedInside bring the masks that decide
 * which of cut, copy and delete are enabled, while clipboard changes come back through
 * OnClipboardDataState and switch Paste. A triggered Paste first settles the position and then
 * requests the data, which returns within the same call as PasteImage or PasteSceneItems. The
 * other actions are only announced through editMenuActionTriggered.
 */
#include "CopyPasteActions.h"

#include "Clipboard.h"
#include "ClipboardController.h"
#include "Constants.h"

#include <VarnelUtil/UI/Hotkey/HotkeyManager.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <AppBase/ICustomizationManager.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IScene.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/IWorkspaceWindow.h>
#include <Interfaces/PropertyConstants.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QPixmap>
#include <QPointer>

#include <glog/logging.h>

namespace Zantro::Varnel {

namespace {

using Stats = PictureCore::IStatisticsEventHandler;
using VarnelUI::Constants;

// Holds the row's id, by which changeEvent finds the label again.
constexpr const char* HOTKEY_TAG = "hotkeyTag";
constexpr const char* HOTKEY_CONTEXT_TAG = "hotkeyContextTag";
constexpr const char* TEXT_CONTEXT = "EditMenu";
// The tool bar takes this reason for a click that another control asked for.
constexpr int EMULATED_CLICK_REASON = 2;

QString Translated(const std::string& text)
{
    return QCoreApplication::translate(TEXT_CONTEXT, text.c_str());
}

} // namespace

struct CopyPasteActions::Impl
{
    QList<QPair<MenuActionType, QAction*>> actions;
    // The actions without Paste, whose state follows the clipboard and not the masks.
    QList<QPair<MenuActionType, QAction*>> copyActions;
    // The action belongs to the parent widget and may go before this object, hence the guarded
    // pointer.
    QPointer<QAction> paste;
    // Bits of the actions that are possible now, as last reported to OnCopyEnable.
    int copyEnabled = 0;
    // Bits of the actions that a context menu may offer; they count only together with
    // copyEnabled.
    int inside = 0;
    // The menus belong to others and may be deleted at any time; the pointers then turn null.
    QList<QPointer<QWidget>> menus;
    ClipboardController clipboard;
    // Set just before each clipboard request and read by the paste callbacks.
    QPointF pastePosition;
};

CopyPasteActions::CopyPasteActions(QWidget* parent, IWorkspaceWindow* window)
    : QWidget(parent), d(std::make_unique<Impl>())
{
    QList<QAction*> all;
    for (const VarnelUI::EditMenuAction& row : Constants::EDIT_MENU_ACTIONS) {
        auto* action = new QAction(Translated(row.label), parent);
        parent->addAction(action);
        // Nothing is possible until OnCopyEnable or the clipboard check says so.
        action->setEnabled(false);
        action->setProperty(HOTKEY_TAG, row.id);
        action->setProperty(HOTKEY_CONTEXT_TAG, QStringLiteral("application"));
        action->setObjectName(row.objectName);
        action->setShortcutVisibleInContextMenu(true);
        const auto type = MenuActionType(row.actionType);
        d->actions.append({type, action});
        window->AddAction(type, action);
        if (type == MenuActionPaste) {
            d->paste = action;
            connect(action, &QAction::triggered, this, &CopyPasteActions::OnPasteTriggered);
        } else {
            d->copyActions.append({type, action});
            // The type is copied into the lambda, since the loop variable is gone by the time the
            // action is triggered.
            connect(action, &QAction::triggered, this, [this, type] { emit editMenuActionTriggered(type); });
        }
        all.append(action);
    }
    window->AddWorkspaceUser(this);
    // Comes after the loop, when every action carries its hotkey properties.
    ParseHotkeyActions(all, parent);
    // Tied to this object, so a change after its end reaches nothing.
    Clipboard::SubscribeOnClipboardDataChanged(this, [this] { Clipboard::CheckClipboardHasData(*this); });

    using Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    using WorkspaceIds = Workspace::IObjectsConnectorID;
    ObjectsConnector::RegisterEmitter(Ids::EDIT_MENU_ACTION_TRIGGERED, this, &CopyPasteActions::editMenuActionTriggered,
                                      false);
    ObjectsConnector::RegisterEmitter(Ids::PASTE_IMAGE, this, &CopyPasteActions::pasteImage, false);
    ObjectsConnector::RegisterEmitter(Ids::EMULATE_USERCLICK_TOOL, this, &CopyPasteActions::emulateUserClick, false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::PASTE_SCENE_ITEMS, this, &CopyPasteActions::pasteSceneItems, false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::OPEN_FILE_IMAGE_PASTE, this, &CopyPasteActions::openImage, false);
    ObjectsConnector::RegisterReceiver(Ids::COPY_FRAME_TO_CLIPBOARD, this, &CopyPasteActions::OnCopyFrameToClipboard,
                                       false);
    ObjectsConnector::RegisterReceiver(Ids::EDIT_MENU_ACTION_COPY_ENABLE, this, &CopyPasteActions::OnCopyEnable, false);
    ObjectsConnector::RegisterReceiver(Ids::SELECTED_AREA_CLICKED_INSIDE, this,
                                       &CopyPasteActions::OnSelectedAreaClickedInside, false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::COPY_SCENE_ITEMS, this,
                                       &CopyPasteActions::OnCopySceneItemsToClipboard, false);

    // The subscription reports later changes only, so Paste gets its first state here. This needs
    // d->paste, which the loop has set.
    Clipboard::CheckClipboardHasData(*this);
    // The widget has nothing to show; as a hidden child it still receives the language change
    // events.
    setVisible(false);
}

CopyPasteActions::~CopyPasteActions() = default;

void CopyPasteActions::AddToMainMenu(QMenu* menu)
{
    AddToMenu(menu, false);
}

void CopyPasteActions::AddToContextMenu(QMenu* menu)
{
    AddToMenu(menu, true);
}

void CopyPasteActions::AddToMenu(QMenu* menu, bool context)
{
    if (!menu)
        return;
    d->menus.append(menu);
    for (const auto& [type, action] : d->actions)
        menu->addAction(action);
    // The masks are read when the menu opens, not when it is added, so the menu shows the latest
    // state.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, context] {
        // The Edit menu and a context menu are never open at once.
        for (const QPointer<QWidget>& other : d->menus)
            if (other && other != menu && other->isVisible())
                other->hide();
        // With copyEnabled 14 (cut, copy, delete) and inside 6, a context menu enables cut and
        // copy, while the main menu enables all three.
        EnableCopyActions((context ? d->inside : d->copyEnabled) & d->copyEnabled);
    });
    // The menu shares its actions with the main menu and the shortcuts, so the narrower state must
    // not outlast it.
    if (context)
        connect(menu, &QMenu::aboutToHide, this, [this] { EnableCopyActions(d->copyEnabled); });
}

void CopyPasteActions::EnableCopyActions(int mask)
{
    // A mask of 10 enables copy (2) and delete (8) and disables cut (4).
    for (const auto& [type, action] : d->copyActions)
        action->setEnabled((type & mask) != 0);
}

void CopyPasteActions::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    // Whether copied canvas items can be pasted depends on the controller, so Paste is judged
    // again once the base class has been given the new one.
    Clipboard::CheckClipboardHasData(*this);
}

void CopyPasteActions::OnClipboardDataState(int kind)
{
    if (!d->paste)
        return;
    switch (kind) {
    case Clipboard::NoData:
        d->paste->setEnabled(false);
        break;
    case Clipboard::Picture:
        d->paste->setEnabled(true);
        break;
    default:
        // Canvas items need an open image, and a controller is taken as the sign of one.
        d->paste->setEnabled(bool(GetWorkspaceController(false)));
        break;
    }
}

void CopyPasteActions::OnCopyEnable(MenuActionType isCopyEnabled)
{
    d->copyEnabled = isCopyEnabled;
    EnableCopyActions(isCopyEnabled);
}

void CopyPasteActions::OnSelectedAreaClickedInside(MenuActionType isInside)
{
    // Only stored: it takes effect when a context menu next opens, so it has to arrive before
    // that.
    d->inside = isInside;
}

void CopyPasteActions::OnPasteTriggered()
{
    // Used when no image is open. With one open, the visible centre of its scene replaces it, and
    // a position stored on a menu overrides both.
    d->pastePosition = QPointF(0.5, 0.5);
    if (const auto controller = GetWorkspaceController(false))
        d->pastePosition = GetVisibleCenter(qobject_cast<IScene*>(controller->GetScene()));
    // The sender is known only while this runs as a slot of the action; on any other call it is
    // null and the menus are skipped.
    if (auto* action = qobject_cast<QAction*>(sender())) {
        // An action lists the widgets it was added to. Those that are not menus give an invalid
        // position, and the first menu with a valid one wins.
        for (QWidget* widget : action->associatedWidgets()) {
            auto* menu = qobject_cast<QMenu*>(widget);
            const QVariant position = menu ? menu->property(PropertyConstants::MENU_POSITION) : QVariant();
            if (position.isValid()) {
                d->pastePosition = position.toPointF();
                break;
            }
        }
    }
    // Must come last, because the paste callbacks run inside this call and read the position.
    d->clipboard.RequestClipboardData(*this);
}

void CopyPasteActions::PasteImage(const QPixmap& image)
{
    if (image.isNull())
        return;
    const auto controller = GetWorkspaceController(false);
    if (!controller) {
        // Without an open image there is nothing to paste into, so the picture is offered for
        // opening and the position goes unused.
        emit openImage(image);
        return;
    }
    // Asks for the copy-paste tool to be selected first; the check of the drawer's tool id below
    // tells whether that worked.
    emit emulateUserClick(PictureCore::IToolsId::COPY_PASTE, EMULATED_CLICK_REASON);
    try {
        const auto drawer = controller->GetVarnelDrawer();
        // If the tool did not become active, the picture is dropped and no paste is counted in the
        // statistics.
        if (!drawer || drawer->GetToolId() != PictureCore::IToolsId::COPY_PASTE)
            return;
        emit pasteImage(image, d->pastePosition);
        if (Stats* statistics = controller->GetStatisticsEventHandler())
            statistics->TrackEventString(Stats::NAME_COPYPASTE_APPLIED,
                                         {{Stats::KEY_ACTION_NAME, Stats::VAL_COPYPASTE_ACTION_NAME_PASTE_BUF}});
    } catch (const std::exception& error) {
        // Logged and ended here, because an exception must not travel on into Qt's event handling.
        LOG(WARNING) << "Pasting the picture failed: " << error.what();
    }
}

void CopyPasteActions::PasteSceneItems(const std::string& items)
{
    // Canvas items belong into an image.
    if (GetWorkspaceController(false))
        emit pasteSceneItems(items, d->pastePosition);
}

Core::Version CopyPasteActions::ProductVersion()
{
    const auto& customization = ApplicationServices::Get().customization;
    // Written into the clipboard tag on copying and compared with it on pasting; empty when there
    // is no customization service.
    return customization ? customization->GetProductVersion() : Core::Version();
}

std::string CopyPasteActions::ProductId()
{
    const auto& customization = ApplicationServices::Get().customization;
    return customization ? customization->GetProductId() : std::string();
}

void CopyPasteActions::OnCopyFrameToClipboard(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    // Called through a signal, so a failed conversion is logged here and not passed on to Qt.
    try {
        d->clipboard.CopyFrame(*this, frame);
    } catch (const std::exception& error) {
        LOG(WARNING) << "The frame cannot be copied: " << error.what();
    }
}

void CopyPasteActions::OnCopySceneItemsToClipboard(const std::string& items)
{
    Clipboard::CopyToClipboard(*this, items);
}

void CopyPasteActions::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    for (const auto& [type, action] : d->actions) {
        // The id stored at creation leads back to the table row. The shown text cannot serve for
        // this, as it is already translated.
        const QString tag = action->property(HOTKEY_TAG).toString();
        for (const VarnelUI::EditMenuAction& row : Constants::EDIT_MENU_ACTIONS)
            if (row.id == tag)
                action->setText(Translated(row.label));
    }
}

} // namespace Zantro::Varnel
