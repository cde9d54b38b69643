#pragma once

#include <ProcIface/ProcException.h>

#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

namespace Zantro::Proc {

// Raised by the writers, through THROW_MUXER.
class ZANTRO_DECL_EXPORT MuxerException : public virtual ProcException
{
public:
    MuxerException() = default;
    MuxerException(const MuxerException&) = default;
    MuxerException& operator=(const MuxerException&) = default;
    ~MuxerException() noexcept override {}
};

} // namespace Zantro::Proc

// A writer's failure: the message, the call stack and the throw location.
#define THROW_MUXER(message)                                                                                           \
    BOOST_THROW_EXCEPTION(::Zantro::Proc::MuxerException()                                                             \
                          << ::Zantro::TagDescription(message) << ::Zantro::TagCallStack(::Zantro::GetCallStack()))
