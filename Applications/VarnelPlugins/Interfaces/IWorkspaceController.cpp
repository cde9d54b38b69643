#include "IWorkspaceController.h"

namespace Zantro::Varnel {

const QString IWorkspaceController::PREVIEW_NAME = QStringLiteral("preview.png");
const QString IWorkspaceController::LOCK_NAME = QStringLiteral("lock");

IWorkspaceController::IWorkspaceController() = default;

IWorkspaceController::~IWorkspaceController() = default;

} // namespace Zantro::Varnel
