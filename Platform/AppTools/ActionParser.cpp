/*
 * Walks a menu tree depth first and dispatches what it meets. parseMenu and ParseAction call each
 * other, which is how nested sub-menus are reached.
 */
#include "ActionParser.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace Zantro::App {

ActionParser::ActionParser(QObject* parent) : AbstractParser(parent) {}

ActionParser::~ActionParser() = default;

void ActionParser::parseActions(const QList<QAction*>& actions)
{
    for (QAction* action : actions)
        ParseAction(action);
}

void ActionParser::parseMenu(QMenu* menu)
{
    if (!menu)
        return;
    Dispatch(menu);
    parseActions(menu->actions());
}

void ActionParser::parseMenuBar(QMenuBar* menuBar)
{
    if (!menuBar)
        return;
    Dispatch(menuBar);
    parseActions(menuBar->actions());
}

void ActionParser::ParseAction(QAction* action)
{
    if (!action)
        return;
    // The sub-menu and its contents go first, so when menu and action both carry a tag, the
    // action's is applied last.
    if (QMenu* menu = action->menu())
        parseMenu(menu);
    Dispatch(action);
}

} // namespace Zantro::App
