/*
 * Turns the calling thread's return addresses into text: backtrace collects them, dladdr finds
 * symbol and library, and Demangle makes C++ names readable.
 */
#include "CallStack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace Zantro {

namespace {

std::string Demangle(const char* symbol)
{
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(symbol, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(symbol);
}

} // namespace

std::string GetCallStack()
{
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    std::ostringstream out;
    // Frame 0 is this function, so frames[1] is printed as #0.
    for (int i = 1; i < count; ++i) {
        Dl_info info{};
        out << '#' << (i - 1) << ' ' << frames[i];
        if (dladdr(frames[i], &info) != 0) {
            if (info.dli_sname)
                out << ' ' << Demangle(info.dli_sname);
            if (info.dli_fname)
                out << " in " << info.dli_fname;
        }
        out << '\n';
    }
    return out.str();
}

} // namespace Zantro
