#pragma once

#include <CoreIface/IRefCountable.h>
#include <CoreIface/IoPath.h>

#include <cstddef>
#include <cstdint>

namespace Zantro::Core {

// Where bytes go: appended in the order written.
class ZANTRO_DECL_EXPORT IDataWriter
{
public:
    virtual void Write(const void* data, std::size_t size) = 0;

protected:
    virtual ~IDataWriter() = default;
};

// A byte sink with a name (file, string, memory), made by the stream library.
class ZANTRO_DECL_EXPORT IDataOutput : public virtual IDataWriter, public virtual IRefCountable
{
public:
    // The file written to; empty for outputs that are not files.
    virtual ioPath GetPath() const = 0;
    // Bytes written so far.
    virtual std::uint64_t GetSize() const = 0;
    // 0 while every write has succeeded; otherwise the error number of the first failure.
    virtual std::int64_t GetStatus() const = 0;
};

} // namespace Zantro::Core
