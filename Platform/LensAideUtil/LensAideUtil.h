#pragma once

#include <LensAideUtil/LensAideUtilExport.h>

// The photo-analysis utility library: the configurations of the neural models as Qt resources
// under ":/LensAideUtil/configs/" ("AutoTag.json": the auto-tagger's tag names, one property
// per tag in score order).
namespace Zantro::LensAideUtil {

// Registers the resources; any thread, any number of times. Call before reading them, so the
// library is loaded and linked by its users.
LENSAIDEUTIL_EXPORT void InitializeResources();

} // namespace Zantro::LensAideUtil
