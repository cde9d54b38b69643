/*
 * Finds or builds the editing engine for an image and builds engines for neighbouring files ahead
 * of need. An open request enters at GetCore, which asks GetCoreImpl for a cached engine and falls
 * back to CreateCoreImpl. File list and index changes become a short wanted list in the load
 * queue, and the loader thread takes it and calls the same GetCoreImpl. The two threads share the
 * cache, the queue, the per-file locks and the size of the current engine. The constructor fills
 * this state before it starts the thread, and the destructor joins the thread before freeing it.
 */
#include "WorkspaceControllerProvider.h"

#include "IObjectsConnectorID.h"
#include "WorkspaceControllerProviderCache.h"
#include "WorkspacePaths.h"

#include <VarnelUtil/UI/ProgressBar/ProgressBar.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/PathUtils.h>

#include <AppBase/ICustomizationManager.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <FormatHelper/FormatHelper.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZantroIO/DataStreams.h>

#include <CoreIface/Exception.h>
#include <CoreIface/IProgressController.h>
#include <CoreIface/Logging.h>
#include <CoreIface/MemoryException.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QScopeGuard>

#include <boost/exception/diagnostic_information.hpp>

#include <glog/logging.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace Zantro::Varnel {

using PictureCore::IPictureCore;
using PictureCore::IStatisticsEventHandler;

namespace {

// The wanted files the loading thread has not taken yet.
class LoadQueue
{
public:
    // Replaces a list the thread has not taken yet.
    void Set(std::vector<std::string> list)
    {
        std::lock_guard<std::mutex> lock(mutex);
        pending.swap(list);
    }
    // The loader asks this between two files, to drop the rest of its list once a newer one has
    // arrived.
    bool IsEmpty()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return pending.empty();
    }

    // Sleeping, waking and stopping all happen under this one mutex, so no wake-up is lost.
    std::mutex mutex;
    std::vector<std::string> pending;
};

// One lock per file key, so one file's engine is never built twice at once.
class FileLockTable
{
public:
    // The reference outlives the table's own lock: entries are never removed, and each mutex has
    // its own heap allocation, so it does not move when the vector grows. The table is locked only
    // for the search, so a long build of one file does not hold up lookups for others.
    std::mutex& Get(const std::string& key)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto& entry : locks)
            if (entry.first == key)
                return *entry.second;
        locks.emplace_back(key, std::make_shared<std::mutex>());
        return *locks.back().second;
    }

private:
    std::mutex mutex;
    std::vector<std::pair<std::string, std::shared_ptr<std::mutex>>> locks;
};

// Lock table and cache lookups must spell a file the same way, so paths go through this conversion
// before they are compared.
std::string KeyOf(const ioPath& path)
{
    return GetPlatformFileName(path.utf8string());
}

std::string DescriptionOf(const boost::exception& e)
{
    const std::string description = GetDescription(e);
    return description.empty() ? boost::diagnostic_information(e) : description;
}

// A picture this large takes the window's thread longer to decode than a frame lasts.
constexpr qint64 LONG_DECODE_PIXELS = 4000000;

// Small pictures decode in a blink, where the window's events running meanwhile would only bring
// their order forward; a project, or a file whose size its header does not give, may be long.
bool LongToDecode(const ioPath& path)
{
    // The size is asked for without decoding the picture. 2000 x 2000 gives exactly 4000000 and
    // still counts as small, while 2001 x 2000 counts as long. Widening before the multiplication
    // keeps large sides from overflowing int.
    const QSize size = QImageReader(QString::fromStdString(path.utf8string())).size();
    return !size.isValid() || qint64(size.width()) * size.height() > LONG_DECODE_PIXELS;
}

// Rounds up to a multiple of 500, as the statistics report image sizes.
std::uint32_t RoundUp500(std::uint32_t value)
{
    // 1 and 500 give 500, 501 gives 1000, and 0 stays 0.
    return (value + 499) / 500 * 500;
}

} // namespace

