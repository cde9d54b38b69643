#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace Zantro::Varnel {

// Moves one session's temporary files from one temporary folder to another: copies the session
// folder, then removes from the old place only what was copied. A failed copy removes only what
// it created; nothing outside the two session folders is ever touched.
class VARNELUI_EXPORT TempDirMove
{
public:
    enum class Result
    {
        Moved,
        // Nothing happened: the session id is missing or not one the workspace gives out.
        NoSession,
        // Refused before copying: the folders are the same or one lies inside the other.
        SameFolder,
        NotEnoughSpace,
        CopyFailed,
        Cancelled,
    };

    // Bytes kept free on the new volume besides the session's own size.
    static constexpr std::int64_t SPARE_SPACE = 1073741824;

    // last and current: the temporary folders in use and chosen; sessionId: the session's folder
    // name inside them.
    TempDirMove(const QString& last, const QString& current, const std::string& sessionId);

    // Free bytes at a path, -1 when unknown (then the space check is skipped).
    using FreeSpace = std::function<std::int64_t(const QString& path)>;
    void SetFreeSpace(FreeSpace freeSpace);
    // Called after each copied file with the bytes copied so far and in all; false cancels.
    using Progress = std::function<bool(std::int64_t done, std::int64_t total)>;
    void SetProgress(Progress progress);

    Result Run();

private:
    bool CreateParents();
    bool Copy(const QString& from, const QString& to, std::int64_t total);
    void RemoveCreated();
    void RemoveCopiedSources();

    QString oldFolder;
    QString newFolder;
    bool validSession;
    FreeSpace freeSpace;
    Progress progress;
    std::int64_t copiedBytes = 0;
    bool cancelled = false;
    // In creation order; folders before the files inside them.
    QStringList created;
    QStringList copiedSources;
    QStringList copiedSourceFolders;
};

} // namespace Zantro::Varnel
