#include "UpdateManager.h"

#include <UsageTracker/UsageJournal.h>

namespace Zantro::App {

void IUpdateManagerObserver::OnVersionChecked(const Core::Version&, const Core::Version&) {}
void IUpdateManagerObserver::OnCheckFailed(const std::string&) {}
void IUpdateManagerObserver::OnUpdateDownloadStarted() {}
void IUpdateManagerObserver::OnUpdateDownloadProgress(int) {}
void IUpdateManagerObserver::OnUpdateDownloaded() {}
void IUpdateManagerObserver::OnUpdateInstallRequested() {}
IUpdateManagerObserver::~IUpdateManagerObserver() = default;

const std::string UpdateManager::SOURCE = "UpdateProbe";

UpdateManager::Initializer::Initializer(QObject* parent) : parent_(parent) {}

void UpdateManager::CheckForUpdates(const Initializer& initializer)
{
    Tracking::UsageJournal::Record(SOURCE, "CheckForUpdates",
                                   {{"kind", std::to_string(initializer.GetCheckKind())},
                                    {"observers", std::to_string(initializer.GetObservers().size())}});
}

} // namespace Zantro::App