// State of the provider. The loader thread reads part of it, so a new field needs either a value
// fixed before the thread starts, an atomic, or a lock.
struct WorkspaceControllerProvider::Impl
{
    bool keepSessions = false;
    // Not owned, and may be null. It is also passed to the engines that are created.
    IStatisticsEventHandler* statisticsHandler = nullptr;
    bool sendOpenStatistics = false;
    // Used by the slots only. The loader gets its file names through the queue and never touches
    // this list or the index.
    std::vector<std::string> fileList;
    // May lie outside the list, because the slots store an index before they check it.
    int fileIndex = 0;
    // Waited on together with the mutex of the load queue.
    std::condition_variable wakeUp;
    std::promise<int> threadStarted;
    std::unique_ptr<Cache> cache;
    std::unique_ptr<LoadQueue> loadQueue;
    std::unique_ptr<FileLockTable> fileLocks;
    // False from the start when the cache setting is off, in which case the loader ends at once.
    // Otherwise it turns false in the destructor.
    std::atomic<bool> running{false};
    std::thread loaderThread;
    // Written by GetCore and read by the loader, which passes it to the cache when it makes room
    // for neighbours.
    std::atomic<std::uint64_t> currentEngineMemory{0};
    // Made on the GUI thread: the loading thread never constructs a pixmap.
    const QPixmap noPixmap;
    WorkspaceAlertPresenter alert = &ShowWorkspaceAlert;
    // Read once: the loading thread never reads settings.
    std::uint64_t historyMemoryBudget = 0;
};

bool IsSessionId(const std::string& sessionId)
{
    // Compiled on the first call and kept. Only lower-case hex digits match, so an id with
    // upper-case digits is refused.
    static const QRegularExpression form(QStringLiteral("^tmp[0-9a-f]{32}$"));
    return form.match(QString::fromStdString(sessionId)).hasMatch();
}

std::string GenerateSessionName()
{
    // baseName drops the folder and everything from the first dot on, which leaves the bare id.
    return QFileInfo(QString::fromStdString(Core::GenerateTempFileName())).baseName().toStdString();
}

WorkspaceControllerProvider::WorkspaceControllerProvider(bool keepSessions, IStatisticsEventHandler* statisticsHandler,
                                                         bool sendOpenStatistics)
    : QObject(nullptr), d(std::make_unique<Impl>())
{
    d->keepSessions = keepSessions;
    d->statisticsHandler = statisticsHandler;
    d->sendOpenStatistics = sendOpenStatistics;
    d->cache = std::make_unique<Cache>(keepSessions);
    d->loadQueue = std::make_unique<LoadQueue>();
    d->fileLocks = std::make_unique<FileLockTable>();
    // Has to be set before the thread starts, because the loader tests it first.
    d->running = ApplicationServices::UserSettings().GetBool("CoreCacheEnabled", true);
    const int budgetMiB = ApplicationServices::UserSettings().GetInt(HISTORY_MEMORY_BUDGET_KEY, 0);
    // The cast comes before the shift because 2048 << 20 no longer fits an int. A setting of 512
    // becomes 536870912 bytes.
    if (budgetMiB > 0)
        d->historyMemoryBudget = std::uint64_t(budgetMiB) << 20;
    else if (budgetMiB < 0)
        LOG(WARNING) << HISTORY_MEMORY_BUDGET_KEY << " of " << budgetMiB << " ignored: the engine's budget applies";
    std::future<int> started = d->threadStarted.get_future();
    d->loaderThread = std::thread([this]() { UpdateThread(); });

    using Util::ObjectsConnector;
    // Connected only now because the slots use the cache and the queue. The provider sends
    // openFile and receives the rest: list and index changes, push and pop, cache resets and tool
    // changes.
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::OPEN_FILE, this,
                                      &WorkspaceControllerProvider::openFile, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::FILE_LIST_CHANGED, this,
                                       &WorkspaceControllerProvider::OnFileListChanged, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::FILE_INDEX_CHANGED, this,
                                       &WorkspaceControllerProvider::OnFileIndexChanged, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::PUSH_WORKSPACECONTROLLER, this,
                                       &WorkspaceControllerProvider::OnPushWorkspaceController, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::POP_WORKSPACECONTROLLER, this,
                                       &WorkspaceControllerProvider::OnPopWorkspaceController, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::RESET_WORKSPACECONTROLLER_CACHE, this,
                                       &WorkspaceControllerProvider::OnResetWorkspaceControllerCache, false);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::ACTIVATE_TOOL_WIDGET, this,
                                       &WorkspaceControllerProvider::OnCurrentToolsChanged, false);
    if (d->running)
        LOG(INFO) << "Core cache enabled";
    else
        LOG(WARNING) << "Core cache disabled";
    // Returns once UpdateThread has set the promise, so the constructor does not finish before the
    // thread is running.
    started.wait();
}

