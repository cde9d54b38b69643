#include "SysPaths.h"

#include <dlfcn.h>

namespace Zantro::Core {

ioPath GetLibraryPath(SysPaths /*which*/)
{
    // Libraries and modules share one folder, so the folder of this library is the answer both
    // in the build tree and in an installed tree.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&GetLibraryPath), &info) == 0 || !info.dli_fname)
        return {};
    return std::filesystem::absolute(info.dli_fname).parent_path();
}

ioPath GetPlatformModuleName(const ioPath& moduleName)
{
    const std::filesystem::path& name = moduleName.native();
    const std::filesystem::path folder = name.parent_path();
    return folder / ("lib" + name.filename().string() + ".so");
}

} // namespace Zantro::Core
