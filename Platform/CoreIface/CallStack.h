#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <string>

namespace Zantro {

// The calling thread's stack as text, one frame a line, innermost first (this function left out).
COREIFACE_EXPORT std::string GetCallStack();

} // namespace Zantro
