#pragma once

#include <ProcIface/ProcException.h>

namespace Zantro::Proc {

// Raised by the analyzer factory, with a TagDescription and a TagCallStack. Header-only with
// default visibility, so that a module can throw it and its host catch it.
class ZANTRO_DECL_EXPORT AnalyzerException : public virtual ProcException
{
public:
    AnalyzerException() = default;
    AnalyzerException(const AnalyzerException&) = default;
    AnalyzerException& operator=(const AnalyzerException&) = default;
    ~AnalyzerException() noexcept override {}
};

} // namespace Zantro::Proc
