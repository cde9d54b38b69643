#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <memory>

namespace Zantro::Varnel {

class IWorkspaceController;

// Mixin of every panel, tool and widget that works on the open image. It holds the controller
// weakly: the workspace core owns it, and a closed image leaves an expired pointer behind.
class VARNELPLUGINSINT_EXPORT IWorkspaceUser
{
public:
    IWorkspaceUser();
    IWorkspaceUser(const IWorkspaceUser& other);
    IWorkspaceUser& operator=(const IWorkspaceUser& other);

    // Overrides react to a new or reset controller and call this to store it.
    virtual void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller);
    virtual ~IWorkspaceUser();

protected:
    // The live controller, or empty; with throwIfEmpty a missing controller raises
    // std::logic_error "The WorkspaceController is not defined." followed by the call stack.
    std::shared_ptr<IWorkspaceController> GetWorkspaceController(bool throwIfEmpty) const;

private:
    std::weak_ptr<IWorkspaceController> workspaceController_;
};

} // namespace Zantro::Varnel
