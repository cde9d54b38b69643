#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <string>

namespace Zantro::Varnel {

// Registers the fonts this library ships ("Fonts-utf8-photo.json") with the application, once
// per process; later calls return at once. A configuration that cannot be read throws, and the
// next call tries again.
VARNELUTIL_EXPORT void LoadPathForFonts();

// Registers every font that the configuration (module, file) lists from this library's "Fonts"
// resources; a font Qt cannot load is skipped. Returns whether the configuration was read.
VARNELUTIL_EXPORT bool LoadFonts(const std::string& module, const std::string& file);

} // namespace Zantro::Varnel
