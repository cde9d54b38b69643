#pragma once

#include <ProcIface/MuxerException.h>

#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

// Every failure of the writer: the message, the call stack and the throw location.
#define THROW_MUXER(message)                                                                                           \
    BOOST_THROW_EXCEPTION(::Zantro::Proc::MuxerException()                                                             \
                          << ::Zantro::TagDescription(message) << ::Zantro::TagCallStack(::Zantro::GetCallStack()))
