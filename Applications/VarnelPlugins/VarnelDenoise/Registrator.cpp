// The module's one entry: registers the denoise plug-in with the plug-in factory. The denoise
// tool has no canvas tool, so no paint mode is registered.
#include "PhotoPlugin.h"

#include <Interfaces/IPluginFactoryRegistrator.h>
#include <Interfaces/PluginNames.h>

#include <CoreIface/CoreIfaceExport.h>

namespace Zantro::Varnel::VarnelDenoise {

namespace {

boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator>,
                                                std::weak_ptr<IPaintTool> paintTool)
{
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin(paintTool));
}

} // namespace

} // namespace Zantro::Varnel::VarnelDenoise

extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(Zantro::Varnel::PluginNames::DENOISE,
                                     &Zantro::Varnel::VarnelDenoise::CreatePlugin);
}
