#pragma once

#include <CoreIface/IRefCountable.h>
#include <CoreIface/IoPath.h>

#include <cstddef>
#include <cstdint>

namespace Zantro::Core {

// A byte source read from the front (file, string, memory), made by the stream library.
class ZANTRO_DECL_EXPORT IDataInput : public virtual IRefCountable
{
public:
    // The file read from; empty for inputs that are not files.
    virtual ioPath GetPath() const = 0;
    // Copies up to size bytes and returns how many were copied; 0 at the end.
    virtual std::size_t Read(void* data, std::size_t size) = 0;
    virtual std::uint64_t GetSize() const = 0;
    virtual std::uint64_t GetPosition() const = 0;
    bool IsEnd() const { return GetPosition() >= GetSize(); }
};

} // namespace Zantro::Core
