/*
 * Collects the muxer creators that writer modules register and looks them up by format name. The
 * first call to Instance loads the modules and hands them the registry, which they fill through
 * RegisterMuxerCreator; Find then searches in registration order under the same mutex.
 */
#include "WriterRegistry.h"

#include <ModuleLoader/ModuleLoader.h>

#include <mutex>

namespace Zantro::PictureCore::Internal {

struct WriterRegistry::Impl
{
    mutable std::mutex mutex;
    std::vector<boost::intrusive_ptr<Proc::IMuxerCreator>> creators;
};

WriterRegistry::WriterRegistry() : d(std::make_unique<Impl>()) {}

WriterRegistry::~WriterRegistry() = default;

const std::vector<std::string>& WriterRegistry::WriterModules()
{
    static const std::vector<std::string> modules = {"HeifWriter", "AvWriter", "NetWriter"};
    return modules;
}

WriterRegistry& WriterRegistry::Instance()
{
    static WriterRegistry* registry = [] {
        // Never destroyed: the creators' code lives in modules that stay loaded.
        auto* created = new WriterRegistry;
        // Modules receive the registry as an argument; calling Instance from a Registrator would
        // re-enter this static's initialisation, which is undefined.
        Proc::IMuxerRegistry* entryArgument = created;
        Core::ModuleLoader::Instance().LoadModules(WriterModules(), "Registrator", entryArgument);
        return created;
    }();
    return *registry;
}

bool WriterRegistry::RegisterMuxerCreator(const boost::intrusive_ptr<Proc::IMuxerCreator>& creator)
{
    if (!creator)
        return false;
    std::lock_guard<std::mutex> lock(d->mutex);
    d->creators.push_back(creator);
    return true;
}

boost::intrusive_ptr<Proc::IMuxerCreator> WriterRegistry::Find(const std::string& formatName) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const auto& creator : d->creators) {
        // Unavailable creators are skipped, so a later one for the same format can serve instead.
        // These calls run under the lock and must not call back into the registry.
        if (creator->GetFormatName() == formatName && creator->IsAvailable())
            return creator;
    }
    return nullptr;
}

} // namespace Zantro::PictureCore::Internal
