#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <functional>
#include <memory>

namespace Zantro::PictureCore {
class ICoreEventHandler;
class IDrawerEventHandler;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel {

class DrawerEventHandlerUI;
class IWorkspaceController;

// Keeps an owner's event handlers registered with one controller at a time: binding to another
// controller unregisters them from the previous one, and destroying the registration (with its
// owner) unregisters them, so a controller never calls a handler that is gone.
class VARNELUTIL_EXPORT WorkspaceEventRegistration
{
public:
    // Either handler may be null. `onControllerChange`, if given, runs on each change of controller,
    // between unregistering from the old one and registering with the new one: the place for an
    // owner that relays events to drop the ones the old controller queued.
    WorkspaceEventRegistration(PictureCore::ICoreEventHandler* coreHandler,
                               PictureCore::IDrawerEventHandler* drawerHandler,
                               std::function<void()> onControllerChange = {});
    // The usual panel: its drawer events, whose queue is dropped on each change of controller.
    explicit WorkspaceEventRegistration(DrawerEventHandlerUI* panel);
    ~WorkspaceEventRegistration();
    WorkspaceEventRegistration(const WorkspaceEventRegistration&) = delete;
    WorkspaceEventRegistration& operator=(const WorkspaceEventRegistration&) = delete;

    // An empty or expired controller only unregisters.
    void Bind(const std::weak_ptr<IWorkspaceController>& controller);
    // Unregisters now, for an owner whose handlers must stop hearing before the registration goes.
    void Unbind();

private:
    PictureCore::ICoreEventHandler* coreHandler;
    PictureCore::IDrawerEventHandler* drawerHandler;
    std::function<void()> onControllerChange;
    std::weak_ptr<IWorkspaceController> bound;
};

} // namespace Zantro::Varnel
