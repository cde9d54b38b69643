/*
 * Finds sessions that did not end normally by means of an INI file with one entry per process: the
 * process id as key, the session id as value. Construction makes the new session id, moves entries
 * of processes no longer running into a list in memory, and then adds its own entry. A normal end
 * removes that entry again. Found entries leave the file at once, so only the tracker that found
 * them can report them.
 */
#include "CrashTracker.h"

#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>

namespace Zantro::App {

namespace {

QString MakeSessionId()
{
    const QDateTime now = QDateTime::currentDateTime();
    std::srand(static_cast<unsigned int>(now.time().msec()));
    // Keeps the number at six digits: 1234567 % 900000 is 334567, plus 100000 gives 434567.
    const int number = std::rand() % 900000 + 100000;
    return now.toString("yyMMdd-HHmmss") + QStringLiteral("-%1").arg(number);
}

QString OwnKey()
{
    return QString::number(QCoreApplication::applicationPid());
}

} // namespace

struct CrashTracker::Impl
{
    explicit Impl(const QString& file) : settings(file, QSettings::IniFormat) {}

    QSettings settings;
    std::string sessionId;
    std::deque<std::string> crashedSessions;
};

CrashTracker::CrashTracker() : CrashTracker(DefaultMarkerFile()) {}

CrashTracker::CrashTracker(const std::string& markerFile) : d(std::make_unique<Impl>(Util::Utf8ToQString(markerFile)))
{
    // The id must exist before StartSession, which writes it to the file.
    d->sessionId = Util::QStringToUtf8(MakeSessionId());
    StartSession();
}

CrashTracker::~CrashTracker()
{
    StopSession();
}

// Needs a live QCoreApplication for the path. baseName cuts at the first dot, so "tool.debug.exe"
// gives "tool.ini".
std::string CrashTracker::DefaultMarkerFile()
{
    const QString separator = QDir::separator();
    const QString product =
        QStringLiteral("%1 %2.%3").arg(SOLVARI_PRODUCT_ID).arg(SOLVARI_VERSION_MAJOR).arg(SOLVARI_VERSION_MINOR);
    return Util::QStringToUtf8(QStandardPaths::writableLocation(QStandardPaths::DataLocation) + separator + "Zantro" +
                               separator + product + separator +
                               QFileInfo(QCoreApplication::applicationFilePath()).baseName() + ".ini");
}

void CrashTracker::StartSession()
{
    QSettings& settings = d->settings;
    const QString executable = QCoreApplication::applicationFilePath();
    // allKeys returns a list of its own, so removing entries inside the loop does not disturb it.
    for (const QString& key : settings.allKeys()) {
        const unsigned long processId = key.toULong();
        if (Util::IsProcessRunning(processId, executable))
            continue;
        d->crashedSessions.push_back(Util::QStringToUtf8(settings.value(key).toString()));
        settings.remove(key);
    }
    settings.setValue(OwnKey(), Util::Utf8ToQString(d->sessionId));
    // Writes the mark out now; one still held in memory would be lost in a crash.
    settings.sync();
}

// May run twice, by an explicit call and from the destructor; the second finds no key to remove.
void CrashTracker::StopSession()
{
    d->settings.remove(OwnKey());
    d->settings.sync();
}

void CrashTracker::ClearHistory()
{
    d->crashedSessions.clear();
    d->settings.clear();
}

bool CrashTracker::HasUnreportedCrash() const
{
    return !d->crashedSessions.empty();
}

std::deque<std::string> CrashTracker::BadSessionsList() const
{
    return d->crashedSessions;
}

std::string CrashTracker::SessionId() const
{
    return d->sessionId;
}

} // namespace Zantro::App
