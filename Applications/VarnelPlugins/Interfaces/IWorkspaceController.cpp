/*
 * Defines the session file names and the default for controllers without a progress display; the
 * rest of the interface is left to implementers.
 */
#include "IWorkspaceController.h"

#include <CoreIface/IProgressController.h>

namespace Zantro::Varnel {

const QString IWorkspaceController::PREVIEW_NAME = QStringLiteral("preview.png");
const QString IWorkspaceController::LOCK_NAME = QStringLiteral("lock");

IWorkspaceController::IWorkspaceController() = default;

IWorkspaceController::~IWorkspaceController() = default;

// Null is a normal result here, so callers must test it before reporting progress.
boost::intrusive_ptr<Core::IProgressController> IWorkspaceController::GetProgressController() const
{
    return nullptr;
}

} // namespace Zantro::Varnel
