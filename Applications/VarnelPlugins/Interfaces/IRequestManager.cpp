/*
 * Gives the request interface its out-of-line virtual destructor; answering requests is left to
 * the implementer.
 */
#include "IRequestManager.h"

namespace Zantro::Varnel {

IRequestManager::~IRequestManager() = default;

} // namespace Zantro::Varnel
