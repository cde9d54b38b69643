#pragma once

#include <VarnelUtil/VarnelUtilExport.h>
#include <VarnelUtil/Workspace/WorkspaceAlert.h>

#include <PictureCore/Settings.h>

#include <CoreIface/IoPath.h>

#include <boost/intrusive_ptr.hpp>

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPixmap;

namespace Zantro::Core {
class IProgressController;
}

namespace Zantro::PictureCore {
class IPictureCore;
class IStatisticsEventHandler;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel {

// Hands out the engine of every image the user opens. Engines of the current file and its
// neighbours in the folder band are kept in a cache keyed by file (the neighbours are loaded
// ahead on a thread of the provider), and every engine works in a session folder of its own.
class VARNELUTIL_EXPORT WorkspaceControllerProvider : public QObject
{
    Q_OBJECT
public:
    // The cached engines are kept at or below this many bytes.
    static constexpr std::uint64_t CACHE_MEMORY_LIMIT = 700000000;
    // User setting: mebibytes each engine's undo history keeps in memory; absent or 0 leaves the
    // engine's own budget (a quarter of the machine's memory, at most 2 GiB).
    static constexpr const char* HISTORY_MEMORY_BUDGET_KEY = "HistoryMemoryBudgetMB";

    class Cache;

    // keepSessions: edited engines and their sessions outlive a switch of file and the program.
    WorkspaceControllerProvider(bool keepSessions, PictureCore::IStatisticsEventHandler* statisticsHandler,
                                bool sendOpenStatistics);
    ~WorkspaceControllerProvider() override;

    // The engine of `path`, cached or new; never null, failures are exceptions. `sessionId`
    // names a saved session to restore; an id not of the form sessions are given is ignored.
    // A large file, a project or a session is read beside the window with the progress display,
    // small pictures on the calling thread. Its Cancel ends a restore with
    // LongOperationCancelled and the session folder as it was, and a file's open, once its decode
    // is over, with LongOperationCancelled and nothing of it kept.
    boost::intrusive_ptr<PictureCore::IPictureCore> GetCore(const ioPath& path, const std::string& sessionId,
                                                            const QPixmap& pixmap, PictureCore::ImageSource source);
    PictureCore::IStatisticsEventHandler* GetStatisticsEventHandler() const;

    // Who shows the notices of opening and saving; empty restores ShowWorkspaceAlert. Controllers
    // take the presenter when they are created.
    void SetAlertPresenter(WorkspaceAlertPresenter presenter);
    const WorkspaceAlertPresenter& GetAlertPresenter() const;

    // The engine cache, for those who inspect it.
    Cache& GetCache();

signals:
    void openFile(const QString& path);

private slots:
    void OnFileListChanged(const std::vector<std::string>& files, int index);
    void OnFileIndexChanged(int index);
    void OnPushWorkspaceController();
    void OnPopWorkspaceController();
    void OnResetWorkspaceControllerCache(const std::string& path);
    void OnCurrentToolsChanged(int toolId);

private:
    using Collector = void (*)(std::vector<std::string>& out, const std::vector<std::string>& files, int index,
                               int count);

    // `progress` (null: none) follows, and may stop, the reading of a restored session.
    boost::intrusive_ptr<PictureCore::IPictureCore>
    GetCoreImpl(const ioPath& path, const std::string& sessionId, const QPixmap& pixmap,
                PictureCore::ImageSource source, const boost::intrusive_ptr<Core::IProgressController>& progress = {});
    boost::intrusive_ptr<PictureCore::IPictureCore>
    CreateCoreImpl(const ioPath& path, std::string sessionId, const QPixmap& pixmap, PictureCore::ImageSource source,
                   bool reuseSession, const boost::intrusive_ptr<Core::IProgressController>& progress);
    bool CheckCachedCore(const boost::intrusive_ptr<const PictureCore::IPictureCore>& engine,
                         const std::string& key) const;
    void SendOpenStatistics(const PictureCore::IPictureCore& engine, const std::string& sessionId) const;
    void MakeQueue(Collector primary, Collector other);
    void UpdateThread();

    struct Impl;
    std::unique_ptr<Impl> d;
};

// The collectors of the wanted list: up to `count` files after (before) `index`, wrapping
// around the list and stopping when they come back to `index`.
VARNELUTIL_EXPORT void CollectNextFiles(std::vector<std::string>& out, const std::vector<std::string>& files, int index,
                                        int count);
VARNELUTIL_EXPORT void CollectPreviousFiles(std::vector<std::string>& out, const std::vector<std::string>& files,
                                            int index, int count);

// Whether `sessionId` has the form the provider gives new sessions ("tmp" and 32 hex digits),
// so that joined to the temporary folder it names a folder inside it.
VARNELUTIL_EXPORT bool IsSessionId(const std::string& sessionId);
// A fresh session id.
VARNELUTIL_EXPORT std::string GenerateSessionName();

} // namespace Zantro::Varnel
