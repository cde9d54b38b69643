#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <vector>

class QAction;

namespace Zantro::Varnel {

// Kinds of edit-menu actions, used as bits: a request matches every action sharing a bit with it.
enum MenuActionType : int
{
    MenuActionNone = 0,
    MenuActionPaste = 1,
    MenuActionCopy = 2,
    MenuActionCut = 4,
    MenuActionRemove = 8,
    MenuActionUndo = 16,
    MenuActionRedo = 32,
};

// The window's menu actions by kind.
class VARNELPLUGINSINT_EXPORT IAppMenuProvider
{
public:
    IAppMenuProvider() = default;
    IAppMenuProvider(const IAppMenuProvider&) = default;
    IAppMenuProvider& operator=(const IAppMenuProvider&) = default;

    // The first added action whose kind shares a bit with type, or null.
    virtual QAction* GetAction(MenuActionType type) const = 0;
    // All added actions whose kind shares a bit with type, in the order added.
    virtual std::vector<QAction*> GetActions(MenuActionType type) const = 0;
    virtual void AddAction(MenuActionType type, QAction* action) = 0;
    virtual ~IAppMenuProvider();
};

} // namespace Zantro::Varnel
