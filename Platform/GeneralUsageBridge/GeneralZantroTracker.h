#pragma once

#include <GeneralUsageBridge/GeneralUsageBridgeExport.h>

#include <string>

namespace Zantro::Tracking {

// Names of the product's life-cycle events and their shared parameter keys.
class GENERALUSAGEBRIDGE_EXPORT GeneralZantroTracker
{
public:
    static const std::string APP_FIRST_START;
    static const std::string APP_EVERY_START;
    static const std::string APP_FAILED;
    static const std::string APP_EXIT;
    // Parameter key: the session id.
    static const std::string SID;
};

} // namespace Zantro::Tracking
