#pragma once

#include <IpcLink/GetListAppInfoFunction.h>

#include <QStringList>

namespace Zantro::PhotoIPC {

// Finds the installations of a sibling application: every folder directly inside the install
// roots that holds the application's executable. Each application's result is kept for the rest
// of the process.
class GetListAppInfoFunction : public App::AppHub::GetListAppInfoFunction
{
public:
    // Where the maker's applications are installed on this system.
    static QStringList DefaultInstallRoots();

    explicit GetListAppInfoFunction(QStringList installRoots = DefaultInstallRoots());

    std::vector<App::AppHub::AppInfo>
    operator()(App::AppHub::AppID id, const std::shared_ptr<App::ICustomizationManager>& customization) override;

private:
    QStringList installRoots_;
};

} // namespace Zantro::PhotoIPC
