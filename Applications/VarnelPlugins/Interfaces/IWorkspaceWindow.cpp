/*
 * Copies and assigns the window interface by way of its workspace-user base, which carries the
 * controller pointer.
 */
#include "IWorkspaceWindow.h"

namespace Zantro::Varnel {

IWorkspaceWindow::IWorkspaceWindow() = default;

// Both bases are virtual and this class is abstract, so the most derived class must initialise
// them; the initialisers here don't run.
IWorkspaceWindow::IWorkspaceWindow(const IWorkspaceWindow& other) : IWorkspaceUser(other), IAppMenuProvider(other) {}

IWorkspaceWindow& IWorkspaceWindow::operator=(const IWorkspaceWindow& other)
{
    IWorkspaceUser::operator=(other);
    return *this;
}

IWorkspaceWindow::~IWorkspaceWindow() = default;

} // namespace Zantro::Varnel
