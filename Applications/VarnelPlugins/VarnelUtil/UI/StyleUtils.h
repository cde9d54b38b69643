#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

// A developer aid: the current theme's style sheets are read again from the source tree, not from
// the resources built into the program, and applied to the running application.
namespace Zantro::Varnel::StyleUtils {

VARNELUTIL_EXPORT void ReloadStyleSheet();
// Every dialog shown from now on gets a context menu with "Reload stylesheets".
VARNELUTIL_EXPORT void InstallReloadStylesheetsContextMenuHelper();

} // namespace Zantro::Varnel::StyleUtils
