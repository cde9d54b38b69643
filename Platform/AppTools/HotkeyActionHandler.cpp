/*
 * Puts hotkey sequences on tagged actions and settles keys that several controls share. handle
 * takes an action once and filters its events; updateHotkey sets its context and shortcuts and
 * enters the same keys in HotkeyTargets, the table shared with the button handler. A key with one
 * owner goes through Qt's own shortcut handling, while an ambiguous one arrives in eventFilter and
 * is settled from that table.
 */
#include "HotkeyActionHandler.h"

#include "Internal/HotkeyTargets.h"

#include <QMenu>
#include <QShortcutEvent>
#include <QWidget>

namespace Zantro::App {
namespace {

// Whether a widget that shows the action is on screen in the active window; an action of a closed
// menu counts where the menu's own entry is shown (the menu bar).
bool IsShownInActiveWindow(const QWidget* widget, int depth = 0)
{
    if (const auto* menu = qobject_cast<const QMenu*>(widget); menu && !menu->isVisible()) {
        // Ends the search when closed menus are nested deeper than this or hold each other in a
        // circle.
        if (depth > 8)
            return false;
        for (const QWidget* holder : menu->menuAction()->associatedWidgets()) {
            if (IsShownInActiveWindow(holder, depth + 1))
                return true;
        }
        return false;
    }
    return widget->isVisible() && widget->window()->isActiveWindow();
}

bool IsLive(const QAction* action)
{
    if (!action->isEnabled() || !action->isVisible())
        return false;
    // An application shortcut works from any of the program's windows, so no widget has to be on
    // screen.
    if (action->shortcutContext() == Qt::ApplicationShortcut)
        return true;
    for (const QWidget* widget : action->associatedWidgets()) {
        if (IsShownInActiveWindow(widget))
            return true;
    }
    return false;
}

} // namespace

HotkeyActionHandler::HotkeyActionHandler(QObject* parent) : AbstractHandler(parent) {}

HotkeyActionHandler::~HotkeyActionHandler()
{
    // The table outlives the handler, so its entries have to go here; the actions keep the
    // shortcuts they were given.
    for (QAction* action : Alive(actions_)) {
        action->removeEventFilter(this);
        Internal::HotkeyTargets::Remove(action);
    }
}

bool HotkeyActionHandler::handle(QObject* object)
{
    bool isNew = false;
    QAction* action = Take(object, actions_, &isNew);
    if (!action)
        return false;
    if (isNew)
        action->installEventFilter(this);
    updateHotkey(action);
    return true;
}

void HotkeyActionHandler::update()
{
    for (QAction* action : Alive(actions_))
        updateHotkey(action);
}

void HotkeyActionHandler::updateHotkey(QAction* action)
{
    if (!action)
        return;
    const QString context = action->property(Tags::HOTKEY_CONTEXT).toString();
    if (context == "application")
        action->setShortcutContext(Qt::ApplicationShortcut);
    else if (context == "window")
        action->setShortcutContext(Qt::WindowShortcut);
    else if (context == "widget")
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    const QList<QKeySequence> sequences = sequencesFor(action);
    // An unknown hotkey name gives an empty list, which clears the action's shortcuts.
    action->setShortcuts(sequences);
    Internal::HotkeyTargets::Set(
        action, sequences, [action] { return IsLive(action); }, [action] { action->trigger(); });
}

bool HotkeyActionHandler::eventFilter(QObject* watched, QEvent* event)
{
    // Qt gives an ambiguous key to none of its controls; hand it to the first bound live one.
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        Internal::HotkeyTargets::TriggerFirstLive(static_cast<QShortcutEvent*>(event)->key());
        // Counts as handled even when no target is live, so that QAction does not also see the
        // ambiguous event.
        return true;
    }
    return AbstractHandler::eventFilter(watched, event);
}

} // namespace Zantro::App
