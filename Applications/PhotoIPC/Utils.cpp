/*
 * Searches the install roots for folders that hold a sibling's executable and describes each find
 * by product id and path. The call operator answers from a process-wide cache and runs Search on a
 * miss; Search looks up the executable's name and lets ScanFolder add the finds of each root to
 * one shared map.
 */
#include "Utils.h"

#include "SiblingAppIds.h"

#include <AppBase/ICustomizationManager.h>
#include <CoreIface/Logging.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegExp>
#include <QTextStream>

#include <glog/logging.h>

#include <map>
#include <mutex>

namespace Zantro::PhotoIPC {
namespace {

using App::AppHub::AppID;
using App::AppHub::AppInfo;
using Installations = std::map<QString, AppInfo>; // by product-application id; the first one wins

// Whitespace goes first, then capitals, then a leading organisation id: with the organisation
// "acme", "Acme Photo " becomes "acmephoto" and then "photo".
QString Normalise(QString text, const QString& organisationId)
{
    text.remove(QRegExp(QStringLiteral("\\s")));
    text = text.toLower();
    if (!organisationId.isEmpty() && text.startsWith(organisationId, Qt::CaseInsensitive))
        text.remove(0, organisationId.size());
    return text;
}

// Executables here carry no version resource; the package information or the folder name says it.
void ScanFolder(const QString& root, const QString& applicationName, const QString& organisationId,
                Installations& found)
{
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot);
    while (folders.hasNext()) {
        const QString folder = folders.next();
        const QFileInfo executable(folder + QLatin1Char('/') + applicationName);
        if (!executable.isFile() || !executable.isExecutable())
            continue;

        Core::Version version{1, 0, 0, 0};
        QString productName;
        QFile packageInfo(folder + QStringLiteral("/pkginfo"));
        if (packageInfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // The first line must match from end to end: "Orvanta 3.1.7" gives the product
            // "Orvanta " and the version 3.1.7.-1. A line that does not match leaves productName
            // empty, and the folder name decides.
            QRegExp pattern(QStringLiteral("^([\\D]+)(\\d+).(\\d+).(\\d+)$"), Qt::CaseInsensitive);
            if (pattern.exactMatch(QTextStream(&packageInfo).readLine())) {
                productName = pattern.cap(1);
                version = Core::Version{pattern.cap(2).toInt(), pattern.cap(3).toInt(), pattern.cap(4).toInt(), -1};
            }
        }
        if (productName.isEmpty()) {
            const QString folderName = QDir(folder).dirName();
            // "Orvanta 3" splits into "Orvanta " and 3, hence 3.0.0.0. "Orvanta 3 beta" has text
            // after the digits, so the whole name becomes the product.
            QRegExp pattern(QStringLiteral("^([\\D]+)(\\d+)$"), Qt::CaseInsensitive);
            if (pattern.exactMatch(folderName)) {
                productName = pattern.cap(1);
                version = Core::Version{pattern.cap(2).toInt(), 0, 0, 0};
            } else {
                productName = folderName;
            }
        }
        const App::ProductAppID id(organisationId, Normalise(productName, organisationId), version, applicationName);
        // emplace leaves an existing entry alone, so for equal ids an earlier root beats a later
        // one.
        found.emplace(id.GetProductAppID(), AppInfo{id, ioPath(folder.toStdString())});
    }
}

std::vector<AppInfo> Search(AppID id, const QStringList& roots, const QString& organisationId)
{
    const auto name = SIBLING_APP_IDS().find(id);
    if (name == SIBLING_APP_IDS().end())
        return {};
    Installations found;
    for (const QString& root : roots)
        ScanFolder(root, name->second, organisationId, found);

    // The list follows the text order of the ids, not the order in which the folders were read.
    std::vector<AppInfo> result;
    for (auto& [key, info] : found)
        result.push_back(std::move(info));
    VLOG(Core::LOG_LIFECYCLE) << "Found IPC: " << result.size();
    for (const AppInfo& info : result)
        VLOG(Core::LOG_LIFECYCLE) << info.id.GetProductAppID().toStdString() << " (" << info.path.utf8string() << ")";
    return result;
}

} // namespace

QStringList GetListAppInfoFunction::DefaultInstallRoots()
{
    return {QStringLiteral("/opt")};
}

GetListAppInfoFunction::GetListAppInfoFunction(QStringList installRoots) : installRoots_(std::move(installRoots)) {}

std::vector<AppInfo>
GetListAppInfoFunction::operator()(AppID id, const std::shared_ptr<App::ICustomizationManager>& customization)
{
    // One search per application and set of roots for the life of the process.
    static std::mutex mutex;
    static std::map<std::pair<AppID, QStringList>, std::vector<AppInfo>> cache;
    // Held during the search too, so a concurrent caller waits for the result instead of scanning
    // again.
    std::lock_guard<std::mutex> lock(mutex);
    const auto key = std::make_pair(id, installRoots_);
    auto cached = cache.find(key);
    if (cached == cache.end()) {
        const QString organisationId =
            customization ? QString::fromStdString(customization->GetOrganizationId()) : QString();
        cached = cache.emplace(key, Search(id, installRoots_, organisationId)).first;
    }
    return cached->second;
}

} // namespace Zantro::PhotoIPC
