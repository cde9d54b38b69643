#pragma once

#include <CoreIface/IRefCountable.h>

#include <cstddef>

namespace Zantro::Core {

// Whole messages both ways between two processes.
class ZANTRO_DECL_EXPORT IDataChannel : public virtual IRefCountable
{
public:
    // Sends one message of size bytes.
    virtual void Write(const void* data, std::size_t size) = 0;
    // Waits for the next message and returns its length.
    virtual std::size_t GetNextMessageSize() = 0;
    // Reads the message announced by GetNextMessageSize; size must be its length.
    virtual void Read(void* data, std::size_t size) = 0;
};

} // namespace Zantro::Core
