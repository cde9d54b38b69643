/*
 * Keeps loaded engines by file key and looks after the session folder that belongs to each. Add
 * records an engine, SetCurrent makes its file current and locks its folder, and Shrink evicts
 * others to meet the memory limit. Evictions from Shrink, Reset, SetCurrent and the destructor go
 * through Remove, where keepSessions decides between saving an edited session and deleting its
 * folder. Push and Pop set files aside on a stack without using Remove. The list of saved sessions
 * passes between runs through the user settings: the constructor reads it, and the destructor
 * writes it after the last evictions.
 */
#include "WorkspaceControllerProviderCache.h"

#include "SessionLockProbe.h"
#include "WorkspacePaths.h"

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>

#include <PictureUtilInt/SerializerProperty.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZantroIO/DataStreams.h>
#include <ZantroIO/PropertySerializer.h>

#include <CoreIface/Logging.h>
#include <CoreIface/Property.h>

#include <QDir>
#include <QFileInfo>

#include <glog/logging.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include <sys/file.h>

namespace Zantro::Varnel {

namespace {

// A pause follows each failed attempt, so RemoveSessionFolder waits at least 20 x 50 microseconds,
// or 1 ms, before it gives up.
constexpr int REMOVE_ATTEMPTS = 20;
constexpr auto REMOVE_PAUSE = std::chrono::microseconds(50);

const std::string ROOT_NAME = "cache";
const std::string ITEMS = "items";
const std::string ITEM_NAME = "name";
const std::string ITEM_SID = "sid";

std::string SettingsKey(const std::string& entry)
{
    return PictureUtil::Settings::Name(PictureCore::Settings::SESSION, entry, "");
}

// This is what counts as "edited" here. An engine whose only edit was undone still qualifies,
// because its redo step would be lost with it.
bool CanUndoOrRedo(const PictureCore::IPictureCore& engine)
{
    return engine.CanUndo() || engine.CanRedo();
}

// The time and size of the file the engine read; none when it is gone or the image came from memory.
std::optional<std::pair<QDateTime, qint64>> FileStamp(const PictureCore::IPictureCore& engine)
{
    const QFileInfo file(QString::fromStdString(engine.GetIO().GetFilePath().utf8string()));
    if (!file.exists())
        return std::nullopt;
    return std::make_pair(file.lastModified(), file.size());
}

// A failed pass may have removed part of the folder, and the next one goes on with what is left.
// Giving up is not reported, so callers cannot count on the folder being gone.
void RemoveSessionFolder(const QString& folder)
{
    for (int attempt = 0; attempt < REMOVE_ATTEMPTS; ++attempt) {
        if (QDir(folder).removeRecursively())
            return;
        std::this_thread::sleep_for(REMOVE_PAUSE);
    }
}

} // namespace

WorkspaceControllerProvider::Cache::Cache(bool keep) : keepSessions(keep)
{
    if (!keepSessions)
        return;
    try {
        const std::string text =
            ApplicationServices::UserSettings().GetString(SettingsKey(PictureCore::Settings::ID_LIST), "");
        if (text.empty())
            return;
        Core::Property root;
        Core::PropertySerializer::Deserialize(root, Core::DataInputString::Create(text), true);
        Deserialize(PictureUtil::SerializerProperty::Create(root));
    } catch (...) {
        // A list that cannot be read must not stop the start: the run goes on without saved
        // sessions, and names read before the failure are dropped as well.
        savedSessionFiles.clear();
    }
}

// The order matters: the current session's write is finished first, the clean-up runs while its
// lock is normally still held, so that its folder is passed over, and only then is the lock given
// up. The id can still be read after the release because it comes from sessionIds, not from the
// lock file. Exceptions are caught because one leaving a destructor would end the program.
WorkspaceControllerProvider::Cache::~Cache()
{
    try {
        auto& settings = ApplicationServices::UserSettings();
        if (!currentFile.empty()) {
            {
                std::lock_guard<std::mutex> lock(enginesMutex);
                FinishCurrentSessionWrite();
            }
            CleanupSessionFolders();
            ReleaseCurrentSession();
            settings.SetString(SettingsKey(PictureCore::Settings::ID), GetCurrentSessionId());
        }
        if (keepSessions) {
            {
                std::lock_guard<std::mutex> lock(enginesMutex);
                // Remove erases the entry it is given, so begin() moves on until the map is empty.
                // It also adds edited files to savedSessionFiles, which is why the list is
                // serialized only after this loop.
                while (!engines.empty())
                    Remove(engines.begin(), false);
            }
            Core::Property root(ROOT_NAME);
            // Without saved sessions this adds nothing to the root, and the resulting text still
            // replaces the list of the previous run.
            Serialize(PictureUtil::SerializerProperty::Create(root));
            std::string text;
            Core::PropertySerializer::Serialize(root, Core::DataOutputString::Create(text), true);
            settings.SetString(SettingsKey(PictureCore::Settings::ID_LIST), text);
        }
    } catch (const std::exception& e) {
        LOG(WARNING) << "Cannot finish the engine sessions: " << e.what();
    }
}

// The returned pointer holds its own reference, so the engine stays usable for the caller even if
// another thread evicts it right afterwards.
WorkspaceControllerProvider::Cache::EnginePtr WorkspaceControllerProvider::Cache::Get(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(enginesMutex);
    const auto it = engines.find(key);
    return it == engines.end() ? nullptr : it->second;
}

// The id is stored before the engine, so a thread that finds a newly added engine also finds its
// id. The mutexes are taken one after another, not nested. Adding under a known key replaces the
// old records, and a stamp left from an earlier file is erased if the new engine has none.
void WorkspaceControllerProvider::Cache::Add(const std::string& key, const EnginePtr& engine)
{
    {
        std::lock_guard<std::mutex> lock(sessionIdsMutex);
        sessionIds[key] = engine->GetIO().GetSessionId();
    }
    {
        std::lock_guard<std::mutex> lock(enginesMutex);
        engines[key] = engine;
    }
    // Reads the file system, so it is done before memorySizesMutex is taken; FileChanged does the
    // same.
    const auto stamp = FileStamp(*engine);
    std::lock_guard<std::mutex> lock(memorySizesMutex);
    memorySizes[key] = engine->GetMemorySize();
    if (stamp)
        fileStamps[key] = *stamp;
    else
        fileStamps.erase(key);
}

// Compares the stamp taken in Add with a fresh one: a size of 2048 then and 4096 now means
// changed, as does a different time alone. For a deleted file the fresh stamp is empty, and an
// empty optional differs from any pair, so that counts as changed too. No engine or no recorded
// stamp gives false.
bool WorkspaceControllerProvider::Cache::FileChanged(const std::string& key) const
{
    const EnginePtr engine = Get(key);
    if (!engine)
        return false;
    const auto now = FileStamp(*engine);
    std::lock_guard<std::mutex> lock(memorySizesMutex);
    const auto stamp = fileStamps.find(key);
    return stamp != fileStamps.end() && now != stamp->second;
}

// Lets one engine go in one of two ways. Without keepSessions, or when forced, its id, size and
// stamp are dropped. Otherwise they stay, since Serialize needs the id, and an edited session is
// written first; if that write throws, the engine remains in the map. The iterator is invalid
// after a normal return.
void WorkspaceControllerProvider::Cache::Remove(Engines::iterator entry, bool force)
{
    const std::string key = entry->first;
    VLOG(Core::LOG_LIFECYCLE) << key << " removing from cache";
    if (!keepSessions || force) {
        std::string sessionId;
        {
            std::lock_guard<std::mutex> lock(sessionIdsMutex);
            const auto it = sessionIds.find(key);
            if (it != sessionIds.end()) {
                sessionId = it->second;
                sessionIds.erase(it);
            }
        }
        {
            std::lock_guard<std::mutex> lock(memorySizesMutex);
            memorySizes.erase(key);
            fileStamps.erase(key);
        }
        // Sessions are not kept: the folder of an engine that is not shown goes with it. The
        // current file's folder goes when another file becomes current.
        if (!keepSessions && key != currentFile && IsSessionId(sessionId)) {
            // A session write still running would bring back part of the folder; whether it
            // failed does not matter to a folder that goes.
            try {
                entry->second->GetIO().FlushSession();
            } catch (...) {
            }
            RemoveSessionFolder(QString::fromStdString(Workspace::GetSessionsRoot() + sessionId));
        }
    } else {
        const EnginePtr& engine = entry->second;
        if (CanUndoOrRedo(*engine)) {
            // Written before the cache lets it go: the folder is offered as the last session.
            engine->GetIO().SaveSession();
            engine->GetIO().FlushSession();
            savedSessionFiles.push_back(key);
        }
        std::lock_guard<std::mutex> lock(memorySizesMutex);
        // Measured again because edits may have changed the size since Add. The record outlives
        // the engine, so GetMemory can still answer for an evicted file.
        memorySizes[key] = engine->GetMemorySize();
    }
    engines.erase(entry);
}

// Forced, so edits are not saved even with keepSessions. A key without an engine is ignored.
void WorkspaceControllerProvider::Cache::Reset(const std::string& key)
{
    std::lock_guard<std::mutex> lock(enginesMutex);
    const auto it = engines.find(key);
    if (it != engines.end())
        Remove(it, true);
}

// Works in two passes under one lock: first the engines nobody asked for go, whatever the total
// is, then wanted ones go only while the limit is exceeded. The current file's engine is neither
// evicted nor counted.
std::uint64_t WorkspaceControllerProvider::Cache::Shrink(std::uint64_t extra, const std::vector<std::string>& wanted)
{
    std::lock_guard<std::mutex> lock(enginesMutex);
    // Erasing from a map invalidates only the erased iterator, so it++ steps past the entry before
    // Remove erases it.
    for (auto it = engines.begin(); it != engines.end();) {
        const bool keep =
            it->first == currentFile || std::find(wanted.begin(), wanted.end(), it->first) != wanted.end();
        if (keep)
            ++it;
        else
            Remove(it++, false);
    }
    if (engines.empty())
        return 0;
    std::uint64_t total = extra;
    for (const auto& entry : engines)
        if (entry.first != currentFile)
            total += GetMemory(entry.first);
    // The list runs from most to least wanted. If the limit were 500, with extra 100 and A, B and
    // C at 300, 200 and 150, the total would be 750: C goes (600), then B (400), and A stays. A
    // name listed twice is no longer found the second time.
    for (auto name = wanted.rbegin(); name != wanted.rend() && total > CACHE_MEMORY_LIMIT; ++name) {
        const auto it = engines.find(*name);
        if (it == engines.end() || it->first == currentFile)
            continue;
        // The total was built from recorded sizes, while this is the present one and may be
        // larger; stopping at zero keeps the unsigned subtraction from wrapping.
        const std::uint64_t size = it->second->GetMemorySize();
        total = total > size ? total - size : 0;
        Remove(it, false);
    }
    return total;
}

std::uint64_t WorkspaceControllerProvider::Cache::GetMemory(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(memorySizesMutex);
    const auto it = memorySizes.find(key);
    return it == memorySizes.end() ? 0 : it->second;
}

void WorkspaceControllerProvider::Cache::SetCurrent(const std::string& key)
{
    std::lock_guard<std::mutex> lock(enginesMutex);
    // Cleared even if the key stays the same, so IsPopped holds only from a Pop to the next
    // SetCurrent.
    popped = false;
    if (key == currentFile)
        return;
    if (!currentFile.empty() && std::find(pushedFiles.begin(), pushedFiles.end(), currentFile) == pushedFiles.end()) {
        const std::string sessionId = GetCurrentSessionId();
        if (!sessionId.empty()) {
            FinishCurrentSessionWrite();
            ReleaseCurrentSession();
            if (!keepSessions) {
                // An unedited engine stays, so that going back to its file shows it at once; the
                // loading thread's trim lets it go with its neighbours. An edited one would be
                // rebuilt anyway, and its session is not kept.
                const auto it = engines.find(currentFile);
                const bool reusable = it != engines.end() && !CanUndoOrRedo(*it->second);
                if (!reusable) {
                    // The id was copied above because Remove erases it. Remove also spares the
                    // folder of currentFile, which still names the old file here, so the folder is
                    // deleted separately below.
                    if (it != engines.end())
                        Remove(it, false);
                    if (IsSessionId(sessionId))
                        RemoveSessionFolder(QString::fromStdString(Workspace::GetSessionsRoot() + sessionId));
                }
            }
        }
    }
    currentFile = key;
    if (!key.empty()) {
        // The id is known only after Add or from the saved list. Without one no lock is taken, and
        // a repeated call with the same key returns early, so Add has to come first.
        const std::string sessionId = GetSessionId(key);
        if (!sessionId.empty())
            LockCurrentSession(sessionId);
    }
}

std::string WorkspaceControllerProvider::Cache::GetCurrentFile() const
{
    std::lock_guard<std::mutex> lock(enginesMutex);
    return currentFile;
}

// Creates the folder if needed, since opening a file does not create its directories. The lock is
// requested without blocking, because SetCurrent calls this with enginesMutex held.
void WorkspaceControllerProvider::Cache::LockCurrentSession(const std::string& sessionId)
{
    // Only folders of the session-id form are made or later removed inside the temporary folder.
    if (!IsSessionId(sessionId))
        return;
    const QString path = LockFilePath(sessionId);
    QFileInfo(path).dir().mkpath(".");
    lockFile.setFileName(path);
    if (!lockFile.open(QIODevice::WriteOnly))
        return;
    // Held while the session is current; another program's clean-up then leaves the folder alone.
    if (::flock(lockFile.handle(), LOCK_EX | LOCK_NB) != 0)
        LOG(WARNING) << "The session " << sessionId << " is in use by another program";
}

void WorkspaceControllerProvider::Cache::FinishCurrentSessionWrite()
{
    const auto it = engines.find(currentFile);
    if (it == engines.end())
        return;
    // The writer logged a failure; the folder is released or removed all the same.
    try {
        it->second->GetIO().FlushSession();
    } catch (...) {
    }
}

// May be called when nothing is locked, as happens in the destructor if the clean-up has already
// released the session; then only the file name is cleared.
void WorkspaceControllerProvider::Cache::ReleaseCurrentSession()
{
    // Only a lock file this program holds is removed; closing it ends the flock.
    if (lockFile.isOpen())
        lockFile.remove();
    lockFile.setFileName(QString());
}

std::string WorkspaceControllerProvider::Cache::GetSessionId(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(sessionIdsMutex);
    const auto it = sessionIds.find(key);
    return it == sessionIds.end() ? std::string() : it->second;
}

// Does not take enginesMutex, because SetCurrent calls it with that mutex held and a std::mutex
// cannot be locked twice by the same thread.
std::string WorkspaceControllerProvider::Cache::GetCurrentSessionId() const
{
    return GetSessionId(currentFile);
}

// The id is appended directly to the root, so GetSessionsRoot has to end with a separator; the
// folder removals rely on this too.
QString WorkspaceControllerProvider::Cache::LockFilePath(const std::string& sessionId)
{
    return QString::fromStdString(Workspace::GetSessionsRoot() + sessionId) + QDir::separator() +
           IWorkspaceController::LOCK_NAME;
}

// Erases the engine directly instead of calling Remove, so the session id, size and folder survive
// for the file's return. If saving throws, nothing has been pushed and the file is still current.
void WorkspaceControllerProvider::Cache::Push()
{
    std::lock_guard<std::mutex> lock(enginesMutex);
    const auto it = engines.find(currentFile);
    if (it != engines.end()) {
        // Written before the session's lock is released below.
        it->second->GetIO().SaveSession();
        it->second->GetIO().FlushSession();
        engines.erase(it);
    }
    pushedFiles.push_back(currentFile);
    currentFile.clear();
    ReleaseCurrentSession();
}

// Takes the file set aside last: after pushing A and then B, the first Pop gives B. Only the key
// comes back; loading the engine and calling SetCurrent are left to the caller.
std::string WorkspaceControllerProvider::Cache::Pop()
{
    std::lock_guard<std::mutex> lock(enginesMutex);
    if (pushedFiles.empty())
        return {};
    std::string key = pushedFiles.back();
    pushedFiles.pop_back();
    popped = true;
    return key;
}

bool WorkspaceControllerProvider::Cache::IsPopped() const
{
    std::lock_guard<std::mutex> lock(enginesMutex);
    return popped;
}

void WorkspaceControllerProvider::Cache::CleanupSessionFolders()
{
    // When the last session is not to be offered, giving up the lock first makes the current
    // folder count as unused, so the loop below can remove it too.
    if (!ApplicationServices::ProductSettings().GetBool(PictureUtil::Settings::SHOW_LAST_SESSION, true))
        ReleaseCurrentSession();
    const QString root = QString::fromStdString(Workspace::GetSessionsRoot());
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& folder : folders) {
        const std::string sessionId = folder.toStdString();
        // Only session folders are ours to remove; anything else in the folder is left alone.
        if (!IsSessionId(sessionId))
            continue;
        // Saved sessions have no lock between runs, so this list is what protects their folders
        // here.
        const bool saved = std::any_of(savedSessionFiles.begin(), savedSessionFiles.end(),
                                       [&](const std::string& name) { return GetSessionId(name) == sessionId; });
        if (saved)
            continue;
        const QString lockPath = LockFilePath(sessionId);
        // The lock is held across the removal, so nobody takes the folder up meanwhile.
        const SessionLockProbe probe(lockPath);
        if (!probe.IsFree())
            continue;
        QFile::remove(lockPath);
        RemoveSessionFolder(root + folder);
    }
}

