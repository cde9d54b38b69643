#pragma once

#include <CoreIface/IoPath.h>

#include <string>

namespace Zantro::Core {

// A loaded shared library. The library is closed with the handle unless Detach() was called.
class COREIFACE_EXPORT DyLib
{
public:
    DyLib() = default;
    ~DyLib();
    DyLib(const DyLib&) = delete;
    DyLib& operator=(const DyLib&) = delete;

    // Opens the library at an absolute path, resolving all symbols now and keeping them local.
    bool Open(const ioPath& path);
    bool IsOpen() const { return handle_ != nullptr; }
    // The address of an exported symbol, or null.
    void* GetProc(const std::string& name) const;
    // Forgets the library so that destroying the handle leaves it loaded.
    void Detach() { handle_ = nullptr; }
    // The loader's message for the last failure of Open.
    const std::string& GetError() const { return error_; }

private:
    void* handle_ = nullptr;
    std::string error_;
};

} // namespace Zantro::Core
