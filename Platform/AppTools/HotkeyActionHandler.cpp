#include "HotkeyActionHandler.h"

namespace Zantro::App {

HotkeyActionHandler::HotkeyActionHandler(QObject* parent) : AbstractHandler(parent) {}

HotkeyActionHandler::~HotkeyActionHandler() = default;

bool HotkeyActionHandler::handle(QObject* object)
{
    QAction* action = Take(object, actions_);
    if (!action)
        return false;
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
    action->setShortcuts(sequencesFor(action));
}

} // namespace Zantro::App