void WorkspaceControllerProvider::Cache::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    if (savedSessionFiles.empty())
        return;
    // Remove lists a file again at each eviction with edits, and std::unique drops only
    // neighbouring duplicates, hence the sort: b, a, b becomes a, b.
    std::sort(savedSessionFiles.begin(), savedSessionFiles.end());
    savedSessionFiles.erase(std::unique(savedSessionFiles.begin(), savedSessionFiles.end()), savedSessionFiles.end());
    const auto items = node->CreateCollection(ITEMS);
    for (const std::string& name : savedSessionFiles) {
        // Reset erases a file's id but leaves its name in the list, so a name without an id is
        // skipped.
        const std::string sessionId = GetSessionId(name);
        if (sessionId.empty())
            continue;
        const auto item = items->AddItem();
        item->SetString(ITEM_NAME, name);
        item->SetString(ITEM_SID, sessionId);
    }
}

void WorkspaceControllerProvider::Cache::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    const QString root = QString::fromStdString(Workspace::GetSessionsRoot());
    const auto items = node->GetCollection(ITEMS);
    if (!items)
        return;
    for (std::size_t i = 0; i < items->GetCount(); ++i) {
        const auto item = items->GetItem(i);
        const std::string sessionId = item->GetString(ITEM_SID, "");
        // An id from the settings names a folder only in the form sessions are given.
        if (!IsSessionId(sessionId) || !QFileInfo(root + QString::fromStdString(sessionId)).isDir())
            continue;
        const std::string name = item->GetString(ITEM_NAME, "");
        // Entries whose folder is gone were skipped above and so drop out of the list. If a name
        // occurs twice, emplace keeps the first id, and Serialize later merges the repeated names.
        savedSessionFiles.push_back(name);
        std::lock_guard<std::mutex> lock(sessionIdsMutex);
        sessionIds.emplace(name, sessionId);
    }
}

} // namespace Zantro::Varnel
