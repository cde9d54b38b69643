#pragma once

#include <CoreIface/IoPath.h>

namespace Zantro::Core {

enum SysPaths : int
{
    // The folder of the program's libraries and modules.
    SYS_PATH_MODULES = 0,
};

COREIFACE_EXPORT ioPath GetLibraryPath(SysPaths which);

// The platform's file name of a module: "VarnelCrop" -> "libVarnelCrop.so".
COREIFACE_EXPORT ioPath GetPlatformModuleName(const ioPath& moduleName);

} // namespace Zantro::Core
