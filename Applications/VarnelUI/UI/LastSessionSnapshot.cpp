/*
 * Decides whether the previous run's session can be offered again, and gathers its preview picture
 * and last edited file. Find runs a chain of checks, from the settings over the folder and its
 * lock to the files and the version, and the first that fails ends it with an empty result. A free
 * lock file is deleted even when a later check then fails.
 */
#include "LastSessionSnapshot.h"

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Workspace/SessionLockProbe.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/WorkspacePaths.h>

#include <Interfaces/IWorkspaceController.h>

#include <CoreIface/Exception.h>
#include <CoreIface/IoPath.h>
#include <CoreIface/Logging.h>
#include <CoreIface/Property.h>
#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZantroIO/DataStreams.h>
#include <ZantroIO/PropertySerializer.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <glog/logging.h>

namespace Zantro::Varnel {

namespace {

std::string Quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

// Removes the lock file of a session folder unless a running program holds the flock that the
// session cache takes on it while the session is current; false while it is held.
bool RemoveFreeLock(const QString& lockPath)
{
    // Held across the removal, so no other run takes the session up meanwhile.
    const SessionLockProbe probe(lockPath);
    // A held lock ends the expression before anything is removed. QFile::remove also fails when
    // there is no lock file, which counts as done: only a file that is still there makes the
    // result false.
    return probe.IsFree() && (QFile::remove(lockPath) || !QFileInfo::exists(lockPath));
}

} // namespace

std::optional<LastSessionSnapshot> LastSessionSnapshot::Find()
{
    using PictureUtil::Settings;
    // A missing setting counts as allowed. This is the one refusal that logs nothing.
    if (!ApplicationServices::ProductSettings().GetBool(Settings::SHOW_LAST_SESSION, true))
        return std::nullopt;
    auto& userSettings = ApplicationServices::UserSettings();
    const std::string id =
        userSettings.GetString(Settings::Name(PictureCore::Settings::SESSION, PictureCore::Settings::ID, ""), "");
    VLOG(Core::LOG_LIFECYCLE) << "Check last session id \"" << id << '"';
    if (id.empty()) {
        LOG(WARNING) << "Cannot find preview: last session id is empty";
        return std::nullopt;
    }
    // The id comes from the settings file: only the session form may name a folder.
    if (!IsSessionId(id)) {
        LOG(WARNING) << "Cannot find preview: last session id \"" << id << "\" is not a session id";
        return std::nullopt;
    }

    const QString sessionId = QString::fromStdString(id);
    const QString folder = QString::fromStdString(Workspace::GetSessionsRoot()) + sessionId + QDir::separator();
    if (!QDir(folder).exists()) {
        LOG(WARNING) << "Last session folder not found: " << Quoted(folder);
        return std::nullopt;
    }
    // Comes before the folder's files are looked at: a session that a running program still holds
    // is not offered, however complete it is.
    if (!RemoveFreeLock(folder + IWorkspaceController::LOCK_NAME)) {
        LOG(WARNING) << "Last session storage locked";
        return std::nullopt;
    }
    const QString picture = folder + IWorkspaceController::PREVIEW_NAME;
    if (!QFileInfo::exists(picture)) {
        LOG(WARNING) << "Last session preview not found: " << Quoted(picture);
        return std::nullopt;
    }
    const QString settingsPath = folder + QString::fromStdString(id + PictureCore::Settings::SAVE_PROPERTY_EXTENTION);
    if (!QFileInfo::exists(settingsPath)) {
        LOG(WARNING) << "Last session settings not found: " << Quoted(settingsPath);
        return std::nullopt;
    }

    Core::Property property;
    // A file that cannot be opened or parsed throws; here that becomes a refusal like the others.
    // Only Exception is caught, other types pass on to the caller.
    try {
        Core::PropertySerializer::Deserialize(property, Core::DataInputFile::Create(ioPath(settingsPath.toStdString())),
                                              true);
    } catch (const Exception& error) {
        const std::string description = GetDescription(error);
        LOG(WARNING) << "Cannot read last session settings: "
                     << (description.empty() ? std::string("Unknown exception") : description);
        return std::nullopt;
    }
    const Core::Property* versionEntry = property.GetChild(PictureCore::Settings::VERSION_NUMBER);
    if (!versionEntry) {
        LOG(WARNING) << "Cannot read last session version number";
        return std::nullopt;
    }

    // The part before the first dot is compared as text: 4.2.1 and 4.0 both give 4 and match, 4.2
    // and 5.0 do not. A version without a dot is compared whole.
    const QString version = QString::fromStdString(versionEntry->GetValue());
    const QString applicationVersion = QCoreApplication::applicationVersion();
    // The major versions, the text before the first dot, must agree.
    if (version.section(QLatin1Char('.'), 0, 0) != applicationVersion.section(QLatin1Char('.'), 0, 0)) {
        LOG(WARNING) << "Inconsistent last session and application version numbers: " << version.toStdString() << " vs "
                     << applicationVersion.toStdString();
        return std::nullopt;
    }

    LastSessionSnapshot snapshot;
    snapshot.picture = picture;
    // This path comes from the user settings, not from the session folder. It is empty when none
    // was stored, and whether the file still exists is not checked here.
    snapshot.openedFile = Workspace::IoPathToQString(ioPath(
        userSettings.GetString(Settings::Name(PictureCore::Settings::OPEN, PictureCore::Settings::FILE, ""), "")));
    VLOG(Core::LOG_LIFECYCLE) << "Last session id \"" << id << "\" ok";
    return snapshot;
}

} // namespace Zantro::Varnel
