#pragma once

#include <ProbeFactory/IProbeFactory.h>
#include <ProbeFactory/IProbeFactoryRegistrator.h>
#include <ProbeFactory/ProbeFactoryExport.h>

#include <map>
#include <memory>
#include <vector>

namespace Zantro::Proc {

// The analyzer factory: loads the analyzer modules of GetPluginList(), each of which registers
// its analyzers from its "Register" entry, and builds analyzers by class identifier. Only the
// three static functions are exported; callers hold the factory as IProbeFactory.
class ProbeFactory : public IProbeFactory, public IProbeFactoryRegistrator
{
public:
    // A factory holding both factories (either may be null) and the analyzers of every module
    // that loaded. A module that fails is logged and skipped.
    PROBEFACTORY_EXPORT static std::unique_ptr<IProbeFactory>
    Create(const boost::intrusive_ptr<const IFilterFactory>& filterFactory,
           const boost::intrusive_ptr<const IEffectFactory>& effectFactory);
    // "ProbeAudio", "ProbeVideo".
    PROBEFACTORY_EXPORT static std::vector<std::string> GetPluginList();
    // Loads the module list and throws AnalyzerException unless moduleName is one of them and
    // its entry was found.
    PROBEFACTORY_EXPORT static void TryToLoadModule(const std::string& moduleName);

    ProbeFactory(const ProbeFactory&) = delete;
    ProbeFactory& operator=(const ProbeFactory&) = delete;
    ~ProbeFactory() override;

    boost::intrusive_ptr<IAnalyzer> CreateAnalyzer(const std::string& classId) const override;
    void RegisterAnalyzer(const std::string& classId, AnalyzerCreator creator) override;

private:
    ProbeFactory(const boost::intrusive_ptr<const IFilterFactory>& filterFactory,
                 const boost::intrusive_ptr<const IEffectFactory>& effectFactory);

    void LoadModules();

    std::map<std::string, AnalyzerCreator> registry_;
    boost::intrusive_ptr<const IFilterFactory> filterFactory_;
    boost::intrusive_ptr<const IEffectFactory> effectFactory_;
};

} // namespace Zantro::Proc
