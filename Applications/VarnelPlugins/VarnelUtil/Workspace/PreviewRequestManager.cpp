/*
 * Answers preview requests that arrive over the objects connector. A cached frame is scaled and
 * handed over during registration; if more is needed, the request goes to a worker after a short
 * delay. Results come back through OnWorkerResult, which delivers them and sends a request that
 * has only its thumbnail on for another pass. Later steps carry the id instead of the requester
 * pointer and look it up in shared.requests under its mutex, since a requester may withdraw in
 * between. Frames from results are cached in memory, and pending previews go to the source in
 * batches.
 */
#include "PreviewRequestManager.h"

#include "PreviewRendering.h"
#include "PreviewRequestManagerInternal.h"

#include <ComputeHub/ComputeHub.h>
#include <ConfIface/ImplNames.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <Paramstore/SettingsResizer.h>
#include <PictureUtilInt/IPreviewRequester.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <glog/logging.h>

#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <set>

namespace Zantro::Varnel {

namespace {

// Requests wait this long before a worker sees them, so entries scrolled past cost nothing.
constexpr int DISPATCH_DELAY_MS = 50;
// New cache frames go to the source in one batch this long after the last one.
constexpr int FLUSH_DELAY_MS = 1000;

// Half the CPU count, but at least one, because NextWorker divides by the number of workers: 8
// gives 4, and 1 gives 0, raised to 1.
int WorkerCount()
{
    return std::max(1, Core::ComputeHub().GetMaxResource(Core::IComputingResource::CPU) / 2);
}

} // namespace

// Only shared is locked here. The cache, the delivery bookkeeping and the worker counter have no
// lock, so calls that reach them must stay on one thread.
class PreviewRequestManager::Impl
{
public:
    Impl(PreviewRequestManager* owner, const std::shared_ptr<PictureUtil::IPreviewSimpleSource>& previewSource);

    void RegisterRequest(PictureUtil::IPreviewRequester* requester, const QString& key, const ioPath& path, int width,
                         int height);
    void UnregisterRequest(PictureUtil::IPreviewRequester* requester);
    void CleanupCache(const std::vector<ioPath>& paths);
    // Clears the memory copies only; FindCached can still fetch the same previews from the source
    // again.
    void Reset() { cache.clear(); }

private:
    void DispatchRequest(std::uint64_t id, const QString& key, const ioPath& path, int width, int height,
                         PreviewStage stage);
    void OnWorkerResult(const ThreadWorkerResult& result);
    void FlushPendingPreviews();
    // Takes the workers in turn: with three of them the indexes run 0, 1, 2, 0.
    PreviewRequestManagerInternal& NextWorker() { return *workers[nextWorker++ % workers.size()]; }
    // The cached entry of path, dropped when the file has changed since; null when there is none.
    const PictureUtil::CacheEntry* FindCached(const ioPath& path);
    // Hands a preview to a requester; false when the requester withdrew (or was destroyed) meanwhile.
    bool Deliver(PictureUtil::IPreviewRequester* requester, std::uint64_t id, PictureUtil::IPreviewRequester::Mode mode,
                 const QPixmap& preview);

