/*
 * Starts update checks for editions not tied to a store, and tells minor updates from major ones.
 */
#include "UpdateCheck.h"

#include <AppBase/ICustomizationManager.h>
#include <Application/Application.h>
#include <CoreIface/Version.h>
#include <UpdateProbe/UpdateManager.h>

namespace Zantro::Varnel {

void RunUpdateCheck(QObject* parent, UpdateCheckKind kind, App::IUpdateManagerObserver* observer)
{
    const auto customization = App::Application::Instance()->GetCustomizationManager();
    if (customization && customization->GetStoreType() != App::ICustomizationManager::NoStore)
        return;
    // The observer travels as a raw pointer, so the caller keeps it alive.
    App::UpdateManager::Initializer initializer(parent);
    initializer.SetCheckKind(kind);
    if (observer)
        initializer.AddObserver(observer);
    App::UpdateManager::CheckForUpdates(initializer);
}

bool IsMinorUpdate(const Core::Version& installed, const Core::Version& available)
{
    if (installed.Get(0) != available.Get(0))
        return false;
    // The third number counts only when the second is equal: from 2.4.0, 2.3.9 is no update, but
    // 2.4.1 is.
    if (installed.Get(1) != available.Get(1))
        return installed.Get(1) < available.Get(1);
    return installed.Get(2) < available.Get(2);
}

} // namespace Zantro::Varnel
