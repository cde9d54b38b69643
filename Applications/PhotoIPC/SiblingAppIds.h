#pragma once

#include <IpcLink/AppHub.h>

#include <QString>

#include <map>

namespace Zantro::PhotoIPC {

// The lower-case id string of each sibling application, by application id.
const std::map<App::AppHub::AppID, QString>& SIBLING_APP_IDS();

} // namespace Zantro::PhotoIPC
