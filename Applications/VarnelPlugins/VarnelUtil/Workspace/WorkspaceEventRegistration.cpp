/*
 * Moves a pair of event handlers from one controller to the next: Bind unregisters them from the
 * old one, runs the change callback and registers them with the new one. The controller is held
 * weakly, so a registration does not keep it alive and skips one that is already gone.
 */
#include "WorkspaceEventRegistration.h"

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>

#include <Interfaces/IWorkspaceController.h>

#include <utility>

namespace Zantro::Varnel {

WorkspaceEventRegistration::WorkspaceEventRegistration(PictureCore::ICoreEventHandler* core,
                                                       PictureCore::IDrawerEventHandler* drawer,
                                                       std::function<void()> onChange)
    : coreHandler(core), drawerHandler(drawer), onControllerChange(std::move(onChange))
{}

WorkspaceEventRegistration::WorkspaceEventRegistration(DrawerEventHandlerUI* panel)
    : WorkspaceEventRegistration(nullptr, panel, [panel] { panel->DropPendingEvents(); })
{}

WorkspaceEventRegistration::~WorkspaceEventRegistration()
{
    Unbind();
}

void WorkspaceEventRegistration::Bind(const std::weak_ptr<IWorkspaceController>& controller)
{
    const auto next = controller.lock();
    // Keeps the handlers from being registered twice with one controller. Two empty pointers are
    // equal as well, so the callback does not run when there was no controller and still is none.
    if (next == bound.lock())
        return;
    Unbind();
    if (onControllerChange)
        onControllerChange();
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
