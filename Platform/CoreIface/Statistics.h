#pragma once

#include <CoreIface/Property.h>

#include <cstdint>
#include <string>

namespace Zantro::Core {

class COREIFACE_EXPORT PerformanceTimer
{
public:
    // Key of the child that names the implementation behind a statistics record.
    static const std::string IMPL_NAME;
};

// A statistics record: a property named `name` with the children "value" and "count".
COREIFACE_EXPORT Property MakeStatistics(const std::string& name, std::int64_t value, std::uint64_t count);

} // namespace Zantro::Core
