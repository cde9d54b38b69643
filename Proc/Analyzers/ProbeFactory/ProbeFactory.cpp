/*
 * Loads a fixed list of modules, lets their entries register creators under class identifiers, and
 * builds analyzers by looking an identifier up and calling its creator with the two factories held
 * here. Create fills the registry before it hands the factory out, and lookups only read it.
 * Errors found here are thrown by one helper as AnalyzerException.
 */
#include "ProbeFactory.h"

#include <ProbeFactory/AnalyzerException.h>
#include <ProbeFactory/IFilterFactory.h>

#include <ProcIface/IEffectFactory.h>

#include <ModuleLoader/ModuleLoader.h>

#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

#include <algorithm>

namespace Zantro::Proc {

namespace {

[[noreturn]] void Fail(const std::string& description)
{
    BOOST_THROW_EXCEPTION(AnalyzerException() << TagDescription(description) << TagCallStack(GetCallStack()));
}

const std::vector<std::string>& ModuleList()
{
    static const std::vector<std::string> modules = {"ProbeAudio", "ProbeVideo"};
    return modules;
}

} // namespace

ProbeFactory::ProbeFactory(const boost::intrusive_ptr<const IFilterFactory>& filterFactory,
                           const boost::intrusive_ptr<const IEffectFactory>& effectFactory)
    : filterFactory_(filterFactory), effectFactory_(effectFactory)
{}

// Members go in reverse order: the effect factory, the filter factory, then the creators.
ProbeFactory::~ProbeFactory() = default;

std::unique_ptr<IProbeFactory> ProbeFactory::Create(const boost::intrusive_ptr<const IFilterFactory>& filterFactory,
                                                    const boost::intrusive_ptr<const IEffectFactory>& effectFactory)
{
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<ProbeFactory> factory(new ProbeFactory(filterFactory, effectFactory));
    factory->LoadModules();
    return factory;
}

std::vector<std::string> ProbeFactory::GetPluginList()
{
    return ModuleList();
}

void ProbeFactory::TryToLoadModule(const std::string& moduleName)
{
    // Null factories are enough, because this throwaway factory only has its modules loaded and
    // never calls a creator.
    ProbeFactory factory(nullptr, nullptr);
    factory.LoadModules();
    // A name outside the list was not loaded by this call, whatever the loader remembers of it;
    // a disabled or never loaded module has a state other than LOADED.
    const std::vector<std::string>& modules = ModuleList();
    const bool listed = std::find(modules.begin(), modules.end(), moduleName) != modules.end();
    if (!listed || Core::ModuleLoader::Instance().GetPluginState(moduleName) != Core::ModuleLoader::LOADED)
        Fail("Failed to load " + moduleName);
}

boost::intrusive_ptr<IAnalyzer> ProbeFactory::CreateAnalyzer(const std::string& classId) const
{
    const auto it = registry_.find(classId);
    if (it == registry_.end())
        Fail("Cannot find analyzer with class id " + classId);
    // Calling an empty std::function would throw std::bad_function_call instead of an
    // AnalyzerException.
    if (!it->second)
        Fail("Creator for analyzer with class id " + classId + " is NULL");
    return it->second(filterFactory_, effectFactory_);
}

void ProbeFactory::RegisterAnalyzer(const std::string& classId, AnalyzerCreator creator)
{
    // On a duplicate, emplace would keep the old entry without a word; throwing tells the
    // registering module.
    if (registry_.count(classId) != 0)
        Fail("Analyzer with class id " + classId + " already exists!");
    registry_.emplace(classId, std::move(creator));
}

void ProbeFactory::LoadModules()
{
    // The explicit template argument converts this to the interface pointer that the entries
    // expect; with two base classes the addresses can differ.
    Core::ModuleLoader::Instance().LoadModules<IProbeFactoryRegistrator*>(ModuleList(), "Register", this);
}

} // namespace Zantro::Proc
