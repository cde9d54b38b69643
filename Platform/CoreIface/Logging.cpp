/*
 * Starts glog and changes its levels at run time. The levels are glog's global flags, so setting
 * one affects the whole process.
 */
#include "Logging.h"

#include <glog/logging.h>

#include <cstdlib>
#include <mutex>

namespace Zantro::Core {

void InitLogging(const char* programName)
{
    // glog aborts when it is initialised twice; call_once also makes concurrent first callers wait
    // until it is ready.
    static std::once_flag once;
    std::call_once(once, [programName] {
        FLAGS_logtostderr = true;
        google::InitGoogleLogging(programName ? programName : "Solvari");
    });
}

} // namespace Zantro::Core

namespace Zantro::Logging {

namespace {

// The value of a numeric environment variable, or def when it is unset or not a number.
int EnvironmentLevel(const char* name, int def, bool& given)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return def;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Text such as "12x" stops at the x, so def is returned and `given` stays as it was.
    if (*end != '\0')
        return def;
    given = true;
    return static_cast<int>(value);
}

} // namespace

bool ResetLogLevelToEnvironment()
{
    bool given = false;
    const int minLevel = EnvironmentLevel("GLOG_minloglevel", google::GLOG_INFO, given);
    const int verbosity = EnvironmentLevel("GLOG_v", 0, given);
    // Both reads share `given`: with only GLOG_v=2 set, the verbosity becomes 2 and the minimum
    // level goes back to INFO.
    if (!given)
        return false;
    FLAGS_minloglevel = minLevel;
    FLAGS_v = verbosity;
    return true;
}

void SetLogLevel(int level)
{
    FLAGS_v = level;
}

void SetLogBufLevel(int level)
{
    FLAGS_logbuflevel = level;
}

} // namespace Zantro::Logging
