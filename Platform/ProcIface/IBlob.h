#pragma once

#include <CoreIface/IRefCountable.h>

#include <cstddef>
#include <cstdint>

namespace Zantro::Proc {

// A reference-counted block of bytes: coded data, a decoder configuration, a payload.
class ZANTRO_DECL_EXPORT IBlob : public virtual IRefCountable
{
public:
    virtual const std::uint8_t* GetConstData() const = 0;
    virtual std::uint8_t* GetData() = 0;
    virtual std::size_t GetSize() const = 0;

protected:
    ~IBlob() override = default;
};

} // namespace Zantro::Proc
