#pragma once

#include <CoreIface/Exception.h>

namespace Zantro::Core {

// Memory for an image or a buffer could not be allocated. Header-only with default visibility,
// so every library that throws it shares one type identity and catch works across modules.
class ZANTRO_DECL_EXPORT MemoryException : public virtual Exception
{
public:
    MemoryException() = default;
    MemoryException(const MemoryException&) = default;
    MemoryException& operator=(const MemoryException&) = default;
    ~MemoryException() noexcept override {}
};

} // namespace Zantro::Core
