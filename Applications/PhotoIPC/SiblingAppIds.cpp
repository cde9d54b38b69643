/*
 * Fills the id table from the application hub on the first call and returns that same map from
 * then on.
 */
#include "SiblingAppIds.h"

namespace Zantro::PhotoIPC {

const std::map<App::AppHub::AppID, QString>& SIBLING_APP_IDS()
{
    static const std::map<App::AppHub::AppID, QString> ids = [] {
        std::map<App::AppHub::AppID, QString> table;
        for (App::AppHub::AppID id : App::AppHub::GetAllAppIds())
            table.emplace(id, App::AppHub::GetConnectID(id));
        return table;
    }();
    return ids;
}

} // namespace Zantro::PhotoIPC
