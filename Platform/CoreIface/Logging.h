#pragma once

#include <CoreIface/CoreIfaceExport.h>

namespace Zantro::Core {

// Verbosity from which life-cycle messages are shown: VLOG(LOG_LIFECYCLE) << "... created".
constexpr int LOG_LIFECYCLE = 30;

// Starts glog for the process; later calls do nothing, so tests may build an application twice.
COREIFACE_EXPORT void InitLogging(const char* programName);

} // namespace Zantro::Core
