/*
 * Wraps dlopen, dlsym and dlclose around a single handle that the destructor closes.
 */
#include "DyLib.h"

#include <dlfcn.h>

namespace Zantro::Core {

DyLib::~DyLib()
{
    if (handle_)
        dlclose(handle_);
}

bool DyLib::Open(const ioPath& path)
{
    // The old library goes before the new path is checked, so a failed Open leaves nothing open.
    if (handle_) {
        dlclose(handle_);
        handle_ = nullptr;
    }
    error_.clear();
    if (!path.native().is_absolute()) {
        error_ = "not an absolute path: " + path.utf8string();
        return false;
    }
    handle_ = dlopen(path.utf8string().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // dlerror may return null, which a std::string must not be assigned from.
        const char* message = dlerror();
        error_ = message ? message : "dlopen failed";
    }
    return handle_ != nullptr;
}

void* DyLib::GetProc(const std::string& name) const
{
    return handle_ ? dlsym(handle_, name.c_str()) : nullptr;
}

} // namespace Zantro::Core
