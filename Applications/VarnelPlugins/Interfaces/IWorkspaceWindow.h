#pragma once

#include <Interfaces/IAppMenuProvider.h>
#include <Interfaces/IWorkspaceUser.h>

#include <string>
#include <vector>

class QMenu;

namespace Zantro::Varnel {

// The editing window as plug-ins see it. As a workspace user it receives every new controller
// and passes it on to the users added to it.
class VARNELPLUGINSINT_EXPORT IWorkspaceWindow : public virtual IWorkspaceUser, public virtual IAppMenuProvider
{
public:
    IWorkspaceWindow();
    IWorkspaceWindow(const IWorkspaceWindow& other);
    IWorkspaceWindow& operator=(const IWorkspaceWindow& other);

    // True when the caller may replace the current image; false when the user cancelled.
    virtual bool DiscardUnsavedChanges() = 0;
    virtual void AddWorkspaceUser(IWorkspaceUser* user) = 0;
    virtual void EditMainMenuSetup(QMenu* menu) = 0;
    virtual void EditContextMenuSetup(QMenu* menu) = 0;
    // Module names of the plug-ins the window loaded.
    virtual std::vector<std::string> GetLoadedPlugins() const = 0;
    ~IWorkspaceWindow() override;
};

} // namespace Zantro::Varnel
