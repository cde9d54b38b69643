// A plug-in module whose creator fails with the interface library's exception, for the host to catch.
#include <Interfaces/ExceptionBackgroundFileOpen.h>
#include <Interfaces/IPluginFactoryRegistrator.h>

#include <boost/throw_exception.hpp>

using namespace Zantro;
using namespace Zantro::Varnel;

extern "C" ZANTRO_DECL_EXPORT void Registrator(IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(
        "OpenFailure",
        [](std::weak_ptr<IPaintToolsRegistrator>, std::weak_ptr<IPaintTool>) -> boost::intrusive_ptr<IPhotoPlugin> {
            BOOST_THROW_EXCEPTION(ExceptionBackgroundFileOpen() << TagDescription("background.png cannot be opened"));
        });
}
