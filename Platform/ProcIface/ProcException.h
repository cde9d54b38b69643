#pragma once

#include <CoreIface/Exception.h>

namespace Zantro::Proc {

// Base of the processing layer's exceptions. Header-only with default visibility, so every
// library that throws it shares one type identity and catch works across modules.
class ZANTRO_DECL_EXPORT ProcException : public virtual Exception
{
public:
    ProcException() = default;
    ProcException(const ProcException&) = default;
    ProcException& operator=(const ProcException&) = default;
    ~ProcException() noexcept override {}
};

// Raised by effects: throw EffectException() << TagDescription("...") << TagCallStack(GetCallStack());
class ZANTRO_DECL_EXPORT EffectException : public virtual ProcException
{
public:
    EffectException() = default;
    EffectException(const EffectException&) = default;
    EffectException& operator=(const EffectException&) = default;
    ~EffectException() noexcept override {}
};

} // namespace Zantro::Proc
