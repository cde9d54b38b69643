/*
 * Provides the non-template steps that the effect templates run around ProcessImpl: life cycle
 * logging, the null-frame exception, the transfer of time stamps and the statistics record. They
 * keep no state, so the name and count are passed in by the effect.
 */
#include "EffectFrame.h"

#include "ProcException.h"

#include <CoreIface/CallStack.h>
#include <CoreIface/Logging.h>
#include <CoreIface/Statistics.h>

#include <boost/core/demangle.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

namespace Zantro::Proc::EffectFrameSupport {

void LogLifecycle(const std::string& logName, const char* what)
{
    VLOG(Core::LOG_LIFECYCLE) << logName << ' ' << what;
}

Core::Property Statistic(const char* frameName, const std::type_info& interface, const std::type_info& settings,
                         const std::string& logName, std::uint64_t count)
{
    const std::string name = std::string(frameName) + "<class " + boost::core::demangle(interface.name()) + ",class " +
                             boost::core::demangle(settings.name()) + ">::GetStatistic";
    Core::Property statistic = Core::MakeStatistics(name, 0, count);
    statistic.SetChild(Core::PerformanceTimer::IMPL_NAME, logName);
    return statistic;
}

void ThrowNoFrame(const std::string& logName)
{
    BOOST_THROW_EXCEPTION(EffectException()
                          << TagDescription(logName + " was given no frame") << TagCallStack(GetCallStack()));
}

void CarryTime(const IDataVideo& from, IDataVideo* to)
{
    // An effect may work in place or leave no frame behind; only a different, non-null result
    // needs the input's time and duration.
    if (to != nullptr && to != &from) {
        to->SetTime(from.GetTime());
        to->SetDuration(from.GetDuration());
    }
}

} // namespace Zantro::Proc::EffectFrameSupport
