// The module's one entry: registers the auto-restore plug-in with the plug-in factory.
#include "PhotoPlugin.h"

#include <Interfaces/IPluginFactoryRegistrator.h>
#include <Interfaces/PluginNames.h>

#include <CoreIface/CoreIfaceExport.h>

extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(Zantro::Varnel::PluginNames::AUTO_RESTORER,
                                     &Zantro::Varnel::VarnelAutoRestorer::PhotoPlugin::Create);
}
