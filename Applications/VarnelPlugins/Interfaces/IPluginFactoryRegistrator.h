#pragma once

#include <Interfaces/IPhotoPlugin.h>

#include <string>

namespace Zantro::Varnel {

// What a plug-in module's entry point receives:
//     extern "C" void Registrator(IPluginFactoryRegistrator* registrator);
// It registers one creator under the module's PluginNames constant.
class VARNELPLUGINSINT_EXPORT IPluginFactoryRegistrator
{
public:
    IPluginFactoryRegistrator() = default;
    IPluginFactoryRegistrator(const IPluginFactoryRegistrator&) = default;
    IPluginFactoryRegistrator& operator=(const IPluginFactoryRegistrator&) = default;

    // The callee keeps the creator.
    virtual void RegisterPhotoPlugin(const std::string& name, PhotoPluginCreator creator) = 0;
    virtual ~IPluginFactoryRegistrator();
};

} // namespace Zantro::Varnel
