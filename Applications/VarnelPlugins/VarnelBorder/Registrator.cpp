// The module's one entry: registers the border plug-in with the plug-in factory.
#include "PhotoPlugin.h"

#include <Interfaces/IPluginFactoryRegistrator.h>
#include <Interfaces/PluginNames.h>

#include <CoreIface/CoreIfaceExport.h>

namespace Zantro::Varnel::VarnelBorder {

boost::intrusive_ptr<IPhotoPlugin> CreatePhotoPlugin(std::weak_ptr<IPaintToolsRegistrator>, std::weak_ptr<IPaintTool>)
{
    return boost::intrusive_ptr<IPhotoPlugin>(new PhotoPlugin());
}

} // namespace Zantro::Varnel::VarnelBorder

extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(Zantro::Varnel::PluginNames::BORDER,
                                     &Zantro::Varnel::VarnelBorder::CreatePhotoPlugin);
}
