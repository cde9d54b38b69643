/*
 * Keeps one set of services for the whole process behind static accessors, created empty on first
 * use and replaced as a whole by Set.
 */
#include "WorkspaceServices.h"

#include <VarnelUtil/Utils/ApplicationServices.h>

namespace Zantro::Varnel {

namespace {
WorkspaceServices& Instance()
{
    static WorkspaceServices services;
    return services;
}
} // namespace

void WorkspaceServices::Set(const WorkspaceServices& services)
{
    Instance() = services;
}

const WorkspaceServices& WorkspaceServices::Get()
{
    return Instance();
}

App::ISettingsManager& WorkspaceServices::ProductSettings()
{
    return Instance().productSettings ? *Instance().productSettings : ApplicationServices::UserSettings();
}

QWidget* WorkspaceServices::MainWindow()
{
    // Calling an empty std::function would throw, so it is tested first.
    return Instance().mainWindow ? Instance().mainWindow() : nullptr;
}

} // namespace Zantro::Varnel
