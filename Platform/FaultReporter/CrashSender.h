#pragma once

#include <FaultReporter/FaultReporterExport.h>

#include <memory>

namespace Zantro::App {
class ICustomizationManager;
}

namespace Zantro::Tracking {

// Stands in for the crash-report sender: records the edition it was set up for in the
// UsageJournal (source "FaultReporter") and the log; no report is ever sent.
FAULTREPORTER_EXPORT void InitializeCrashSender(const std::shared_ptr<App::ICustomizationManager>& customization);

} // namespace Zantro::Tracking
