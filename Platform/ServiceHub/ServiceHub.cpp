/*
 * Keeps the process's frame factory, effect registry and codec factory behind one lock. The
 * registry pointer doubles as the initialised flag: the getters for frames and effects run
 * Initialize when it is null. The codec factory is made separately on demand and survives
 * Uninitialize.
 */
#include "ServiceHub.h"

#include "CodecFactory.h"

#include <ModuleLoader/ModuleLoader.h>
#include <ProcIface/EffectRegistry.h>
#include <ProcIface/FactoryDataVideo.h>

#include <mutex>

namespace Zantro::Core {

struct ServiceHub::Impl
{
    // Recursive: modules register under the lock and may ask the hub for its factories.
    mutable std::recursive_mutex mutex;
    boost::intrusive_ptr<const Proc::IFactoryDataVideo> frameFactory;
    boost::intrusive_ptr<Proc::EffectRegistry> registry;
    boost::intrusive_ptr<const Proc::ICodecFactory> codecFactory;
};

ServiceHub::ServiceHub() : d(std::make_unique<Impl>()) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
ServiceHub::~ServiceHub() = default;

ServiceHub& ServiceHub::Instance()
{
    static ServiceHub hub;
    return hub;
}

const std::vector<std::string>& ServiceHub::DefaultEffectModules()
{
    // The engine's own effects first: the effect libraries build on them.
    static const std::vector<std::string> modules = {"EngineEffects", "FilterStock", "FilterPack", "FilterNet"};
    return modules;
}

void ServiceHub::Initialize(const std::vector<std::string>& effectModules)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    // A second call is ignored even with another module list, until Uninitialize has cleared the
    // registry.
    if (d->registry)
        return;
    d->frameFactory = Proc::FactoryDataVideo::Create();
    // Set before the modules load, so a module that asks the hub for a factory while registering
    // gets this one and does not start another initialisation.
    d->registry = Proc::EffectRegistry::Create(d->frameFactory);
    Proc::IEffectRegistrar* registrar = d->registry.get();
    ModuleLoader::Instance().LoadModules(effectModules, "Registrator", registrar);
}

void ServiceHub::Uninitialize()
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    d->registry.reset();
    d->frameFactory.reset();
}

bool ServiceHub::IsInitialized() const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    return d->registry != nullptr;
}

boost::intrusive_ptr<Proc::IEffectFactory> ServiceHub::GetEffectFactory()
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    if (!d->registry)
        Initialize();
    // The returned pointer takes its own reference while the lock is held, so a concurrent
    // Uninitialize cannot destroy the registry under the caller.
    return d->registry;
}

boost::intrusive_ptr<const Proc::IFactoryDataVideo> ServiceHub::GetDataVideoFFFactory()
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    if (!d->registry)
        Initialize();
    return d->frameFactory;
}

boost::intrusive_ptr<const Proc::ICodecFactory> ServiceHub::GetCodecFactory()
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    if (!d->codecFactory)
        d->codecFactory = CreateCodecFactory();
    return d->codecFactory;
}

} // namespace Zantro::Core
