/*
 * Builds the neural library's exception; the code is attached as an error-info entry instead of a
 * member, so a default-constructed exception carries no code until one is streamed in.
 */
#include "NeuralException.h"

namespace Zantro::Proc::Neural {

NeuralException::NeuralException() = default;

NeuralException::NeuralException(NeuralError code)
{
    *this << NeuralErrorCode(code);
}

NeuralException::NeuralException(const NeuralException&) = default;
NeuralException::NeuralException(NeuralException&&) noexcept = default;
NeuralException& NeuralException::operator=(const NeuralException&) = default;
NeuralException& NeuralException::operator=(NeuralException&&) noexcept = default;
NeuralException::~NeuralException() noexcept = default;

} // namespace Zantro::Proc::Neural
