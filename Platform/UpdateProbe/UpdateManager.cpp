/*
 * Answers an update check without asking any server: the check goes into the journal first, then
 * the observers hear, one after another and before the call returns, that it failed. The
 * observer's operations have empty bodies here, so an observer overrides only what it cares about.
 */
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
const std::string UpdateManager::NO_SERVER = "No update server is configured";

UpdateManager::Initializer::Initializer(QObject* parent) : parent_(parent) {}

void UpdateManager::CheckForUpdates(const Initializer& initializer)
{
    // Both values are written as text: an automatic check with one observer gives kind "1" and
    // observers "1". Null observers are counted here, though the loop below skips them.
    Tracking::UsageJournal::Record(SOURCE, "CheckForUpdates",
                                   {{"kind", std::to_string(initializer.GetCheckKind())},
                                    {"observers", std::to_string(initializer.GetObservers().size())}});
    // Said, not kept silent: a user who asked must learn that nothing was checked.
    for (IUpdateManagerObserver* observer : initializer.GetObservers())
        if (observer)
            observer->OnCheckFailed(NO_SERVER);
}

} // namespace Zantro::App
