#include "LogLevel.h"

#include <UI/PreferencesDialog.h>

#include <CoreIface/Logging.h>

#include <glog/logging.h>

namespace Zantro::Varnel {

void ApplyLogLevel()
{
    if (!Logging::ResetLogLevelToEnvironment()) {
        if (IsWriteExtendedLogActive()) {
            FLAGS_minloglevel = google::GLOG_INFO;
            Logging::SetLogLevel(0x7FFFFFFF);
        } else {
            Logging::SetLogLevel(0);
            FLAGS_minloglevel = google::GLOG_ERROR;
        }
    }
    // Nothing is held back in a buffer while life-cycle lines are wanted.
    if (FLAGS_v >= Core::LOG_LIFECYCLE)
        Logging::SetLogBufLevel(-1);
}

} // namespace Zantro::Varnel