WorkspaceControllerProvider::~WorkspaceControllerProvider()
{
    {
        // The flag changes under the queue's mutex. Otherwise the loader could test it, find it
        // still true and fall asleep just after the notification, and the join would wait forever.
        std::lock_guard<std::mutex> lock(d->loadQueue->mutex);
        d->running.exchange(false);
    }
    d->wakeUp.notify_one();
    // Waits for a load that is under way. A std::thread destroyed while still joinable would end
    // the program.
    if (d->loaderThread.joinable())
        d->loaderThread.join();
    // These go only after the join, since the loader uses all three until it returns.
    d->fileLocks.reset();
    d->loadQueue.reset();
    d->cache.reset();
}

boost::intrusive_ptr<IPictureCore> WorkspaceControllerProvider::GetCore(const ioPath& path,
                                                                        const std::string& sessionId,
                                                                        const QPixmap& pixmap,
                                                                        PictureCore::ImageSource source)
{
    boost::intrusive_ptr<IPictureCore> engine;
    // Builds the engine, with one second try after a memory shortage. Other exceptions, and a
    // failure of the second try, go to the caller.
    const auto build = [&](const boost::intrusive_ptr<Core::IProgressController>& progress) {
        try {
            engine = GetCoreImpl(path, sessionId, pixmap, source, progress);
        } catch (const Core::MemoryException& e) {
            LOG(WARNING) << DescriptionOf(e);
            VLOG(Core::LOG_LIFECYCLE) << "Trying to cleanup the cache and load again";
            // The shrink is asked for with nothing wanted, so the second try finds as much memory
            // as the cache gives up.
            d->cache->Shrink(0, {});
            engine = GetCoreImpl(path, sessionId, pixmap, source, progress);
        }
    };
    // Decoding a camera photo, a project or a session's kept states takes up to seconds: the
    // window goes on meanwhile. A pixmap is read on the GUI thread only.
    const bool withWindows = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    // A session id counts as long without a look at the file. Without a QApplication there is no
    // window to keep alive, so the engine is built directly and without progress.
    if (pixmap.isNull() && withWindows && (!sessionId.empty() || LongToDecode(path))) {
        // Deleted from the event loop: the accessibility bridge may still have events queued for it.
        auto* display = new ProgressBar(QApplication::activeWindow());
        // The guard also runs when the operation or the cancel below throws.
        const auto release = qScopeGuard([display] { display->deleteLater(); });
        const boost::intrusive_ptr<Core::IProgressController> progress = display->GetProgressController();
        // A file's decode is not stopped half-way: a cancel that came during it drops what it
        // read. Asked before the display closes, which forgets the cancel. A restore's engine
        // stays, as it holds the session's edits.
        bool dropped = false;
        RunLongOperation(progress, [&] {
            build(progress);
            dropped = sessionId.empty() && progress->CheckForStop();
        });
        if (dropped) {
            // A cached engine that holds edits may have been returned here, and cancelling must
            // not lose them. Only an engine with nothing to undo or redo leaves the cache, under
            // the key CreateCoreImpl filed it with.
            if (!engine->CanUndo() && !engine->CanRedo())
                d->cache->Reset(GetPlatformFileName(engine->GetIO().GetSaveSettings(true).GetFileName()));
            throw LongOperationCancelled();
        }
    } else {
        build(nullptr);
    }
    // These notices depend on the engine alone, so they appear again when a cached engine is
    // handed out. They come after the build because the presenter belongs on the caller's thread,
    // not inside the long operation.
    if (engine->GetIO().IsReduced())
        d->alert({tr("Attention"), tr("Due to memory limitation image was resized for processing"), QMessageBox::Ok,
                  QString()});
    if (engine->GetIO().GetInputCodec().IsDamaged())
        d->alert({tr("Attention"), tr("The file is damaged; part of the image could not be read."), QMessageBox::Ok,
                  QString()});
    d->cache->SetCurrent(GetPlatformFileName(engine->GetIO().GetSaveSettings(true).GetFileName()));
    // Lets the loader take the open picture into account before it adds neighbours.
    d->currentEngineMemory = engine->GetMemorySize();
    // An engine with tool id -1 takes the one OnCurrentToolsChanged last stored in the cache. Any
    // other id stays.
    if (engine->GetToolId() == -1)
        engine->SetToolId(d->cache->GetCurrentToolId());
    // With no file at the requested path, for instance when a session is restored after its
    // picture was deleted, saving still has to aim at that path.
    if (!path.exists())
        engine->GetIO().SetSaveFileName(path.utf8string());
    if (d->sendOpenStatistics) {
        try {
            SendOpenStatistics(*engine, sessionId);
        } catch (...) {
            // Statistics never stop a picture from opening.
            LOG(WARNING) << "Open statistics not sent: " << boost::current_exception_diagnostic_information();
        }
    }
    return engine;
}

