#pragma once

#include <Application/ApplicationExport.h>

namespace Zantro::App {

// Chooses how the process scales on high-density screens; call before the application object
// exists. ZANTRO_DPI_POLICY=NOSCALE leaves everything as it is.
APPLICATION_EXPORT void HighDpiFix();

} // namespace Zantro::App
