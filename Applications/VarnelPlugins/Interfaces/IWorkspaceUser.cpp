/*
 * Stores the open image's controller as a weak pointer and turns it into a shared one on demand.
 * Copying a user copies the weak pointer, so both then refer to the same controller without
 * prolonging its life.
 */
#include "IWorkspaceUser.h"

#include <Interfaces/AppendCallStack.h>

#include <boost/throw_exception.hpp>

namespace Zantro::Varnel {

IWorkspaceUser::IWorkspaceUser() = default;

IWorkspaceUser::IWorkspaceUser(const IWorkspaceUser& other) = default;

IWorkspaceUser& IWorkspaceUser::operator=(const IWorkspaceUser& other) = default;

IWorkspaceUser::~IWorkspaceUser() = default;

void IWorkspaceUser::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // An empty pointer is accepted and detaches the user from its controller.
    workspaceController_ = controller;
}

std::shared_ptr<IWorkspaceController> IWorkspaceUser::GetWorkspaceController(bool throwIfEmpty) const
{
    // One lock() both tests and pins the controller: it can't be destroyed while the caller holds
    // the result, so keep that result local and short-lived.
    std::shared_ptr<IWorkspaceController> controller = workspaceController_.lock();
    if (!controller && throwIfEmpty)
        BOOST_THROW_EXCEPTION(AppendCallStack(std::logic_error("The WorkspaceController is not defined.")));
    return controller;
}

} // namespace Zantro::Varnel
