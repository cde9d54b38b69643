#pragma once

#include <Neural/NeuralExport.h>

#include <ProcIface/NeuralError.h>

#include <CoreIface/Exception.h>

namespace Zantro::Proc::Neural {

// A model's output is shorter than its decoding needs (a downloaded model of the wrong kind).
// The shared code table stops at 2; further values are allowed.
inline constexpr NeuralError ModelOutputTooShort = static_cast<NeuralError>(3);

// The neural library's exception. Everything it says travels as error-info entries: the code
// (NeuralErrorCode), TagDescription, TagFilename and TagCallStack, with the throw location.
class NEURAL_EXPORT NeuralException : public virtual Exception
{
public:
    NeuralException();
    explicit NeuralException(NeuralError code);
    NeuralException(const NeuralException&);
    NeuralException(NeuralException&&) noexcept;
    NeuralException& operator=(const NeuralException&);
    NeuralException& operator=(NeuralException&&) noexcept;
    ~NeuralException() noexcept override;
};

} // namespace Zantro::Proc::Neural
