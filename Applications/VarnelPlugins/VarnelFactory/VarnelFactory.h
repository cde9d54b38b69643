#pragma once

#include <VarnelFactory/VarnelFactoryExport.h>

#include <Interfaces/IPluginFactory.h>
#include <Interfaces/IPluginFactoryRegistrator.h>

#include <CoreIface/RefCountImpl.h>

#include <map>
#include <string>
#include <vector>

namespace Zantro::Varnel {

// Loads the tool plug-in modules by name, lets each module's "Registrator" entry register its
// creator, and builds the plug-ins on request. The modules stay loaded after the factory is
// gone, so the plug-ins it built outlive it.
class VARNELFACTORY_EXPORT VarnelFactory : public virtual IPluginFactory, public virtual IPluginFactoryRegistrator
{
public:
    // Loads the modules in the given order; a module that is missing, disabled, lacks the entry
    // or fails is logged and skipped. Calls are serialised process-wide.
    static boost::intrusive_ptr<IPluginFactory> Create(const std::vector<std::string>& moduleNames);

    VarnelFactory(const VarnelFactory& other);
    VarnelFactory& operator=(const VarnelFactory& other);

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

    PluginsCollection CreatePluginsCollection(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                              std::weak_ptr<IPaintTool> paintTool) const override;
    // A name registered twice raises std::logic_error; the first creator stays.
    void RegisterPhotoPlugin(const std::string& name, PhotoPluginCreator creator) override;

private:
    VarnelFactory();
    ~VarnelFactory() override;

    RefCountImpl refCount_;
    std::map<std::string, PhotoPluginCreator> creators_;
};

} // namespace Zantro::Varnel
