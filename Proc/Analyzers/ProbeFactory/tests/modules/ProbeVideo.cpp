// An analyzer module whose analyzer fails when created, and whose entry then fails by
// registering a class id that ProbeAudio registered already.
#include <ProbeFactory/AnalyzerException.h>
#include <ProbeFactory/IProbeFactoryRegistrator.h>

#include <boost/throw_exception.hpp>

using namespace Zantro;
using namespace Zantro::Proc;

extern "C" ZANTRO_DECL_EXPORT void Register(IProbeFactoryRegistrator* registrator)
{
    registrator->RegisterAnalyzer(
        "VideoBroken",
        [](const boost::intrusive_ptr<const IFilterFactory>&,
           const boost::intrusive_ptr<const IEffectFactory>&) -> boost::intrusive_ptr<IAnalyzer> {
            BOOST_THROW_EXCEPTION(AnalyzerException() << TagDescription("broken analyzer"));
        });
    registrator->RegisterAnalyzer("AudioLevels", {});
    registrator->RegisterAnalyzer("NeverReached", {});
}
