/*
 * Looks up entries of a menu bar's two menus by object name, gives some of them shortcuts and
 * connects others to slots. The lookups run once, in the constructor, so the menus must be filled
 * before the handler is made. The menu bar becomes the QObject parent and so deletes the handler.
 * Minimise and zoom fetch the active window at each trigger and then ask the predicate.
 */
#include "MacMenuActionHandler.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace Zantro::App {

namespace {

// Scans the menu's own entries, not those of submenus, and returns the first match. Null means no
// such entry, which the constructor skips.
QAction* FindAction(QMenu* menu, const char* name)
{
    for (QAction* action : menu->actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

} // namespace

MacMenuActionHandler::MacMenuActionHandler(QMenuBar* menuBar, std::function<bool(QWidget*)> canManipulate)
    : QObject(menuBar), canManipulate_(std::move(canManipulate))
{
    if (QMenu* menu = menuBar->findChild<QMenu*>("menuMacOSMenu")) {
        if (QAction* hide = FindAction(menu, "action_Hide")) {
            connect(hide, &QAction::triggered, this, &MacMenuActionHandler::onHideItself);
            hide->setShortcut(Qt::CTRL + Qt::Key_H);
        }
        if (QAction* hideOthers = FindAction(menu, "action_Hide_Others")) {
            connect(hideOthers, &QAction::triggered, this, &MacMenuActionHandler::onHideOthers);
            hideOthers->setShortcut(Qt::CTRL + Qt::ALT + Qt::Key_H);
        }
        if (QAction* preferences = FindAction(menu, "action_Preferences"))
            preferences->setShortcut(QKeySequence::Preferences);
        // Quit is taken by position, not by name: whatever entry is last at this moment gets the
        // shortcut, so quit must already be at the end.
        if (!menu->actions().isEmpty())
            menu->actions().last()->setShortcut(QKeySequence::Quit);
    }
    if (QMenu* menu = menuBar->findChild<QMenu*>("menuWindow")) {
        if (QAction* minimize = FindAction(menu, "actionMinimize"))
            connect(minimize, &QAction::triggered, this, &MacMenuActionHandler::onMinimize);
        if (QAction* zoom = FindAction(menu, "actionZoom"))
            connect(zoom, &QAction::triggered, this, &MacMenuActionHandler::onZoom);
        if (QAction* front = FindAction(menu, "actionBring_all_to_Front"))
            connect(front, &QAction::triggered, this, &MacMenuActionHandler::onBringAllToFront);
    }
}

MacMenuActionHandler::~MacMenuActionHandler() = default;

bool MacMenuActionHandler::canManipulateWithWidget(QWidget* widget)
{
    // An empty predicate allows every window; calling an empty std::function would throw.
    return !canManipulate_ || canManipulate_(widget);
}

// The desktop's own application menu hides and raises windows; nothing to do here.
void MacMenuActionHandler::onHideItself() {}

void MacMenuActionHandler::onHideOthers() {}

void MacMenuActionHandler::onBringAllToFront() {}

void MacMenuActionHandler::onMinimize()
{
    // Null while no window of this application is active.
    QWidget* window = QApplication::activeWindow();
    if (window && canManipulateWithWidget(window))
        window->showMinimized();
}

void MacMenuActionHandler::onZoom()
{
    QWidget* window = QApplication::activeWindow();
    if (!window || !canManipulateWithWidget(window))
        return;
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

} // namespace Zantro::App
