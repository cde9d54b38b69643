#pragma once

#include <ComputeHub/ComputeHubExport.h>

namespace Zantro::Core {

struct IComputingResource
{
    enum Kind
    {
        // Processor cores this process may run on.
        CPU = 0,
    };
};

// How much of each computing resource the process may use, so workers size their pools.
class COMPUTEHUB_EXPORT ComputeHub
{
public:
    // At least 1. For CPU: the cores the process is allowed to run on (its affinity, which
    // containers and task sets narrow), not the cores the machine has.
    int GetMaxResource(IComputingResource::Kind kind) const;
};

} // namespace Zantro::Core
