#include "LogLevel.h"

#include <UI/PreferencesDialog.h>

#include <CoreIface/Logging.h>

#include <glog/logging.h>

#include <cstdlib>

namespace Zantro::Varnel {

namespace {

// The value of a numeric environment variable, or def when it is unset or not a number.
int EnvironmentLevel(const char* name, int def, bool& given)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return def;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0')
        return def;
    given = true;
    return static_cast<int>(value);
}

// glog read these at start; they are read again since the preferences may have changed them.
bool ResetLogLevelToEnvironment()
{
    bool given = false;
    const int minLevel = EnvironmentLevel("GLOG_minloglevel", google::GLOG_INFO, given);
    const int verbosity = EnvironmentLevel("GLOG_v", 0, given);
    if (!given)
        return false;
    FLAGS_minloglevel = minLevel;
    FLAGS_v = verbosity;
    return true;
}

} // namespace

void ApplyLogLevel()
{
    if (!ResetLogLevelToEnvironment())
        FLAGS_minloglevel = IsWriteExtendedLogActive() ? google::GLOG_INFO : google::GLOG_ERROR;
    // Nothing is held back in a buffer while life-cycle lines are wanted.
    if (FLAGS_v >= Core::LOG_LIFECYCLE)
        FLAGS_logbuflevel = -1;
}

} // namespace Zantro::Varnel
