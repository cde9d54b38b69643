#pragma once

#include <CoreIface/Exception.h>

namespace Zantro::Core {

// A stream, pipe or channel that cannot be made, opened, read or written.
class COREIFACE_EXPORT IOException : public Exception
{
public:
    IOException() = default;
    explicit IOException(const std::string& reason);
    ~IOException() noexcept override;
};

} // namespace Zantro::Core
