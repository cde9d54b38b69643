#pragma once

#include <CoreIface/IRefCountable.h>

#include <cstdint>

namespace Zantro::Proc {

// A unit of data passed through effects. Its two 64-bit values, duration and presentation
// time, travel from an effect's input to its output unchanged.
class ZANTRO_DECL_EXPORT IData : public virtual IRefCountable
{
public:
    virtual std::int64_t GetDuration() const = 0;
    virtual void SetDuration(std::int64_t duration) = 0;
    virtual std::int64_t GetTime() const = 0;
    virtual void SetTime(std::int64_t time) = 0;

protected:
    ~IData() override = default;
};

} // namespace Zantro::Proc
