#pragma once

#include <GeneralUsageBridge/GeneralUsageBridgeExport.h>
#include <GeneralUsageBridge/IDataFiller.h>

namespace Zantro::Tracking {

// The workstation's system, processor and memory, in coarse terms that identify no one.
class GENERALUSAGEBRIDGE_EXPORT WorkStationFeaturesFiller : public IDataFiller
{
public:
    static const std::string KEY_OS;
    static const std::string KEY_CPU_ARCHITECTURE;
    static const std::string KEY_CPU_CORES;
    static const std::string KEY_MEMORY_GB;

    void appendParams(ParamListString& params) override;
};

} // namespace Zantro::Tracking
