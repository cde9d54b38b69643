#pragma once

#include "WorkspaceControllerProvider.h"

#include <PictureUtilInt/ISerializable.h>

#include <QDateTime>
#include <QFile>

#include <map>
#include <mutex>

namespace Zantro::Varnel {

// The engines by file key, their session ids and memory sizes, the lock of the current file's
// session folder, the stack of files set aside and the sessions kept for a later run.
//
// Lock order: a file's own lock (the provider's), then enginesMutex, then sessionIdsMutex or
// memorySizesMutex.
class VARNELUTIL_EXPORT WorkspaceControllerProvider::Cache : public PictureUtil::ISerializable
{
public:
    using EnginePtr = boost::intrusive_ptr<PictureCore::IPictureCore>;
    using Engines = std::map<std::string, EnginePtr>;

    // With keepSessions the list of sessions saved by the last run is read back.
    explicit Cache(bool keepSessions);
    // Removes unused session folders, remembers the current session id and, with keepSessions,
    // saves the sessions of edited engines for the next run.
    ~Cache() override;

    EnginePtr Get(const std::string& key) const;
    void Add(const std::string& key, const EnginePtr& engine);
    // Drops the file's engine with its session id and memory size.
    void Reset(const std::string& key);
    // Evicts engines neither current nor wanted, then wanted ones from the list's end while the
    // total (extra plus the recorded sizes of the others) is over the limit. Returns the total.
    std::uint64_t Shrink(std::uint64_t extra, const std::vector<std::string>& wanted);
    std::uint64_t GetMemory(const std::string& key) const;
    // Whether the file the engine under key read has been written since (or is gone); false
    // for an engine of an image from memory.
    bool FileChanged(const std::string& key) const;
    // Makes `key` the current file: releases the old session folder, locks the new one.
    void SetCurrent(const std::string& key);
    std::string GetCurrentFile() const;
    void SetCurrentToolId(int toolId) { currentToolId = toolId; }
    int GetCurrentToolId() const { return currentToolId; }

    std::string GetSessionId(const std::string& key) const;
    std::string GetCurrentSessionId() const;
    static QString LockFilePath(const std::string& sessionId);

    // Sets the current file aside (its session saved, its engine dropped); Pop brings the last
    // one back and returns its key (empty when the stack is empty).
    void Push();
    std::string Pop();
    bool IsPopped() const;

    // Deletes the session folders in the temporary folder that no running program holds and
    // that are not kept for a later run.
    void CleanupSessionFolders();

    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

private:
    // With enginesMutex held.
    void Remove(Engines::iterator entry, bool force);
    void LockCurrentSession(const std::string& sessionId);
    // Waits for the current engine's session write (enginesMutex held), so that none runs into
    // its folder once the lock is released or the folder removed.
    void FinishCurrentSessionWrite();
    void ReleaseCurrentSession();

    const bool keepSessions;
    Engines engines;
    mutable std::mutex enginesMutex;
    std::map<std::string, std::string> sessionIds;
    mutable std::mutex sessionIdsMutex;
    std::string currentFile;
    std::map<std::string, std::uint64_t> memorySizes;
    // The time and size of each engine's file when the engine was added; with memorySizes.
    std::map<std::string, std::pair<QDateTime, qint64>> fileStamps;
    mutable std::mutex memorySizesMutex;
    mutable std::vector<std::string> savedSessionFiles;
    QFile lockFile;
    std::vector<std::string> pushedFiles;
    bool popped = false;
    int currentToolId = -1;
};

} // namespace Zantro::Varnel
