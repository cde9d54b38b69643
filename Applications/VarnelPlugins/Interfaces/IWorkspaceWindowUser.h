#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

namespace Zantro::Varnel {

class IWorkspaceWindow;

// Implemented by objects that need the editing window.
class VARNELPLUGINSINT_EXPORT IWorkspaceWindowUser
{
public:
    IWorkspaceWindowUser() = default;
    IWorkspaceWindowUser(const IWorkspaceWindowUser&) = default;
    IWorkspaceWindowUser& operator=(const IWorkspaceWindowUser&) = default;

    virtual void SetWorkspaceWindow(IWorkspaceWindow* window) = 0;
    virtual ~IWorkspaceWindowUser();
};

} // namespace Zantro::Varnel
