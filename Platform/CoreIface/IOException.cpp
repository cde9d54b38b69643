/*
 * Attaches the reason and the stack at the point of construction to an I/O exception.
 */
#include "IOException.h"

#include "CallStack.h"

namespace Zantro::Core {

IOException::IOException(const std::string& reason)
{
    *this << TagDescription(reason) << TagCallStack(GetCallStack());
}

IOException::~IOException() noexcept = default;

} // namespace Zantro::Core
