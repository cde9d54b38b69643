/*
 * Builds a new std::logic_error from the old message, a line feed and the current call stack; a
 * type derived from it is not kept.
 */
#include "AppendCallStack.h"

#include <CoreIface/CallStack.h>

#include <string>

namespace Zantro {

std::logic_error AppendCallStack(const std::logic_error& error)
{
    return std::logic_error(std::string(error.what()) + '\n' + GetCallStack());
}

} // namespace Zantro
