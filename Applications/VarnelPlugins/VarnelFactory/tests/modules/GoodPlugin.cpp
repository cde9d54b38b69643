// A plug-in module that registers one plug-in, PLUGIN_NAME, with one panel of tool TOOL_ID and,
// when the host hands it a registry, the paint mode PLUGIN_NAME "_MODE".
#include "CountedPhotoPlugin.h"

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPluginFactoryRegistrator.h>

#include <QLabel>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                                std::weak_ptr<IPaintTool>)
{
    if (registrator.lock()) {
        IPaintToolsRegistrator::PaintMode mode;
        mode.toolId = TOOL_ID;
        IPaintToolsRegistrator::RegisterPaintTool(PLUGIN_NAME "_MODE", mode, false);
    }
    return new CountedPhotoPlugin({{TOOL_ID, QStringLiteral(PLUGIN_NAME), [] {
                                        return new QLabel(QStringLiteral(PLUGIN_NAME));
                                    }}});
}

} // namespace

extern "C" ZANTRO_DECL_EXPORT void Registrator(IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(PLUGIN_NAME, &CreatePlugin);
}
