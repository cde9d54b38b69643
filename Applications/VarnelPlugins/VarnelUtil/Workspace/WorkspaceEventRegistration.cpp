#include "WorkspaceEventRegistration.h"

#include <Interfaces/IWorkspaceController.h>

namespace Zantro::Varnel {

WorkspaceEventRegistration::WorkspaceEventRegistration(PictureCore::ICoreEventHandler* core,
                                                       PictureCore::IDrawerEventHandler* drawer)
    : coreHandler(core), drawerHandler(drawer)
{}

WorkspaceEventRegistration::~WorkspaceEventRegistration()
{
    Unbind();
}

void WorkspaceEventRegistration::Bind(const std::weak_ptr<IWorkspaceController>& controller)
{
    const auto next = controller.lock();
    if (next && next == bound.lock())
        return;
    Unbind();
    if (!next)
        return;
    next->RegisterCoreEventHandler(coreHandler);
    next->RegisterDrawerEventHandler(drawerHandler);
    bound = next;
}

void WorkspaceEventRegistration::Unbind()
{
    if (const auto previous = bound.lock()) {
        previous->UnregisterCoreEventHandler(coreHandler);
        previous->UnregisterDrawerEventHandler(drawerHandler);
    }
    bound.reset();
}

} // namespace Zantro::Varnel
