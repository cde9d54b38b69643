#pragma once

#include <CoreIface/IoPath.h>
#include <CoreIface/RefCounted.h>

#include <string>

// Small helpers shared by the engine's source files.
namespace Zantro::PictureCore::Internal {

// What a painting run or shape operation hands back: callers only hold it.
class RunHandle final : public RefCounted<IRefCountable>
{};

// The extension of `path` without its dot.
inline std::string Suffix(const ioPath& path)
{
    std::string ext = path.extension();
    return ext.empty() ? ext : ext.substr(1);
}

// An event stamped with where it was raised; the file is the caller's.
template <class Event>
Event Raised(const char* function, int line, const char* file = __builtin_FILE())
{
    Event event;
    event.file = file;
    event.function = function;
    event.line = line;
    return event;
}

} // namespace Zantro::PictureCore::Internal