IStatisticsEventHandler* WorkspaceControllerProvider::GetStatisticsEventHandler() const
{
    return d->statisticsHandler;
}

void WorkspaceControllerProvider::SetAlertPresenter(WorkspaceAlertPresenter presenter)
{
    d->alert = presenter ? std::move(presenter) : WorkspaceAlertPresenter(&ShowWorkspaceAlert);
}

const WorkspaceAlertPresenter& WorkspaceControllerProvider::GetAlertPresenter() const
{
    return d->alert;
}

WorkspaceControllerProvider::Cache& WorkspaceControllerProvider::GetCache()
{
    return *d->cache;
}

boost::intrusive_ptr<IPictureCore>
WorkspaceControllerProvider::GetCoreImpl(const ioPath& path, const std::string& sessionId, const QPixmap& pixmap,
                                         PictureCore::ImageSource source,
                                         const boost::intrusive_ptr<Core::IProgressController>& progress)
{
    const std::string key = KeyOf(path);
    // Held through the whole build. If the loader is already building this file, an open waits
    // here and then finds the finished engine in the cache instead of building a second one. An
    // exception releases the lock, so GetCore can try again.
    std::lock_guard<std::mutex> fileLock(d->fileLocks->Get(key));
    boost::intrusive_ptr<IPictureCore> engine = d->cache->Get(key);
    const bool found = static_cast<bool>(engine);
    // Doubles as the log text and as the sign that an engine has to be built; it is cleared when
    // the cached one is accepted.
    std::string suffix = " would be created";
    if (found) {
        VLOG(Core::LOG_LIFECYCLE) << key << " already cached";
        if (CheckCachedCore(engine, key)) {
            suffix.clear();
        } else {
            engine.reset();
            suffix = " would be recreated";
        }
    }
    if (!suffix.empty())
        VLOG(Core::LOG_LIFECYCLE) << key << suffix;
    // `!found` decides whether the session known to the cache may be continued. After a rejected
    // engine it is false, so the new one does not pick up the session just turned down.
    if (!engine)
        engine = CreateCoreImpl(path, sessionId, pixmap, source, !found, progress);
    return engine;
}

