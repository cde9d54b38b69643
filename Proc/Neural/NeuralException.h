#pragma once

#include <Neural/NeuralExport.h>

#include <ProcIface/NeuralError.h>

#include <CoreIface/Exception.h>

namespace Zantro::Proc::Neural {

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
