#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <memory>

namespace Zantro::PictureCore {
class ICoreEventHandler;
class IDrawerEventHandler;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel {

class IWorkspaceController;

// Keeps an owner's event handlers registered with one controller at a time: binding to another
// controller unregisters them from the previous one, and destroying the registration (with its
// owner) unregisters them, so a controller never calls a handler that is gone.
class VARNELUTIL_EXPORT WorkspaceEventRegistration
{
public:
    // Either handler may be null.
    WorkspaceEventRegistration(PictureCore::ICoreEventHandler* coreHandler,
                               PictureCore::IDrawerEventHandler* drawerHandler);
    ~WorkspaceEventRegistration();
    WorkspaceEventRegistration(const WorkspaceEventRegistration&) = delete;
    WorkspaceEventRegistration& operator=(const WorkspaceEventRegistration&) = delete;

    // An empty or expired controller only unregisters.
    void Bind(const std::weak_ptr<IWorkspaceController>& controller);

private:
    void Unbind();

    PictureCore::ICoreEventHandler* coreHandler;
    PictureCore::IDrawerEventHandler* drawerHandler;
    std::weak_ptr<IWorkspaceController> bound;
};

} // namespace Zantro::Varnel
