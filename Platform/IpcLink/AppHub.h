#pragma once

#include <IpcLink/IpcLinkExport.h>

#include <QString>

#include <vector>

namespace Zantro::App::AppHub {

// The maker's applications that can link with each other.
enum AppID : int
{
    SOLVARI = 0,
    ORVANTA = 1,
};

// Every known application, in id order.
IPCLINK_EXPORT std::vector<AppID> GetAllAppIds();

// The lower-case name an application is known by on the link ("solvari", "orvanta"). Both throw
// std::invalid_argument for an id or a name that names no known application.
IPCLINK_EXPORT QString GetConnectID(AppID id);
IPCLINK_EXPORT AppID GetAppIdFromConnectID(const QString& connectId);

} // namespace Zantro::App::AppHub
