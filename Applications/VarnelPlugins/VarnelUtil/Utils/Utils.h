#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

namespace Zantro::Varnel {

// Whether this build is the application-store edition.
VARNELUTIL_EXPORT bool IsAppStoreApplication();

} // namespace Zantro::Varnel
