/*
 * Gives the window-user interface its out-of-line virtual destructor; storing the window is left
 * to the implementer.
 */
#include "IWorkspaceWindowUser.h"

namespace Zantro::Varnel {

IWorkspaceWindowUser::~IWorkspaceWindowUser() = default;

} // namespace Zantro::Varnel
