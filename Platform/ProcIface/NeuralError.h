#pragma once

#include <CoreIface/Exception.h>

#include <cstdint>

namespace Zantro::Proc::Neural {

// Why a neural-network model could not be used; travels as NeuralErrorCode with the neural
// libraries' exceptions.
enum NeuralError : std::int32_t
{
    ModelFileNotFound = 1,
    ModelLoadFailed = 2,
    // The model's output is shorter than its decoding needs (a downloaded model of the wrong kind).
    ModelOutputTooShort = 3,
};

struct ZANTRO_DECL_EXPORT TagNeuralErrorCode
{};

// The error-code entry: boost::get_error_info<NeuralErrorCode>(e) gives the code or null.
using NeuralErrorCode = boost::error_info<TagNeuralErrorCode, NeuralError>;

} // namespace Zantro::Proc::Neural