boost::intrusive_ptr<IPictureCore>
WorkspaceControllerProvider::CreateCoreImpl(const ioPath& path, std::string sessionId, const QPixmap& pixmap,
                                            PictureCore::ImageSource source, bool reuseSession,
                                            const boost::intrusive_ptr<Core::IProgressController>& progress)
{
    const std::string key = KeyOf(path);
    // Only ids of the form sessions are given may become folder names below the temporary folder.
    if (!sessionId.empty() && !IsSessionId(sessionId)) {
        LOG(WARNING) << "Ignoring the session id \"" << sessionId << "\": not a session id";
        sessionId.clear();
    }
    // The order of choice is the caller's id, then the one the cache holds for this file, then a
    // fresh one. A refused id has been cleared above and takes the same way.
    if (sessionId.empty() && reuseSession)
        sessionId = d->cache->GetSessionId(key);
    if (sessionId.empty())
        sessionId = GenerateSessionName();
    // The id is appended directly, so the sessions root has to end with a separator.
    const std::string sessionFolder = Workspace::GetSessionsRoot() + sessionId + '/';
    LOG(INFO) << "Temporary folder:" << sessionFolder;

    IPictureCore::Initializer initializer;
    // Customization is optional; without it the initializer keeps its default.
    if (const auto& customization = ApplicationServices::Get().customization)
        initializer.customization = customization->GetProductId();
    initializer.appVersion = QCoreApplication::applicationVersion().toStdString();
    initializer.sessionId = sessionId;
    initializer.sessionFolder = ioPath(sessionFolder);
    // Gives the engine the same generator, so ids it asks for have the form IsSessionId accepts.
    initializer.sessionNameGenerator = &GenerateSessionName;
    initializer.statisticsHandler = d->statisticsHandler;
    initializer.historyMemoryBudget = d->historyMemoryBudget;
    initializer.progress = progress;
    // An image from memory has only a generated name, which the engine must not try to open.
    if (pixmap.isNull()) {
        initializer.path = path;
    } else {
        // The loader passes the null noPixmap and so never reaches this conversion.
        initializer.frame = Util::ImageUtils::ImageToFrame(pixmap.toImage());
        initializer.source = source;
    }

    boost::intrusive_ptr<IPictureCore> engine;
    // The handlers only log. A bare throw keeps the exception's real type, which GetCore needs to
    // recognise a MemoryException.
    try {
        engine = IPictureCore::Create(initializer);
    } catch (const Exception& e) {
        VLOG(Core::LOG_LIFECYCLE) << DescriptionOf(e);
        throw;
    } catch (const std::exception& e) {
        VLOG(Core::LOG_LIFECYCLE) << e.what();
        throw;
    } catch (...) {
        VLOG(Core::LOG_LIFECYCLE) << boost::current_exception_diagnostic_information();
        throw;
    }
    // Must come before the engine is added, because the cache key on the next line is taken from
    // the save name.
    if (!pixmap.isNull())
        engine->GetIO().SetSaveFileName(path.utf8string());
    d->cache->Add(GetPlatformFileName(engine->GetIO().GetSaveSettings(true).GetFileName()), engine);
    return engine;
}

// Tells whether a cached engine may be handed out again. With kept sessions, or after a pop, it is
// accepted with its edits and without a look at the disk. Otherwise an engine with anything to
// undo or redo is refused, so opening the file again starts from the file itself.
bool WorkspaceControllerProvider::CheckCachedCore(const boost::intrusive_ptr<const IPictureCore>& engine,
                                                  const std::string& key) const
{
    if (d->keepSessions || d->cache->IsPopped())
        return true;
    // An unedited engine stands for the file as it was read: one written since is read again.
    return !engine->CanUndo() && !engine->CanRedo() && !d->cache->FileChanged(key);
}

