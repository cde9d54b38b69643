#include "IPaintToolsRegistrator.h"

namespace Zantro::Varnel {

std::map<std::string, IPaintToolsRegistrator::PaintMode> IPaintToolsRegistrator::s_paintModes;
std::set<std::string> IPaintToolsRegistrator::s_cachedPaintModes;

IPaintToolsRegistrator::~IPaintToolsRegistrator() = default;

void IPaintToolsRegistrator::RegisterPaintTool(const std::string& name, const PaintMode& mode, bool cache)
{
    // Copy first, so that a failing copy leaves the registry as it was.
    PaintMode copy = mode;
    s_paintModes[name] = std::move(copy);
    if (cache)
        s_cachedPaintModes.insert(name);
}

} // namespace Zantro::Varnel
