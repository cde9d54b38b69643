// An analyzer module that registers a working analyzer and one with an empty creator.
#include <ProbeFactory/IProbeFactoryRegistrator.h>

#include <CoreIface/RefCounted.h>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

class LevelsAnalyzer : public RefCounted<IAnalyzer>
{};

} // namespace

extern "C" ZANTRO_DECL_EXPORT void Register(IProbeFactoryRegistrator* registrator)
{
    registrator->RegisterAnalyzer("AudioLevels", [](const boost::intrusive_ptr<const IFilterFactory>&,
                                                    const boost::intrusive_ptr<const IEffectFactory>&) {
        return boost::intrusive_ptr<IAnalyzer>(new LevelsAnalyzer);
    });
    registrator->RegisterAnalyzer("AudioEmpty", {});
}
