#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

class QUrl;

namespace Zantro::Util {

// Whether an address may be handed to the desktop's browser: http, https and mailto only, so that
// an address from a configuration can never run a program or open a local file.
ZQTUTIL_EXPORT bool IsWebOrMailAddress(const QUrl& url);

} // namespace Zantro::Util
