#pragma once

#include <CoreIface/CallStack.h>
#include <CoreIface/Exception.h>

#include <boost/throw_exception.hpp>

#include <stdexcept>
#include <string>

// The parsers' two kinds of failure, each with the throw location: CoreIface's Exception with the
// message and the call stack as entries, and std::logic_error whose text carries both.
#define CODEC_PARSERS_THROW(message)                                                                                   \
    BOOST_THROW_EXCEPTION(::Zantro::Exception()                                                                        \
                          << ::Zantro::TagDescription(message) << ::Zantro::TagCallStack(::Zantro::GetCallStack()))

#define CODEC_PARSERS_THROW_LOGIC(message)                                                                             \
    BOOST_THROW_EXCEPTION(std::logic_error(std::string(message) + "\n" + ::Zantro::GetCallStack()))
