/*
 * Translates between application ids and their link names through one constant table, searched in
 * order by both directions.
 */
#include "AppHub.h"

#include <stdexcept>

namespace Zantro::App::AppHub {
namespace {

struct Entry
{
    AppID id;
    const char* name;
};

// A new application needs its row here, placed in id order, because the list of ids follows the
// rows.
constexpr Entry NAMES[] = {{SOLVARI, "solvari"}, {ORVANTA, "orvanta"}};

} // namespace

std::vector<AppID> GetAllAppIds()
{
    std::vector<AppID> ids;
    for (const Entry& entry : NAMES)
        ids.push_back(entry.id);
    return ids;
}

QString GetConnectID(AppID id)
{
    for (const Entry& entry : NAMES) {
        if (entry.id == id)
            return QString::fromLatin1(entry.name);
    }
    // Reached by an integer cast to AppID that has no row.
    throw std::invalid_argument("unknown application id " + std::to_string(static_cast<int>(id)));
}

AppID GetAppIdFromConnectID(const QString& connectId)
{
    for (const Entry& entry : NAMES) {
        // The comparison is case-sensitive: "Solvari" is unknown.
        if (connectId == QLatin1String(entry.name))
            return entry.id;
    }
    throw std::invalid_argument("unknown application connect id \"" + connectId.toStdString() + "\"");
}

} // namespace Zantro::App::AppHub
