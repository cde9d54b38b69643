#pragma once

#include <AppTools/AbstractParser.h>

class QAction;
class QMenu;
class QMenuBar;

namespace Zantro::App {

// Hands actions, menus and the menu bar (with everything in them) to the handlers.
class APPTOOLS_EXPORT ActionParser : public AbstractParser
{
    Q_OBJECT

public:
    explicit ActionParser(QObject* parent = nullptr);
    ~ActionParser() override;

    void parseActions(const QList<QAction*>& actions);
    // The menu itself, its actions and its sub-menus.
    void parseMenu(QMenu* menu);
    void parseMenuBar(QMenuBar* menuBar);

private:
    void ParseAction(QAction* action);
};

} // namespace Zantro::App
