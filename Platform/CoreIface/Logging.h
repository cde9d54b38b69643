#pragma once

#include <CoreIface/CoreIfaceExport.h>

namespace Zantro::Core {

// Verbosity from which life-cycle messages are shown: VLOG(LOG_LIFECYCLE) << "... created".
constexpr int LOG_LIFECYCLE = 30;

// Starts glog for the process; later calls do nothing, so tests may build an application twice.
COREIFACE_EXPORT void InitLogging(const char* programName);

} // namespace Zantro::Core

namespace Zantro::Logging {

// Takes glog's minimum level and verbosity from GLOG_minloglevel and GLOG_v again, as at start:
// true when either is set, and then the environment's levels stand.
COREIFACE_EXPORT bool ResetLogLevelToEnvironment();
// The verbosity the core services log at: 0 for none of their detail lines, 0x7FFFFFFF for all.
COREIFACE_EXPORT void SetLogLevel(int level);
// The highest glog level whose lines are buffered before they are written; -1 buffers none.
COREIFACE_EXPORT void SetLogBufLevel(int level);

} // namespace Zantro::Logging
