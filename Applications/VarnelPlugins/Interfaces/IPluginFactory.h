#pragma once

#include <Interfaces/IPhotoPlugin.h>

#include <map>
#include <string>

namespace Zantro::Varnel {

// Builds the plug-ins that the loaded modules registered.
class VARNELPLUGINSINT_EXPORT IPluginFactory : public virtual IRefCountable
{
public:
    using PluginsCollection = std::map<std::string, boost::intrusive_ptr<IPhotoPlugin>>;

    IPluginFactory() = default;
    IPluginFactory(const IPluginFactory&) = default;
    IPluginFactory& operator=(const IPluginFactory&) = default;

    // Calls every registered creator, in ascending order of plug-in names, and returns the
    // plug-ins by name; each call builds a new set.
    virtual PluginsCollection CreatePluginsCollection(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                      std::weak_ptr<IPaintTool> paintTool) const = 0;

protected:
    ~IPluginFactory() override;
};

} // namespace Zantro::Varnel
