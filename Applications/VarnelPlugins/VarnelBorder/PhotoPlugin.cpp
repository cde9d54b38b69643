#include "PhotoPlugin.h"

namespace Zantro::Varnel::VarnelBorder {

// The border panel is not part of the plug-in yet: no tab.
PhotoPlugin::PhotoPlugin() : PhotoPluginBase({}) {}

PhotoPlugin::~PhotoPlugin() = default;

} // namespace Zantro::Varnel::VarnelBorder
