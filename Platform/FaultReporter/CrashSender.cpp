/*
 * Records in the usage journal which product and version the sender was set up for.
 */
#include "CrashSender.h"

#include <AppBase/ICustomizationManager.h>
#include <UsageTracker/UsageJournal.h>

namespace Zantro::Tracking {

void InitializeCrashSender(const std::shared_ptr<App::ICustomizationManager>& customization)
{
    ParamListString params;
    // Without a customization the record is still written, with no parameters.
    if (customization) {
        params["product"] = customization->GetProductId();
        params["version"] = customization->GetProductVersion().ToString();
    }
    UsageJournal::Record("FaultReporter", "InitializeCrashSender", params);
}

} // namespace Zantro::Tracking
