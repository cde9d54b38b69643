#pragma once

#include <ProbeFactory/IAnalyzer.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <string>

namespace Zantro::Proc {

class IEffectFactory;
class IFilterFactory;

// Builds one analyzer over the filter and effect factories of the factory's owner (either may be null).
using AnalyzerCreator = std::function<boost::intrusive_ptr<IAnalyzer>(
    const boost::intrusive_ptr<const IFilterFactory>&, const boost::intrusive_ptr<const IEffectFactory>&)>;

// What an analyzer module's entry receives:
//     extern "C" void Register(IProbeFactoryRegistrator* registrator);
class ZANTRO_DECL_EXPORT IProbeFactoryRegistrator
{
public:
    virtual ~IProbeFactoryRegistrator() = default;
    // Throws AnalyzerException when classId is already registered; the first creator stays.
    virtual void RegisterAnalyzer(const std::string& classId, AnalyzerCreator creator) = 0;
};

} // namespace Zantro::Proc
