#pragma once

#include <CoreIface/Exception.h>

#include <cstdint>

namespace Zantro::Proc {

// Why processing failed where the user can be told; travels as TranscodingErrorCode.
enum TranscodingErrors : std::int32_t
{
    TRANSCODING_ERROR_TARGET_BEYOND_FRAME = 16,
    TRANSCODING_ERROR_SOURCE_TOO_SMALL = 17,
    TRANSCODING_ERROR_NOT_ENOUGH_MEMORY = 18,
    // The output cannot be created or the disk is full.
    TRANSCODING_ERROR_WRITE_FAILED = 33,
    TRANSCODING_ERROR_NOT_ENOUGH_MEMORY_FOR_FILTER = 35,
};

struct ZANTRO_DECL_EXPORT TagTranscodingErrorCode
{};

// The error-code entry: boost::get_error_info<TranscodingErrorCode>(e) gives the code or null.
using TranscodingErrorCode = boost::error_info<TagTranscodingErrorCode, TranscodingErrors>;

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

// Raised by filters, as EffectException is by effects.
class ZANTRO_DECL_EXPORT FilterException : public virtual ProcException
{
public:
    FilterException() = default;
    FilterException(const FilterException&) = default;
    FilterException& operator=(const FilterException&) = default;
    ~FilterException() noexcept override {}
};

} // namespace Zantro::Proc
