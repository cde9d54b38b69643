#pragma once

#include <PictureUtilInt/PictureUtilIntExport.h>

#include <thread>

namespace Zantro::PictureUtil {

// Lets thread run only when the processor is otherwise idle, so background work never slows
// the user interface. Returns whether the system accepted it.
PICTUREUTILINT_EXPORT bool SetThreadLowPriority(std::thread& thread);

} // namespace Zantro::PictureUtil
