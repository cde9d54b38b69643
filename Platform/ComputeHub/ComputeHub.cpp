/*
 * Counts the cores in the calling thread's affinity mask, with a floor of one.
 */
#include "ComputeHub.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace Zantro::Core {

int ComputeHub::GetMaxResource(IComputingResource::Kind kind) const
{
    switch (kind) {
    case IComputingResource::CPU: {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
            return std::max(1, CPU_COUNT(&allowed));
        // hardware_concurrency may return 0 when the count is unknown, hence the floor.
        return std::max(1u, std::thread::hardware_concurrency());
    }
    }
    return 1;
}

} // namespace Zantro::Core