// Collects the facts about an opened picture and sends them as one event. Exceptions are left to
// GetCore, which logs them.
void WorkspaceControllerProvider::SendOpenStatistics(const IPictureCore& engine, const std::string& sessionId) const
{
    using Proc::IImageMetadata;
    const PictureCore::IPictureCoreIO& io = engine.GetIO();
    const std::string ext = io.GetSaveSettings(true).GetFileExt();
    const auto& codec = io.GetInputCodec();
    PictureCore::ParamListString params;
    params.emplace(IStatisticsEventHandler::KEY_INPUT_FORMAT,
                   PictureUtil::FormatHelper::GetFormatNameForExtension(ext));
    params.emplace(IStatisticsEventHandler::KEY_FILE_EXTENSION, ext);
    // The longer side is reported as width and the shorter as height, whatever the orientation:
    // 3000 x 4032 is sent as 4500 and 3000.
    params.emplace(IStatisticsEventHandler::KEY_WIDTH,
                   std::to_string(RoundUp500(std::max(codec.GetWidth(), codec.GetHeight()))));
    params.emplace(IStatisticsEventHandler::KEY_HEIGHT,
                   std::to_string(RoundUp500(std::min(codec.GetWidth(), codec.GetHeight()))));
    params.emplace(
        IStatisticsEventHandler::KEY_RESOLUTION,
        std::to_string(std::lround(engine.GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT)
                                       .GetPassThroughSettings()
                                       .GetResolution())));
    // Judged by the id the caller gave. A session continued from the cache counts as new.
    params.emplace(IStatisticsEventHandler::KEY_OPENING_TYPE,
                   sessionId.empty() ? IStatisticsEventHandler::VAL_TYPE_NEW
                                     : IStatisticsEventHandler::VAL_OPENING_TYPE_LAST_EDITED);
    if (const auto metadata = io.GetMetadataSettings().GetMetadata()) {
        const Core::Property size =
            metadata->Get(IImageMetadata::BASE_INFO_MAIN, IImageMetadata::BASE_INFO, IImageMetadata::TAG_FILE_SIZE);
        // Divides by 1024 and drops the remainder, so 2500000 becomes 2441. A size that is not a
        // number makes stoll throw, and a missing one leaves the entry out.
        if (const Core::Property* text = size.GetChild(IImageMetadata::TEXT_VALUE))
            params.emplace(IStatisticsEventHandler::KEY_SIZE, std::to_string(std::stoll(text->GetValue()) >> 10));
    }
    if (d->statisticsHandler)
        d->statisticsHandler->TrackEventString(IStatisticsEventHandler::NAME_FILE_OPENED, params);
}

void WorkspaceControllerProvider::OnResetWorkspaceControllerCache(const std::string& path)
{
    // Callers send a plain path, which has to become a cache key first.
    d->cache->Reset(GetPlatformFileName(path));
}

void WorkspaceControllerProvider::OnCurrentToolsChanged(int toolId)
{
    d->cache->SetCurrentToolId(toolId);
}

void WorkspaceControllerProvider::OnPushWorkspaceController()
{
    d->cache->Push();
}

void WorkspaceControllerProvider::OnPopWorkspaceController()
{
    // The key is also the path to open. Receivers of openFile come back through GetCore, where
    // CheckCachedCore accepts the cached engine as it is while the cache reports a pop. An empty
    // key means there is nothing to go back to.
    const std::string key = d->cache->Pop();
    if (!key.empty())
        emit openFile(QString::fromStdString(key));
}

// --- background loading

void CollectNextFiles(std::vector<std::string>& out, const std::vector<std::string>& files, int index, int count)
{
    const int size = static_cast<int>(files.size());
    // With five files, index 4 and count 2 this yields positions 0 and 1. With two files, index 0
    // and count 2 it yields position 1 and stops on coming back to 0. A single file yields
    // nothing.
    int position = index + 1;
    for (int i = 0; i < count; ++i, ++position) {
        if (position >= size)
            position = 0;
        if (position == index)
            return;
        out.push_back(files[position]);
    }
}

// The mirror image of CollectNextFiles, nearest file first: with five files, index 0 and count 2
// it yields positions 4 and 3.
void CollectPreviousFiles(std::vector<std::string>& out, const std::vector<std::string>& files, int index, int count)
{
    const int size = static_cast<int>(files.size());
    int position = index == 0 ? size - 1 : index - 1;
    for (int i = 0; i < count; ++i) {
        if (position == index)
            return;
        out.push_back(files[position]);
        position = position == 0 ? size - 1 : position - 1;
    }
}