    PreviewRequestManager* const owner;
    std::shared_ptr<PictureUtil::IPreviewSimpleSource> source;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> resizer;
    PreviewSharedState shared;
    // Keep this after shared: members are destroyed in reverse order, so the workers go while the
    // state they were constructed with still exists.
    std::vector<std::unique_ptr<PreviewRequestManagerInternal>> workers;
    std::map<ioPath, PictureUtil::CacheEntry> cache;
    std::uint32_t nextWorker = 0;
    Util::ImageUtils imageUtils;
    QTimer flushTimer;
    // Requesters that withdrew while previews were being handed out.
    int deliveryDepth = 0;
    std::set<std::uint64_t> withdrawnWhileDelivering;
};

PreviewRequestManager::Impl::Impl(PreviewRequestManager* managerObject,
                                  const std::shared_ptr<PictureUtil::IPreviewSimpleSource>& previewSource)
    : owner(managerObject), source(previewSource),
      resizer(Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(Proc::SettingsResizer::CLASS_ID,
                                                                            ImplNames::DEFAULT, nullptr))
{
    const int count = WorkerCount();
    for (int i = 0; i < count; ++i)
        workers.push_back(std::make_unique<PreviewRequestManagerInternal>(
            i, shared, [this](const ThreadWorkerResult& result) { OnWorkerResult(result); }));
    flushTimer.setInterval(FLUSH_DELAY_MS);
    flushTimer.setSingleShot(true);
    // The timer serves as its own context object, as Impl is not a QObject, so the connection ends
    // with the timer.
    QObject::connect(
        &flushTimer, &QTimer::timeout, &flushTimer, [this] { FlushPendingPreviews(); }, Qt::DirectConnection);
}

// Looks in memory first, then in the source, and copies a usable source entry into memory. The
// returned pointer refers into the cache map and is valid only until that entry is erased, so it
// must not be held across a call that may change the cache.
const PictureUtil::CacheEntry* PreviewRequestManager::Impl::FindCached(const ioPath& path)
{
    const bool exists = path.exists();
    auto found = cache.find(path);
    // Write times are compared only while the file exists; for a missing file there is nothing to
    // compare, and the entry is kept.
    if (found != cache.end() && exists && path.last_write_time() != found->second.lastWriteTime) {
        cache.erase(found);
        found = cache.end();
    }
    if (found == cache.end() && source) {
        const std::vector<PictureUtil::CacheEntry> stored = source->FindPreviews({path});
        // A stored preview is adopted only if it has a frame and was made from the file's present
        // state, by the same write time rule as above.
        if (!stored.empty() && stored.front().frame &&
            !(exists && path.last_write_time() != stored.front().lastWriteTime))
            found = cache.emplace(path, stored.front()).first;
    }
    return found == cache.end() ? nullptr : &found->second;
}

// The id is passed separately because the requester may be destroyed inside OnPreviewReady and
// must not be touched afterwards, not even for GetId.
bool PreviewRequestManager::Impl::Deliver(PictureUtil::IPreviewRequester* requester, std::uint64_t id,
                                          PictureUtil::IPreviewRequester::Mode mode, const QPixmap& preview)
{
    // A requester may register others from its preview call, so deliveries nest.
    ++deliveryDepth;
    requester->OnPreviewReady(mode, preview);
    --deliveryDepth;
    const bool withdrawn = withdrawnWhileDelivering.count(id) != 0;
    // Only the outermost delivery clears the set. If requester 7 withdraws and a delivery to
    // requester 8 nested in its call cleared the set on the way out, the outer delivery would
    // report 7 as still wanting previews.
    if (deliveryDepth == 0)
        withdrawnWhileDelivering.clear();
    return !withdrawn;
}

// Delivers a cached preview at once if there is one, and stops there when the requester withdrew
// or needs nothing beyond it. Otherwise the request is entered in shared.requests and dispatched
// after the delay.
void PreviewRequestManager::Impl::RegisterRequest(PictureUtil::IPreviewRequester* requester, const QString& key,
                                                  const ioPath& path, int width, int height)
{
    if (!requester)
        return;
    const std::uint64_t id = requester->GetId();
    PreviewStage stage = PreviewStage::First;
    if (const PictureUtil::CacheEntry* entry = FindCached(path)) {
        const Conf::FrameInfo& cached = entry->frame->GetFrameInfo();
        // Negative sizes become 0, for which MakePreviewImage returns a null image, so the
        // requester then receives a null pixmap.
        const Conf::FrameInfo target(static_cast<std::uint32_t>(std::max(width, 0)),
                                     static_cast<std::uint32_t>(std::max(height, 0)), cached.aspectNum,
                                     cached.aspectDen);
        // The last use of entry: the delivery below may lead to calls that change the cache.
        const QPixmap preview = QPixmap::fromImage(MakePreviewImage(target, entry->frame, *resizer, imageUtils));
        // Asked before the call: the requester may be gone once it has its preview.
        const bool nonCachedRequired = requester->NonCachedRequired();
        if (!Deliver(requester, id, PictureUtil::IPreviewRequester::CACHED, preview) || !nonCachedRequired)
            return;
        // Tells the worker that this requester already has a cached preview.
        stage = PreviewStage::Uncached;
    }
    if (!path.exists()) {
        VLOG(20) << path.utf8string() << " not found";
        return;
    }
    bool isNew = false;
    {
        std::lock_guard<std::mutex> lock(shared.requestsMutex);
        isNew = shared.requests.emplace(id, requester).second;
    }
    // A requester has one outstanding request; a second registration gets only the cached preview.
    if (isNew)
        QTimer::singleShot(DISPATCH_DELAY_MS, owner, [this, id, key, path, width, height, stage] {
            // The manager is the timer's context, so a waiting call is dropped if the manager is
            // destroyed first. The requester is deliberately not captured, as it may be gone by
            // now.
            DispatchRequest(id, key, path, width, height, stage);
        });
}

// Runs when the delay is over. A request withdrawn in the meantime is no longer in the map and
// never reaches a worker.
void PreviewRequestManager::Impl::DispatchRequest(std::uint64_t id, const QString& key, const ioPath& path, int width,
                                                  int height, PreviewStage stage)
{
    bool registered = false;
    {
        std::lock_guard<std::mutex> lock(shared.requestsMutex);
        registered = shared.requests.count(id) != 0;
    }
    if (registered)
        NextWorker().AddRequest(id, key, path, width, height, stage);
}

void PreviewRequestManager::Impl::UnregisterRequest(PictureUtil::IPreviewRequester* requester)
{
    if (!requester)
        return;
    const std::uint64_t id = requester->GetId();
    // During the cached delivery in RegisterRequest the id is not in shared.requests yet, so the
    // erase below would leave no trace. This mark is what makes Deliver return false and stops the
    // registration.
    if (deliveryDepth > 0)
        withdrawnWhileDelivering.insert(id);
    std::lock_guard<std::mutex> lock(shared.requestsMutex);
    shared.requests.erase(id);
}

// Handles one worker result: stores its cache frame, delivers the preview, then either ends the
// request or starts the pass after the thumbnail.
void PreviewRequestManager::Impl::OnWorkerResult(const ThreadWorkerResult& result)
{
    // The lock covers the lookup only. OnPreviewReady may register or unregister requesters, which
    // locks the same non-recursive mutex, so holding it during the delivery would deadlock.
    PictureUtil::IPreviewRequester* requester = nullptr;
    {
        std::lock_guard<std::mutex> lock(shared.requestsMutex);
        const auto found = shared.requests.find(result.id);
        if (found != shared.requests.end())
            requester = found->second;
    }
    // Comes before the requester check, so a frame already made is kept even if its requester has
    // withdrawn.
    if (result.status == PreviewStatus::WholeImageCached && result.cacheFrame) {
        cache[result.path] = {result.path.last_write_time(), result.cacheFrame};
        // Starting a running timer restarts it: results at 0, 400 and 900 ms lead to a single
        // flush at 1900 ms.
        flushTimer.start();
    }
    if (!requester)
        return;
    // Any status other than Failed and Thumbnail counts as FULL, including WholeImageCached.
    const PictureUtil::IPreviewRequester::Mode mode =
        result.status == PreviewStatus::Failed      ? PictureUtil::IPreviewRequester::FAILED
        : result.status == PreviewStatus::Thumbnail ? PictureUtil::IPreviewRequester::THUMBNAIL
                                                    : PictureUtil::IPreviewRequester::FULL;
    const bool stillWanted = Deliver(requester, result.id, mode, QPixmap::fromImage(result.preview));
    // A failed or full result is final and frees the id for a new registration. After a thumbnail
    // the entry stays, so the next result can find the requester.
    if (result.status != PreviewStatus::Thumbnail) {
        std::lock_guard<std::mutex> lock(shared.requestsMutex);
        shared.requests.erase(result.id);
    } else if (stillWanted) {
        NextWorker().AddRequest(result.id, result.key, result.path, result.width, result.height,
                                PreviewStage::AfterThumbnail);
    }
}

void PreviewRequestManager::Impl::FlushPendingPreviews()
{
    std::vector<PictureUtil::PreviewItem> taken;
    {
        std::lock_guard<std::mutex> lock(shared.pendingMutex);
        // Swapping empties the shared list in one step, so the lock is not held while the source
        // stores the batch. Without a source the batch is discarded.
        taken.swap(shared.pending);
    }
    if (!taken.empty() && source)
        source->StorePreviews(taken);
}

void PreviewRequestManager::Impl::CleanupCache(const std::vector<ioPath>& paths)
{
    std::vector<ioPath> kept;
    std::copy_if(paths.begin(), paths.end(), std::back_inserter(kept),
                 [](const ioPath& path) { return path.exists(); });
    for (const ioPath& path : kept)
        cache.erase(path);
    if (!kept.empty() && source)
        source->CleanupPreviews(kept);
}

PreviewRequestManager::PreviewRequestManager(const std::shared_ptr<PictureUtil::IPreviewSimpleSource>& source)
    : d(std::make_unique<Impl>(this, source))
{
    // The receivers only pass their arguments on to Impl, so requesters need the connector ids but
    // no pointer to this manager.
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::REGISTER_PREVIEW_REQUEST, this,
                                             &PreviewRequestManager::OnRegisterRequest, false);
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::UNREGISTER_PREVIEW_REQUEST, this,
                                             &PreviewRequestManager::OnUnregisterRequest, false);
}

PreviewRequestManager::~PreviewRequestManager() = default;

std::unique_ptr<PictureUtil::ICache>
PreviewRequestManager::Create(const std::shared_ptr<PictureUtil::IPreviewSimpleSource>& source)
{
    return std::unique_ptr<PictureUtil::ICache>(new PreviewRequestManager(source));
}

void PreviewRequestManager::CleanupCache(const std::vector<ioPath>& paths)
{
    d->CleanupCache(paths);
}

void PreviewRequestManager::Reset()
{
    d->Reset();
}

void PreviewRequestManager::OnRegisterRequest(PictureUtil::IPreviewRequester* requester, const QString& key,
                                              const ioPath& path, int width, int height)
{
    d->RegisterRequest(requester, key, path, width, height);
}

void PreviewRequestManager::OnUnregisterRequest(PictureUtil::IPreviewRequester* requester)
{
    d->UnregisterRequest(requester);
}

} // namespace Zantro::Varnel
