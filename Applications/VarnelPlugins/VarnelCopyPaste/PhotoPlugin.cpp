#include "PhotoPlugin.h"

namespace Zantro::Varnel::VarnelCopyPaste {

// The copy-paste panel is not part of the plug-in yet: no tab.
PhotoPlugin::PhotoPlugin() : PhotoPluginBase({}) {}

PhotoPlugin::~PhotoPlugin() = default;

} // namespace Zantro::Varnel::VarnelCopyPaste
