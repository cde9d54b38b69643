/*
 * Builds plug-in collections from creators that modules register by name. Create passes a new
 * factory to the module loader as the registrator, so that module entries can call
 * RegisterPhotoPlugin on it, and CreatePluginsCollection later runs the stored creators. Intrusive
 * pointers count the factory, which deletes itself when Release drops the last reference.
 */
#include "VarnelFactory.h"

#include <Interfaces/AppendCallStack.h>

#include <ModuleLoader/ModuleLoader.h>

#include <boost/throw_exception.hpp>

#include <mutex>

namespace Zantro::Varnel {

namespace {

// Serialises Create: the module loader and the modules' entries are not thread-safe.
std::mutex s_createMutex;

} // namespace

VarnelFactory::VarnelFactory() = default;

VarnelFactory::VarnelFactory(const VarnelFactory& other)
    : IRefCountable(other), IPluginFactory(other), IPluginFactoryRegistrator(other), refCount_(other.refCount_),
      creators_(other.creators_)
{}

VarnelFactory& VarnelFactory::operator=(const VarnelFactory& other)
{
    IPluginFactory::operator=(other);
    IPluginFactoryRegistrator::operator=(other);
    refCount_ = other.refCount_;
    if (this != &other)
        creators_ = other.creators_;
    return *this;
}

VarnelFactory::~VarnelFactory() = default;

boost::intrusive_ptr<IPluginFactory> VarnelFactory::Create(const std::vector<std::string>& moduleNames)
{
    std::lock_guard<std::mutex> lock(s_createMutex);
    // The pointer owns the factory before any module sees it, so an entry that takes and drops a
    // reference cannot delete it.
    boost::intrusive_ptr<VarnelFactory> factory(new VarnelFactory);
    Core::ModuleLoader::Instance().LoadModules<IPluginFactoryRegistrator*>(moduleNames, "Registrator", factory.get());
    return factory;
}

unsigned int VarnelFactory::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int VarnelFactory::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int VarnelFactory::Release() const
{
    // Kept in a local because the members are gone after the delete.
    const unsigned int left = refCount_.ReleaseImpl();
    if (left == 0)
        delete this;
    return left;
}

IPluginFactory::PluginsCollection
VarnelFactory::CreatePluginsCollection(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                       std::weak_ptr<IPaintTool> paintTool) const
{
    PluginsCollection plugins;
    // The map yields names in sorted order. A null plug-in is stored like any other, and an
    // exception from a creator abandons the whole collection.
    for (const auto& [name, creator] : creators_)
        plugins[name] = creator(registrator, paintTool);
    return plugins;
}

void VarnelFactory::RegisterPhotoPlugin(const std::string& name, PhotoPluginCreator creator)
{
    // Checked first because emplace would silently ignore a second creator of the same name.
    if (creators_.count(name) != 0)
        BOOST_THROW_EXCEPTION(
            AppendCallStack(std::logic_error("Photo plugin with name " + name + " has been already registered!")));
    creators_.emplace(name, std::move(creator));
}

} // namespace Zantro::Varnel