// Builds the wanted list in a fixed layout: one file on the side being left, the current file,
// then up to two in the direction of travel. Going forward at index 2 of five files gives 1, 2, 3,
// 4. UpdateThread relies on these places. The list must not be empty and the index must be valid,
// as neither is checked here.
void WorkspaceControllerProvider::MakeQueue(Collector primary, Collector other)
{
    std::vector<std::string> list;
    other(list, d->fileList, d->fileIndex, 1);
    list.push_back(d->fileList[d->fileIndex]);
    std::vector<std::string> ahead;
    primary(ahead, d->fileList, d->fileIndex, 2);
    // In a short list both directions can meet. With files A, B, C at A going forward, the list
    // starts as C, A and the files ahead are B, C; the second C is dropped, giving C, A, B.
    if (!ahead.empty() && ahead.back() == list.front())
        ahead.pop_back();
    list.insert(list.end(), ahead.begin(), ahead.end());
    d->loadQueue->Set(std::move(list));
}

void WorkspaceControllerProvider::OnFileListChanged(const std::vector<std::string>& files, int index)
{
    // The caller may pass the stored list itself, which then needs no copy.
    if (&files != &d->fileList)
        d->fileList = files;
    d->fileIndex = index;
    // MakeQueue indexes the list without a check. A list queued earlier stays as it is in this
    // case.
    if (d->fileList.empty() || index < 0 || index >= static_cast<int>(d->fileList.size()))
        return;
    // A new list has no direction of travel yet, so forward is assumed.
    MakeQueue(&CollectNextFiles, &CollectPreviousFiles);
    d->wakeUp.notify_one();
}

void WorkspaceControllerProvider::OnFileIndexChanged(int index)
{
    // Has to be worked out before the old index is overwritten. Index 0 counts as forward because
    // going on from the last file wraps to it: 9 to 0 is forward, 5 to 4 is backward.
    const bool backward = index < d->fileIndex && index != 0;
    d->fileIndex = index;
    if (d->fileList.empty() || index < 0 || index >= static_cast<int>(d->fileList.size()))
        return;
    if (backward)
        MakeQueue(&CollectPreviousFiles, &CollectNextFiles);
    else
        MakeQueue(&CollectNextFiles, &CollectPreviousFiles);
    // If the loader is busy, nobody hears this, but its wait tests the queue before sleeping and
    // finds the new list then.
    d->wakeUp.notify_one();
}

// Body of the loader thread: sleeps until a wanted list arrives, lets the cache make room, then
// loads the files ahead until the memory limit or a newer list stops it.
void WorkspaceControllerProvider::UpdateThread()
{
    d->threadStarted.set_value(1);
    LoadQueue& queue = *d->loadQueue;
    while (d->running) {
        std::vector<std::string> wanted;
        {
            std::unique_lock<std::mutex> lock(queue.mutex);
            // The condition guards against wake-ups without cause, and returns at once when a list
            // is already waiting.
            d->wakeUp.wait(lock, [&]() { return !d->running || !queue.pending.empty(); });
            if (!d->running)
                break;
            // Taking the list leaves the queue empty, so a later IsEmpty of false means a newer
            // list.
            wanted.swap(queue.pending);
        }
        // Runs after the queue's mutex is released, so the slots can queue files meanwhile. The
        // result is the starting point of the running total below.
        std::uint64_t total = d->cache->Shrink(d->currentEngineMemory.load(), wanted);
        // The first two places hold the file just left and the current one, so loading starts at
        // the third.
        for (std::size_t i = 2; i < wanted.size(); ++i) {
            const std::string key = GetPlatformFileName(wanted[i]);
            if (d->cache->Get(key))
                continue;
            // At a total of 650000000, a file put at 60000000 would reach 710000000 and ends the
            // round. Farther files are not tried, since the list runs from near to far.
            if (total + d->cache->GetMemory(key) > CACHE_MEMORY_LIMIT)
                break;
            if (!queue.IsEmpty())
                break;
            // An exception leaving a thread's function would end the program. Here a failed file
            // is logged and the next one is tried; a memory shortage gets no second try, as that
            // belongs to GetCore.
            try {
                total += GetCoreImpl(ioPath(wanted[i]), std::string(), d->noPixmap, PictureCore::IMAGE_SOURCE_FILE)
                             ->GetMemorySize();
            } catch (...) {
                LOG(WARNING) << "Backgrownd code loading failed: " << boost::current_exception_diagnostic_information();
            }
        }
    }
}

} // namespace Zantro::Varnel
