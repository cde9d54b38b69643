#pragma once

#include <ProbeFactory/IAnalyzer.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Zantro::Proc {

// Builds analyzers by class identifier.
class ZANTRO_DECL_EXPORT IProbeFactory
{
public:
    virtual ~IProbeFactory() = default;
    // Throws AnalyzerException for an unknown identifier or an empty creator; what the creator
    // throws passes through unchanged.
    virtual boost::intrusive_ptr<IAnalyzer> CreateAnalyzer(const std::string& classId) const = 0;
};

} // namespace Zantro::Proc
