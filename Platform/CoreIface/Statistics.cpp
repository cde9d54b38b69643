/*
 * Builds statistics records whose numbers are held as decimal text: value 5 becomes the child
 * "value" holding "5".
 */
#include "Statistics.h"

namespace Zantro::Core {

const std::string PerformanceTimer::IMPL_NAME = "IMPL_NAME";

Property MakeStatistics(const std::string& name, std::int64_t value, std::uint64_t count)
{
    Property statistics(name);
    statistics.SetChild("value", value);
    statistics.SetChild("count", count);
    return statistics;
}

} // namespace Zantro::Core
